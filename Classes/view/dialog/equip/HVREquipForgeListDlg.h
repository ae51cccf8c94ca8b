/*
 * Declares a dialog that is its own table data source, table delegate and layout binder, so one
 * object supplies the rows, answers the table and receives the layout's nodes and button handlers.
 * create runs init(int), which has to fill m_itemIds before the table first asks for rows. After
 * that the ids stay fixed, and the table callbacks take their count and bounds from them.
 */
#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// A forward declaration is enough, because the header only names the type in m_rows; the
// destructor that destroys that vector stands in the .cpp, which includes the cell's header.
class HVREquipForgeListCell;

// The recipes of one forge category ("range" of the category at the index), one row each, and
// the button to the storage. Layout "EquipForgeListDlg"; holds the common sheet 311.
class HVREquipForgeListDlg : public HVRBaseDialog,
                             public engine::TableViewDataSource,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipForgeListDlg";

    // The category's index in the controller's list; one outside it lists nothing.
    static HVREquipForgeListDlg* create(int index);
    ~HVREquipForgeListDlg() override;
    using HVRBaseDialog::init;
    // The using line above keeps the base's init overloads visible, which this one would otherwise
    // hide.
    bool init(int index);

    void onStorageClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    const std::vector<int>& getItemIds() const { return m_itemIds; }
    int getIndex() const { return m_index; }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onEnter() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeListDlg"; }

private:
    HVREquipForgeListDlg() = default;
    int m_index = 0;
    bool m_holdsSheet = false;
    std::vector<int> m_itemIds;
    // Null until init has built the table, so users of it check first.
    HVRSafeObject<engine::TableView> m_table;
    std::vector<HVRSafeObject<HVREquipForgeListCell>> m_rows;
    HVRLayoutMembers m_ui;
};
