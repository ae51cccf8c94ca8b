#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The material shop (layout "UseResToolView", its wood and food tabs the materials and parts
// tabs): the packs of item type 5 whose "type2" is the kind (19 materials, 20 parts), one
// EquipMaterialsPlugInRandomListCell each. Full screen; holds the common sheet 504.
class HVRBuyMaterialDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRMultiColumnTableViewDataSource,
                          public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "UseResToolView";
    static constexpr int kMaterials = 19;
    static constexpr int kParts = 20;
    static constexpr int kPackType = 5;
    static constexpr int kSheet = 504;

    static HVRBuyMaterialDlg* create(int kind);
    ~HVRBuyMaterialDlg() override;
    using HVRBaseDialog::init;
    bool init(int kind);

    void onEnter() override;
    void onExit() override;
    void updateInfo();
    void updateResInfo(engine::Ref* object = nullptr);
    void refreashData(engine::Ref* object = nullptr);
    // The packs of a kind, in the item group's order.
    static std::vector<int> packsOf(int kind);

    void onClickWoodBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickFoodBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickStoneBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) {}
    void onClickIronBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) {}

    int getKind() const { return m_kind; }
    const std::vector<int>& getItemIds() const { return m_itemIds; }
    HVRMultiColumnTableView* getList() const { return m_list.get(); }
    engine::ControlButton* getWoodButton() const { return m_woodBtn.get(); }
    engine::ControlButton* getFoodButton() const { return m_foodBtn.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return static_cast<ssize_t>(m_itemIds.size()); }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(610, 146); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBuyMaterialDlg"; }

private:
    HVRBuyMaterialDlg() = default;
    void showKind(int kind);

    int m_kind = kMaterials;
    bool m_holdsSheet = false;
    std::vector<int> m_itemIds;
    HVRSafeObject<HVRMultiColumnTableView> m_list;
    HVRSafeObject<engine::Node> m_infoList, m_buildBG, m_woodNode, m_foodNode, m_ironNode, m_stoneNode, m_resPayNode,
        m_touchNode;
    HVRSafeObject<engine::ControlButton> m_woodBtn, m_stoneBtn, m_foodBtn, m_ironBtn;
    HVRSafeObject<HVRLabel> m_woodLabel, m_stoneLabel, m_foodLabel, m_ironLabel;
    HVRSafeObject<engine::Sprite> m_itemIcon;
};
