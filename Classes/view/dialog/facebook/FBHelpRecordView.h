/*
 * Declares a dialog that is its own table's data source and delegate, so the table's questions are
 * answered straight from the dialog's record array. The layout loader also calls back into it to
 * bind the nodes, and finds no button handlers, since both selector resolvers return empty ones.
 * Closing is handled by the touch methods alone.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CommandBase;
class HVRLabel;

// The treasure mine's help record (layout "FBHelpRecordView"): asks "mine.help.info" once it is
// on screen and lists
// who helped, one FBHelpRecordCell a record; 107066 when nobody did. A touch that ends outside the
// background closes it.
class FBHelpRecordView : public HVRBaseDialog,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "FBHelpRecordView";
    static FBHelpRecordView* create();
    ~FBHelpRecordView() override;

    // Success of "mine.help.info": the records of its "result".
    void getServerData(engine::Ref* result);
    // Puts a turning sprite in the middle of the list node; does nothing when that node is unbound
    // or a sprite is already there. getServerData removes it.
    void addLoadingAni();
    void removeLoadingAni();
    void callMore() {}

    engine::Array* getRecords() const { return m_records.get(); }
    engine::TableView* getList() const { return m_table.get(); }
    HVRLabel* getTip() const { return m_tip.get(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Claims every touch offered to the dialog, wherever it starts, because the decision to close
    // is made in onTouchEnded.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FBHelpRecordView"; }

private:
    FBHelpRecordView();

    HVRSafeObject<CommandBase> m_request;  ///< "mine.help.info", sent once on screen
    // Holds dictionaries only; replaced as a whole by each answer with data, so a pointer from
    // getRecords can go stale.
    HVRSafeObject<engine::Array> m_records;
    HVRSafeObject<engine::TableView> m_table;
    // Null whenever no loading sprite is shown.
    HVRSafeObject<engine::Sprite> m_loading;
    HVRSafeObject<engine::Node> m_infoList, m_viewBg;
    HVRSafeObject<HVRLabel> m_rewardTitle, m_tip;
};
