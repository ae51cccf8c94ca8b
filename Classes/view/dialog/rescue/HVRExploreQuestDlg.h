#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The rescue helicopter's explore missions (layout "HelicopterQuestView"): one row per task of the
// explore-task controller, the rescued crew above them, the countdown to the next free renewal, a
// paid renewal and the switch to the rescue dialog. Opened full-screen after a "get.airplaneSearch".
class HVRExploreQuestDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "HelicopterQuestView";
    static constexpr float kRowWidth = 600;
    static constexpr float kFoldedHeight = 175;
    static constexpr float kUnfoldedHeight = 380;

    static HVRExploreQuestDlg* create();
    ~HVRExploreQuestDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void onRefreshBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onRescueBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // The paid renewal (the confirmation's OK): the gold store when the gold falls short.
    void startRefreshRequest();
    void refreshCallSuccess(engine::Ref* result);
    void rescueCallSuccess(engine::Ref* result);
    // Reloads the table while the dialog runs.
    void onRefresh();
    // The touched row toggles, every other row folds; then the table reloads.
    void refreshView();
    // The one-second tick of the free renewal's countdown.
    void onEnterFrame(float dt);
    void initHeroPics();
    std::string getHeroPic(int heroId) const;

    // The fold state of each row position (0 folded, 1 unfolded), as long as the task list.
    const std::vector<int>& getRowStates() const { return m_cellState; }
    int getRowState(ssize_t index) const;
    int getCountDown() const { return m_countDown; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getCrewPicNode() const { return m_crewPicNode.get(); }
    HVRLabel* getCountDownLabel() const { return m_countDownLabel.get(); }

    // --- the mission table ---
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExploreQuestDlg"; }

private:
    HVRExploreQuestDlg() = default;
    bool init() override;
    // The task count; the row states are made as long (new positions folded).
    size_t syncRowStates();

    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::Scale9Sprite> m_bg2;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::ControlButton> m_refreshBtn;
    HVRSafeObject<HVRLabel> m_crewLabel;
    HVRSafeObject<HVRLabel> m_countDownLabel;
    HVRSafeObject<engine::ControlButton> m_rescueBtn;
    HVRSafeObject<engine::Node> m_crewPicNode;

    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Dictionary> m_missions;  ///< "rescue_mission": item id -> item
    HVRSafeObject<engine::Dictionary> m_people;    ///< item "8000003" of "rescue_people"
    HVRSafeObject<engine::Array> m_rows;           ///< every ExploreCell made
    std::vector<int> m_cellState;
    int m_selected = -1;
    int m_countDown = 60;
    bool m_sheetsLoaded = false;
};
