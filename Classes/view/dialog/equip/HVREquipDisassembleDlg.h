#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// One material gained: its picture, name and the amount as received. Layout "EquipDisassembleCell".
class HVREquipDisassembleCell : public CCTableViewTouchIFCell,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipDisassembleCell";
    // "itemId:amount".
    static HVREquipDisassembleCell* create(const std::string& row);
    void setData(const std::string& row);
    const std::string& getItemId() const { return m_itemId; }
    const HVRLayoutMembers& members() const { return m_ui; }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipDisassembleCell"; }

private:
    HVREquipDisassembleCell() = default;
    std::string m_itemId;
    HVRLayoutMembers m_ui;
};

// The break-down of one hero-equipment piece ("equipment.break"), then the list of the
// materials gained; the storage opens it in the result mode after a break-all. A touch ending
// outside m_touchArea closes it; while it stands the bag below takes no touches
// ("msg_close_touch" 0, then 1). Layout "EquipDisassembleDlg"; holds the common sheet 311.
class HVREquipDisassembleDlg : public HVRBaseDialog,
                               public engine::TableViewDataSource,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipDisassembleDlg";

    // Confirm mode: (false, uuid, null); result mode: (true, "", item ids and amounts alternating).
    static HVREquipDisassembleDlg* create(bool resultMode, const std::string& uuid, engine::Array* gained);
    ~HVREquipDisassembleDlg() override;
    using HVRBaseDialog::init;
    bool init(bool resultMode, const std::string& uuid, engine::Array* gained);

    void initData(bool resultMode, const std::string& uuid, engine::Array* gained);
    // The rows of the pairs of an array of texts; an unpaired last entry is left out.
    static std::vector<std::string> rowsOf(engine::Array* gained);
    void onConfirmDisassembleBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onConfirmBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    // "msg_equip_break": an array turns the dialog into its list.
    void refreshView(engine::Ref* gained);

    bool isResultMode() const { return m_resultMode; }
    const std::string& getUuid() const { return m_uuid; }
    const std::vector<std::string>& getRows() const { return m_rows; }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipDisassembleDlg"; }

private:
    HVREquipDisassembleDlg() = default;
    void onReply(engine::Ref* result);
    bool m_resultMode = false;
    bool m_holdsSheet = false;
    std::string m_uuid;
    std::vector<std::string> m_rows;
    HVRSafeObject<engine::TableView> m_table;
    HVRLayoutMembers m_ui;
};
