#pragma once

#include <vector>

#include "Engine.h"
#include "view/dialog/HVRResToolListDlg.h"

// The material shop (layout "UseResToolView", its wood and food tabs the materials and parts
// tabs): the packs of item type 5 whose "type2" is the kind (19 materials, 20 parts), one
// EquipMaterialsPlugInRandomListCell each. Full screen; holds the common sheet 504.
class HVRBuyMaterialDlg : public HVRResToolListDlg {
public:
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

    void onClickWoodBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;
    void onClickFoodBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;
    void onClickStoneBtn(engine::Ref* = nullptr,
                         engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) override {}
    void onClickIronBtn(engine::Ref* = nullptr,
                        engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) override {}

    int getKind() const { return m_kind; }
    engine::ControlButton* getWoodButton() const { return m_woodBtn.get(); }
    engine::ControlButton* getFoodButton() const { return m_foodBtn.get(); }
    engine::Sprite* getItemIcon() const { return m_itemIcon.get(); }
    engine::Sprite* getItemIcon2() const { return m_itemIcon2.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(610, 146); }
    std::string getDescription() const override { return "HVRBuyMaterialDlg"; }

private:
    HVRBuyMaterialDlg() = default;
    void showKind(int kind);

    int m_kind = kMaterials;
    bool m_holdsSheet = false;
};
