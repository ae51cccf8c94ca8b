#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/activity/HVRScoreEventBar.h"

class HVRActivityEventObj;
class HVRLabel;

// The score event's panel inside its row of the activity centre (layout "ActivityReadyView",
// the window's size): name, description, countdown, the three-step bar with each step's prize
// (its tip shows while the event runs), and buttons to the score event dialog and the round
// history. It does not hold its event: the activity controller's list does, while it exists.
class HVRActivityTipDlg : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityReadyView";
    static constexpr float kTipIconSize = HVRScoreEventBar::kTipIconSize;

    static HVRActivityTipDlg* create(HVRActivityEventObj* event);
    ~HVRActivityTipDlg() override;

    // The "score.info" reply: the record's name, the steps' rewards and the bar.
    void getServerData(engine::Ref* result);
    // Asks "score.info" (after "score.login").
    void updateEventData(engine::Ref* object);
    void removeLoadingAni(engine::Ref*) {}
    void updateTime(float dt);
    void showRewardTips(const engine::Vec2& point);
    void showTips(const std::string& picture, const std::string& name, const std::string& count);
    void onMoreInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onPaiHangClick(engine::Ref* sender, engine::Control::EventType event);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool isEventRunning() const { return m_running; }
    int getTipKind() const { return m_tipKind; }
    engine::ProgressTimer* getBar() const { return m_bar.get(); }
    HVRLabel* getText(int line) const;
    engine::Node* getTipNode() const { return m_desNode.get(); }
    HVRLabel* getTipName() const { return m_desName.get(); }
    engine::Scale9Sprite* getPrize(int step) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRActivityTipDlg"; }

private:
    explicit HVRActivityTipDlg(HVRActivityEventObj* event) : m_event(event) {}
    bool init() override;
    bool inWindow() const;
    void sendDetail();
    void hintNotRunning() const;

    HVRSafeObject<HVRLabel> m_txt1;  ///< name
    HVRSafeObject<HVRLabel> m_txt2;  ///< description
    HVRSafeObject<HVRLabel> m_txt3;  ///< countdown
    HVRSafeObject<HVRLabel> m_txt4;
    HVRSafeObject<HVRLabel> m_txt5;
    // Filled by the layout and left as they are.
    HVRSafeObject<engine::Node> m_fireNode1;
    HVRSafeObject<engine::Node> m_fireNode2;
    std::array<HVRSafeObject<engine::Node>, 4> m_rewardIcon;
    std::array<HVRSafeObject<HVRLabel>, 4> m_rewardTxt;
    std::array<HVRSafeObject<HVRLabel>, 3> m_numTxt;
    std::array<HVRSafeObject<engine::Node>, 3> m_numBg;
    HVRSafeObject<engine::Node> m_christmas_activity;
    std::array<HVRSafeObject<engine::Node>, 3> m_prizeNode;
    HVRSafeObject<engine::ControlButton> m_btnMoreInfo;
    HVRSafeObject<engine::ControlButton> m_btnPaiHang;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr1;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr2;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr3;
    HVRSafeObject<engine::Node> m_progressNode;
    HVRSafeObject<engine::ProgressTimer> m_bar;  ///< "hd_ui16.png"
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Node> m_desIcon;
    std::array<HVRScoreEventBar::ShownReward, 3> m_rewards;
    HVRActivityEventObj* m_event;  ///< not held
    engine::Vec2 m_touchStart;
    int m_tipKind = 0;  ///< 0 none, 1 to 3 the prize touched last
    bool m_running = false;  ///< the countdown counts to the end
    bool m_sheetsLoaded = false;
};
