/*
 * Declares a dialog that is its own layout binder, table data source and table delegate, so the
 * loader and the table both call back into the same object. The building key serves the title,
 * while the rows come solely from the notice handler. Instances are made through create, since the
 * constructor is private and init must succeed before use.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The explore points the server offers (layout "ExploreInfoListView"), one row each in the
// server's order; asked with "get.monster.point" each time it enters the stage. Opened from the
// watch tower's ring with that building's key.
class HVRExploreInfoListDlg : public HVRBaseDialog,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver,
                              public engine::TableViewDataSource,
                              public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ExploreInfoListView";
    // Each row has this fixed size, so both size callbacks can ignore the index.
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 166;

    static HVRExploreInfoListDlg* create(int buildingKey);
    ~HVRExploreInfoListDlg() override;
    using HVRBaseDialog::init;
    bool init(int buildingKey);
    void onEnter() override;
    void onExit() override;
    // "MSG_EXPLORE_PT_BACK": the point array becomes the list; anything else shows "108624".
    void onPointsBack(engine::Ref* points);

    int getBuildingKey() const { return m_buildingKey; }
    engine::Array* getList() const { return m_list.get(); }
    HVRLabel* getMsgLabel() const { return m_msgLabel.get(); }
    // Null unless a request is waiting for its answer.
    engine::Node* getSpinner() const { return m_spinner.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    const std::string& getTitle() const { return m_title; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    std::string getDescription() const override { return "HVRExploreInfoListDlg"; }

private:
    HVRExploreInfoListDlg() = default;
    void removeSpinner();

    int m_buildingKey = 0;
    // Stays empty when the building controller does not know the key; the dialog then sets no
    // title of its own.
    std::string m_title;
    // Created in init and replaced as a whole by each valid answer, so a pointer from getList may
    // be outdated after the next one.
    HVRSafeObject<engine::Array> m_list;
    // Its source and delegate point back to this dialog and are detached in the destructor.
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_spinner;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_infoList, m_bottomNode;
    HVRSafeObject<HVRLabel> m_msgLabel;
};
