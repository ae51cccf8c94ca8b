#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/activity/HVRScoreEventBar.h"

class HVRLabel;

// The running score event's pop-up (layout "ActivityBeginView"): the title with the phase, the
// countdown to the start or the end, the player's score on a three-step bar with each step's
// reward, the two places, and buttons to the reward tables, the round and overall histories, the
// help and the ways to earn points. It asks "score.info" on opening ("score.login" first while
// the score event's rank rewards are not known).
class HVRActivityBeginDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityBeginView";
    static constexpr float kBarWidth = 506;       ///< the score marker's travel
    static constexpr float kDragLimit = 30;       ///< a vertical drag above this presses nothing
    static constexpr float kTitleWidth = 330;

    static HVRActivityBeginDlg* create();
    ~HVRActivityBeginDlg() override;

    // The "score.info" reply: title, score, places, thresholds, bar and the ways to earn points.
    void getServerData(engine::Ref* result);
    // Asks "score.info" again.
    void updateEventData(engine::Ref* object);
    void removeLoadingAni(engine::Ref*) {}
    void updateTime(float dt);
    void showRewardTips(const engine::Vec2& point);
    void showTips(const std::string& picture, const std::string& name, const std::string& count);

    void onClickReward();
    void onClickRecord();
    void onClickHistory();
    void onBackBtnClick();
    void onQuestionBtnClick();
    void onInfoBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getOwnRankText() const { return m_ownRank; }
    const std::string& getTotalRankText() const { return m_totalRank; }
    const std::string& getEventString() const { return m_eventString; }
    int getTipKind() const { return m_tipKind; }
    engine::ProgressTimer* getBar() const { return m_bar.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }
    HVRLabel* getScoreText() const { return m_sorceNum.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    HVRLabel* getTargetText(int step) const;
    engine::Node* getScoreMarker() const { return m_sorceNode.get(); }
    engine::Node* getTipNode() const { return m_desNode.get(); }
    HVRLabel* getTipName() const { return m_desName.get(); }
    HVRLabel* getTipCount() const { return m_desLabel.get(); }
    engine::Scale9Sprite* getPrize(int step) const;
    engine::ControlButton* getButton(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRActivityBeginDlg"; }

private:
    HVRActivityBeginDlg() = default;
    bool init() override;
    bool isRunning() const;
    void sendDetail();

    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::ControlButton> m_btnReward;
    HVRSafeObject<engine::ControlButton> m_btnRecord;
    HVRSafeObject<engine::ControlButton> m_btnHistory;
    HVRSafeObject<engine::Node> m_clipperNode;
    HVRSafeObject<HVRLabel> m_targetTxt3;
    HVRSafeObject<HVRLabel> m_targetTxt2;
    HVRSafeObject<HVRLabel> m_targetTxt1;
    HVRSafeObject<HVRLabel> m_timeTxt;
    HVRSafeObject<engine::ProgressTimer> m_bar;  ///< "hd_ui16.png", grows left to right
    HVRSafeObject<engine::Node> m_diNode;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::ControlButton> m_backBtn;
    HVRSafeObject<engine::ControlButton> m_questionBtn;
    HVRSafeObject<engine::Node> m_sorceNode;  ///< the score marker over the bar
    HVRSafeObject<HVRLabel> m_sorceTxt;
    HVRSafeObject<HVRLabel> m_sorceNum;
    HVRSafeObject<engine::ControlButton> m_infoBtn;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_diLabel;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr1;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr2;
    HVRSafeObject<engine::Scale9Sprite> m_prizeSpr3;
    HVRSafeObject<engine::Node> m_desNode;  ///< the reward tip
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Node> m_desIcon;
    std::array<HVRScoreEventBar::ShownReward, 3> m_rewards;  ///< the steps' rewards
    engine::Vec2 m_touchStart;
    std::string m_eventString;  ///< the reply's "event"
    int m_tipKind = 0;          ///< 1 to 3: the step whose prize was touched last
    std::string m_ownRank;
    std::string m_totalRank;
    bool m_sheetLoaded = false;
};
