#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What each place of the score event earns (layout "ActivityRewardView"): a tab of the round's
// ranking ("rankReward") and one of the overall ranking ("totalRankReward"), each a table of
// places, and above it the player's own place with what it earns. It opens on the round tab.
class ActivityRewardView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityRewardView";
    static constexpr int kPlaces = 100;  ///< places looked up: 1 to 100

    // The kind is handed on to the tables and rows and changes nothing shown.
    static ActivityRewardView* create(int kind, const std::string& roundPlace, const std::string& overallPlace);
    ~ActivityRewardView() override;

    void updataInfo();
    void showRankReward();
    void showTotalRankReward();
    void onRankRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onBackBtnClick();
    void onQuestionBtnClick();

    // The "reward" array of a place (from 1) of the list; null for a place outside 1 to 100 or
    // beyond the list, or an entry without one.
    static engine::Array* rewardsOfPlace(engine::Array* list, int place);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool isOverallShown() const { return m_overallShown; }
    engine::Node* getContainer() const { return m_container.get(); }
    engine::Node* getList(int tab) const { return tab == 1 ? m_infoList1.get() : m_infoList2.get(); }
    HVRLabel* getRankText() const { return m_rankTxt.get(); }
    HVRLabel* getRankNumber() const { return m_rankNum.get(); }
    engine::ControlButton* getRoundButton() const { return m_btnRankReward.get(); }
    engine::ControlButton* getOverallButton() const { return m_btnReward.get(); }
    engine::ControlButton* getBackButton() const { return m_backBtn.get(); }
    engine::ControlButton* getQuestionButton() const { return m_questionBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityRewardView"; }

private:
    ActivityRewardView(int kind, const std::string& roundPlace, const std::string& overallPlace)
        : m_kind(kind), m_roundPlace(roundPlace), m_overallPlace(overallPlace) {}
    bool init() override;
    void highlight(engine::Touch* touch);

    int m_kind;
    std::string m_roundPlace;
    std::string m_overallPlace;
    HVRSafeObject<engine::Array> m_roundList;
    HVRSafeObject<engine::Array> m_overallList;
    bool m_overallShown = false;
    engine::Vec2 m_touchPoint;
    HVRSafeObject<engine::Node> m_infoList1;
    HVRSafeObject<engine::Node> m_infoList2;
    HVRSafeObject<engine::Node> m_viewBg;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<engine::ControlButton> m_btnRankReward;
    HVRSafeObject<engine::ControlButton> m_btnReward;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::ControlButton> m_backBtn;
    HVRSafeObject<engine::ControlButton> m_questionBtn;
    HVRSafeObject<HVRLabel> m_rankTxt;
    HVRSafeObject<HVRLabel> m_rankNum;
    HVRSafeObject<engine::Node> m_container;
};
