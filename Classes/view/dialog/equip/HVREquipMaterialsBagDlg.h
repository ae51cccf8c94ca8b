/*
 * Declares a dialog that is its own table's data source and delegate and also binds its own
 * layout, so table callbacks, button handlers and notices all work on the same few fields. The tab
 * and site filter decide what goes into the row texts, and the table's count, sizes and cells are
 * then read from those rows alone.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The workshop's warehouse (layout "EquipMaterialsWareroom"): tabs of pieces, materials and parts,
// four to a row (HVREquipMaterialsBagDlgCell); the site filter (below 0 every piece, otherwise the
// pieces of that position, capped at 5) goes on to the equipment prompt as the wanted site. Holds
// the common sheets 7, 11 and 306.
class HVREquipMaterialsBagDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipMaterialsWareroom";
    // Applies to the materials and parts tabs; the number of rows for pieces follows the bag's
    // capacity instead.
    static constexpr int kMinItemRows = 10;
    // Four entries of -1, each of which the cell draws as an empty slot.
    static constexpr const char* kFiller = "-1:-1:-1:-1";

    static HVREquipMaterialsBagDlg* create(int siteFilter);
    ~HVREquipMaterialsBagDlg() override;
    using HVRBaseDialog::init;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onClickBtn1(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBtn2(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBtn3(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void generateDataEq();
    void generateData();
    void refreshView();
    // Observer form, which may first scroll so that a row about to unfold fits, then does the
    // plain refresh below. A null object is accepted.
    void refreashData(engine::Ref* object);
    // Rebuilds the current tab's rows, keeping the distance from the top.
    void refreashData();
    engine::Node* getGuideNode(const std::string&) { return nullptr; }

    int getTab() const { return m_tab; }
    int getSiteFilter() const { return m_siteFilter; }
    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    // The real row heights, 160 or 366, come from tableCellSizeForIndex, which does not use this
    // value.
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(540, 360); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_rows.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipMaterialsBagDlg"; }

private:
    explicit HVREquipMaterialsBagDlg(int siteFilter) : m_siteFilter(siteFilter) {}
    // Expects 1, 2 or 3, matching the three buttons.
    void selectTab(int tab);
    bool rowHoldsSelection(const std::string& row) const;

    int m_siteFilter = -1;
    // 1 is pieces, 2 materials, 3 parts.
    int m_tab = 1;
    // Set once init has loaded the sheets, so a dialog whose base init failed releases none.
    bool m_holdsSheets = false;
    engine::Vec2 m_touchStart;
    // One text per table row, fillers included: uuids on the pieces tab, decimal item ids on the
    // others.
    std::vector<std::string> m_rows;
    // The ids as the workshop lists them, and those left after hidden and used-up items are
    // removed; only the second list becomes rows.
    std::vector<int> m_rawIds, m_shownIds;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::ControlButton> m_Btn1, m_Btn2, m_Btn3;
};
