#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVREQUMBagPanle;

// A row of four forge materials of the storage: picture, frame and owned count of each; a tap
// (a touch that moved less than 15 points) on a material of quality 3 or less opens its combine
// dialog, on one above 3 shows "79300012". Layout "EquipForgeStorageCell".
class HVREquipForgeStorageCell : public CCTableViewTouchIFCell,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeStorageCell";
    static constexpr float kDragSlack = 15;

    static HVREquipForgeStorageCell* create();
    // A row of ids joined by ":" ("-1" or a missing part an empty slot).
    void setData(const std::string& row);
    const std::string& getRow() const { return m_row; }
    const std::array<std::string, 4>& getSlots() const { return m_slots; }
    const HVRLayoutMembers& members() const { return m_ui; }
    engine::Ref* getClickCallBack() const { return m_click.get(); }
    void setClickCallBack(engine::Ref* callback) { m_click = callback; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeStorageCell"; }

private:
    HVREquipForgeStorageCell() = default;
    std::string m_row;
    std::array<std::string, 4> m_slots{{"-1", "-1", "-1", "-1"}};
    engine::Vec2 m_start;
    HVRSafeObject<engine::Ref> m_click;
    HVRLayoutMembers m_ui;
};

// The storage's list of every owned forge material, four to a row, highest quality first.
class HVREquipForgeStoragePanel : public CCIFTouchNode,
                                  public engine::TableViewDataSource,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr size_t kMinRows = 8;

    static HVREquipForgeStoragePanel* create(engine::Node* parent);
    ~HVREquipForgeStoragePanel() override;
    // The rows of these material ids: by quality ("color"), highest first, one quality by item
    // id; four to a row, padded to 8 rows.
    static std::vector<std::string> rowsOf(const std::vector<std::string>& itemIds);
    void initData();
    void refresh(engine::Ref* sender = nullptr);
    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    std::string getDescription() const override { return "HVREquipForgeStoragePanel"; }

private:
    HVREquipForgeStoragePanel() = default;
    // rowsOf's order of (quality, item id) entries: the higher quality first, then the lower id.
    static bool sortByUseOder(const std::pair<int, int>& a, const std::pair<int, int>& b);
    bool init(engine::Node* parent);
    bool m_holdsSheet = false;
    engine::Node* m_parent = nullptr;  ///< holds the panel (not retained: it owns the panel)
    HVRSafeObject<engine::TableView> m_table;
    std::vector<std::string> m_rows;
};

// The hero-equipment storage: the materials tab (the materials panel) and the equipment tab (the
// bag of pieces that may be broken down, with the break-all button); the forge button. After a
// break-all it lists the materials gained. Layout "EquipForgeStorage"; holds the common sheet 311.
class HVREquipForgeStorageDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeStorage";
    static constexpr int kFrameMode = 11;

    static HVREquipForgeStorageDlg* create();
    ~HVREquipForgeStorageDlg() override;
    bool init() override;

    void refreshData();
    int getTab() const { return m_tab; }
    void onEquipBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onMaterialBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onForgeBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onAnalysisEquipmentsBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    // "msg_equip_break_all": a non-empty array of the materials gained opens their list.
    void onBreakAll(engine::Ref* gained);
    HVREquipForgeStoragePanel* getMaterials() const { return m_materials.get(); }
    HVREQUMBagPanle* getEquipments() const { return m_equipments; }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeStorageDlg"; }

private:
    HVREquipForgeStorageDlg() = default;
    void initBg();
    int m_tab = 1;
    bool m_holdsSheet = false;
    HVRSafeObject<HVREquipForgeStoragePanel> m_materials;
    HVREQUMBagPanle* m_equipments = nullptr;  ///< in m_listNode2's tree
    HVRLayoutMembers m_ui;
};
