#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The monster siege's rewards (layout "AllianceActivityRewardView"): three tabs, the kill goals,
// the alliance ranking and the member ranking, each with its reward rows, and the activity's
// countdown. The tables come once from "monster.siege.reward.info" and stay in the activity
// controller.
class HVRAllianceAcRdDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceActivityRewardView";

    static HVRAllianceAcRdDlg* create();
    ~HVRAllianceAcRdDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The reward reply: the three tables are replaced by its "msReward", then tab 1.
    void callBack(engine::Ref* result);
    void scheduleHandle(float dt);
    void showRewardByTab(int tab);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    // "I" to "XXX" for 1 to 30, decimal digits above.
    static std::string goalNumber(int number);

    int getShownTab() const { return m_tab; }
    engine::Node* getRewardNode() const { return m_tabRewardNode1.get(); }
    engine::Node* getButtonNode() const { return m_btnNode.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    HVRLabel* getTip(int line) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceAcRdDlg"; }

private:
    HVRAllianceAcRdDlg() = default;
    bool init() override;
    // Adds an entry's reward rows below y; answers the next y.
    int addRewardCell(engine::Dictionary* entry, int y);
    HVRLabel* addLabel(const std::string& value, const engine::Vec2& position, const engine::Color3B& colour);
    void showGoals();
    void showRanking(int tab);

    HVRSafeObject<engine::ScrollView> m_scrollView;
    engine::Vec2 m_touchStart;
    int m_tab = 0;
    bool m_sheetLoaded = false;

    HVRSafeObject<engine::Node> m_clickArea, m_tab1, m_tab2, m_tab3, m_tabNode1, m_tabRewardNode1, m_scNode,
            m_selectBg, m_btnNode;
    HVRSafeObject<HVRLabel> m_titleTxt, m_timeTxt, m_tab1Txt1, m_tab2Txt1, m_tab3Txt1, m_tipTxt, m_tipTxt1, m_tipTxt2,
            m_tipTxt3, m_tipTxt4;
    HVRSafeObject<engine::ControlButton> m_btnClose, m_infoBtn, m_rewardBtn, m_playerBtn, m_allianceBtn;
};

// One reward of the siege's tables (layout "ActivityRewardCell"): icon, name and count. A goods
// reward (type 7) takes its id and count from its "value" dictionary; without one it is no row.
class AllianceActivityRewardCell : public engine::Node, public engine::SelectorResolver,
                                   public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityRewardCell";
    static AllianceActivityRewardCell* create(engine::Dictionary* reward);

    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceActivityRewardCell"; }

private:
    explicit AllianceActivityRewardCell(engine::Dictionary* reward);
    bool init() override;

    engine::Dictionary* m_reward;  ///< not retained: read in init only
    HVRSafeObject<HVRLabel> m_nameTxt, m_numTxt;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_prizeNode;  ///< the layout's frame of the score event's tables, unused here
};
