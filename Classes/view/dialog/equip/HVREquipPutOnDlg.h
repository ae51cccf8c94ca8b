/*
 * Declares the part installation panel, which is at once a touch node, the owner of its layout's
 * members, and the data source and delegate of its own table. The table draws on m_columns, and
 * selection and installation go through m_chosen. Callers create it for a piece and use setIndex
 * to place the arrow; notifications drive updateCellData and onSelectPartItem while it is on
 * stage.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVREquipPutOnCell;
struct EQUIP_ON_INFO;

// The panel that the equipment details open over an open, empty socket (layout
// "AZEquipPutOnView"): the parts that may be installed, two to a column, the chosen part's value
// and the install button; parts go into the first free socket, at which the arrow points.
class HVREquipPutOnDlg : public CCIFTouchNode,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AZEquipPutOnView";
    static constexpr float kColumnWidth = 110;
    static constexpr float kColumnHeight = 260;

    // Returns null when the equipment is null. The pointer is read during the call only.
    static HVREquipPutOnDlg* create(EQUIP_ON_INFO* equipment);
    ~HVREquipPutOnDlg() override;

    void setIndex(int socket);
    void updateData();
    // Serves both as a direct call and as a notification handler; the object is ignored.
    void updateCellData(engine::Ref* object = nullptr);
    // Expects the cell that posted the selection; an object of another type is ignored.
    void onSelectPartItem(engine::Ref* cell);
    void onButtonInstall();
    void onClose();

    const std::string& getUuid() const { return m_uuid; }
    const std::vector<std::vector<int>>& getColumns() const { return m_columns; }
    // Null until a part is chosen, and again after an install, a reload or the recycling of that
    // cell.
    HVREquipPutOnCell* getChosenCell() const { return m_chosen; }
    engine::ControlButton* getInstallButton() const { return m_installText.get(); }
    // Besides the name of the chosen part's value, this label carries the message for an empty
    // parts list.
    HVRLabel* getValueText() const { return m_msg1Label.get(); }
    HVRLabel* getValueLabel() const { return m_msg2Label.get(); }
    engine::Node* getArrow() const { return m_arrowSpr.get(); }
    engine::TableView* getTable() const { return m_table.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t index) override;
    // The same size as tableCellSizeForIndex gives for a valid index; change both together.
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kColumnWidth, kColumnHeight); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_columns.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    // No control is wired by selector: the install button is hit-tested in the touch methods
    // instead.
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipPutOnDlg"; }

private:
    HVREquipPutOnDlg() = default;
    using CCIFTouchNode::init;

    std::string m_uuid;
    // Each entry has one or two part ids, upper place first; just the last one can have a single
    // id.
    std::vector<std::vector<int>> m_columns;
    HVREquipPutOnCell* m_chosen = nullptr;  ///< a cell of the table, not owned
    // True between a touch that began on the enabled install button and the end of that touch.
    bool m_installArmed = false;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_infoList, m_viewBg, m_arrowSpr;
    HVRSafeObject<HVRLabel> m_msg1Label, m_msg2Label;
    HVRSafeObject<engine::ControlButton> m_installText;
};
