#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class EquipListCell;

// The recipe list of one suit (layout "EquipmentListView"): its pieces ascending, one
// EquipListCell each, 160 high or unfolded by 80 per material slot. Full screen; holds the common
// sheet 4. Main thread only.
class HVREquipListDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "EquipmentListView";
    static constexpr int kSheet = 4;

    static HVREquipListDlg* create(int suitId);
    ~HVREquipListDlg() override;
    using HVRBaseDialog::init;
    bool init(int suitId);

    void onEnter() override;
    void onExit() override;
    // Reloads, keeping the rows' distance from the bottom edge.
    void refreshData(engine::Ref* object = nullptr);
    float calListCellHeight(ssize_t index) const;
    // The first row held whose forge button shows and view button hides (the guide's "EQUIP2").
    bool isHaveCreate();
    engine::Node* getGuideNode(int);

    int getSuitId() const { return m_suitId; }
    const std::vector<int>& getPieceIds() const { return m_ids; }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(640, 160); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_ids.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipListDlg"; }

private:
    HVREquipListDlg() = default;

    int m_suitId = 0;
    bool m_holdsSheet = false;
    std::vector<int> m_ids;
    float m_contentHeight = 0;
    engine::Vec2 m_offset;
    EquipListCell* m_guideRow = nullptr;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_infoList, m_buildBG;
};
