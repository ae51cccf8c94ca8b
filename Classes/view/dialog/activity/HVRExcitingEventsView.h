#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class CompTimeForPlay;
class ExcitingEventsFirstValue;
class ExcitingMonthCard;
class HVRExcitingEventsAdView;
class HVRRepayDlg;
class NextDayReward;

// The events hub (layout "ExcitingEventsView"), full screen: the tab strip along the top and one
// page below it, chosen by "exciting_events_choose_index" (EventsHubChoice). Each page is made
// the first time it is chosen and kept in its holder; a choice only hides and shows holders. Every
// showing starts on the month card page.
class HVRExcitingEventsView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExcitingEventsView";
    static constexpr int kPopupFrame = 4;

    static HVRExcitingEventsView* create();
    ~HVRExcitingEventsView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // The month card list: the first card of the game data's table, when there is one.
    void setData();
    // Observer of "exciting_events_choose_index": shows the chosen page.
    void refreshView(engine::Ref* choice);

    int getCurrentPage() const { return m_currentPage; }
    const std::string& getActivityId() const { return m_activityId; }
    HVRExcitingEventsAdView* getAdView() const { return m_adView; }
    ExcitingMonthCard* getMonthCardPage() const { return m_monthCard; }
    CompTimeForPlay* getPlayTimePage() const { return m_compTimeForPlay; }
    HVRRepayDlg* getRepayPage() const { return m_repay; }
    ExcitingEventsFirstValue* getFirstValuePage() const { return m_firstValue; }
    NextDayReward* getNextDayPage() const { return m_nextDay; }
    engine::Node* getMonthCNode() const { return m_monthCNode.get(); }
    engine::Node* getMonthListNode() const { return m_monthListNode.get(); }
    engine::Node* getCompTimeForPlayNode() const { return m_compTimeForPlayNode.get(); }
    engine::Node* getCompTimeForPlayList() const { return m_compTimeForPlayList.get(); }
    engine::Node* getRepayNode() const { return m_repayNode.get(); }
    engine::Node* getFirstValueNode() const { return m_firstValueNode.get(); }
    engine::Node* getNextDayNode() const { return m_nextDayNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExcitingEventsView"; }

private:
    HVRExcitingEventsView() = default;
    bool init() override;
    void releaseSheets();
    void hideAll();

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_adNode;
    HVRSafeObject<engine::Node> m_firstValueNode;
    HVRSafeObject<engine::Node> m_repayNode;
    HVRSafeObject<engine::Node> m_compTimeForPlayNode;
    HVRSafeObject<engine::Node> m_compTimeForPlayList;
    HVRSafeObject<engine::Node> m_monthCNode;
    HVRSafeObject<engine::Node> m_monthListNode;
    HVRSafeObject<engine::Node> m_nextDayNode;
    std::vector<HVRMonthCardInfo*> m_monthCards;  ///< handed to the month card page, which holds them
    // The pages, null until first chosen; owned by their holders.
    CompTimeForPlay* m_compTimeForPlay = nullptr;
    HVRRepayDlg* m_repay = nullptr;
    ExcitingMonthCard* m_monthCard = nullptr;
    ExcitingEventsFirstValue* m_firstValue = nullptr;
    NextDayReward* m_nextDay = nullptr;
    HVRExcitingEventsAdView* m_adView = nullptr;  ///< owned by m_adNode
    std::string m_activityId;
    int m_currentPage = 0;
    int m_sheetHolds = 0;
};
