#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;

// The world boss report (layout "WorldBossMailView"): the boss's name, the hit points left as a
// percentage and a bar, its place, the player's own line of the attack (share of the boss's hit
// points dealt, dead, wounded), the attack's leaders, up to three reward boxes with the collect
// button, delete and save. It holds its mail; a report opened before its detail asks for it once
// and draws on its own "mailContentRead". A boss without full hit points reads "0.0%" with an
// empty bar. A refused collect enables the button again.
class WorldBossMailView : public HVRBaseDialog,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "WorldBossMailView";
    static constexpr int kSheet = 504;
    static constexpr int kBoxes = 3;

    // Null without a record.
    static WorldBossMailView* create(HVRMailInfo* mail);
    ~WorldBossMailView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // Draws the report; as the observer of "mailContentRead" only for its own uid.
    void refreshView(engine::Ref* sender = nullptr);
    // Draws the reward boxes and the collect button; as the observer of "mailGetRewardRefresh"
    // only for its own uid.
    void refreshRewardView(engine::Ref* sender = nullptr);
    // Asks for the detail ("mail.read").
    void getData();
    void onGetRewardBtnPressed(engine::Ref* sender = nullptr,
                               engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareClick(engine::Ref*, engine::Control::EventType) {}
    void playerHeadClick(engine::Ref*, engine::Control::EventType) {}

    HVRMailInfo* getMail() const { return m_mail.get(); }
    const std::vector<std::string>& getRewardList() const { return m_rewards; }
    engine::Scale9Sprite* getBar() const { return m_bar.get(); }
    engine::Label* getNameTxt() const { return m_nameTxt.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getRewardPicNode(int box) const;
    HVRLabel* getRewardNum(int box) const;
    engine::LayerColor* getRewardCover(int box) const;
    engine::ControlButton* getRewardBtn() const { return m_getRewardBtn.get(); }
    engine::ControlButton* getShareBtn() const { return m_shareBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    HVRLabel* getText(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "WorldBossMailView"; }

private:
    WorldBossMailView();
    bool initWith(HVRMailInfo* mail);
    void showSaveState();
    void drawOwnLine(const engine::Dictionary* own, const std::string& leaders, int fullHp);
    void onRewardFailed(engine::Ref* result);
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    std::vector<std::string> m_rewards;  ///< the entries of the reward string
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    bool m_sheet = false;
    HVRAliveToken<WorldBossMailView> m_alive{this};

    HVRSafeObject<engine::Node> m_downNode, m_failNode, m_firstNode, m_listContainer, m_totalNode, m_upNode, m_mainNode,
            m_picNode, m_rwdNode1, m_rwdNode2, m_rwdNode3, m_rwdPicNode1, m_rwdPicNode2, m_rwdPicNode3;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_hintBG, m_bar;
    HVRSafeObject<engine::Sprite> m_hintLine;
    HVRSafeObject<HVRLabel> m_attackText, m_hintText, m_mailTitle, m_timeText, m_upTitle, m_monsterNameText,
            m_monsterLifeText, m_rwdNum1, m_rwdNum2, m_rwdNum3, m_killTxt, m_killCountTxt, m_deadTxt, m_deadCountTxt,
            m_woundTxt, m_woundCountTxt, m_rewardTxt, m_upNodeText;
    HVRSafeObject<engine::Label> m_nameTxt;
    HVRSafeObject<engine::LayerColor> m_rwdCover1, m_rwdCover2, m_rwdCover3;
    HVRSafeObject<engine::ControlButton> m_addSaveBtn, m_unSaveBtn, m_deleteBtn, m_shareBtn, m_iconBtn, m_rwd1Btn,
            m_rwd2Btn, m_rwd3Btn, m_getRewardBtn;
};
