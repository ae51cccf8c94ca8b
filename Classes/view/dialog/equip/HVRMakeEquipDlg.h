#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRMakeEquipCell;
class HVREquipmentInfo;

// The manufacture dialog of one piece (layout "EquipmentManufacture"): its picture, name, the
// property values of the quality shown, the fuel, the time and the instant price, and one slot per
// recipe material (up to six) filled at first with the best materials owned; make (the forge
// queue) or make at once for gold. Full screen. Main thread only.
class HVRMakeEquipDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentManufacture";
    static constexpr int kSlots = 6;
    static constexpr int kQualities = 6;
    static constexpr int kForgeBuilding = 429000;

    static HVRMakeEquipDlg* create(int pieceId);
    ~HVRMakeEquipDlg() override;
    using HVRBaseDialog::init;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // The slot nodes used for a recipe of m materials, in recipe order.
    static std::vector<int> slotNodesFor(size_t materials);
    // The making time after the forge's reduction, and its gold.
    int getMakeSeconds() const { return m_seconds; }
    int getInstantGold() const { return m_gold; }

    void setSlot(engine::Ref* index);
    void setMaterial(engine::Ref* choice);
    void setFocus(engine::Ref* index);
    void makeEquipCallback(engine::Ref* object = nullptr);
    void makeEquipInstantCallback(engine::Ref* object = nullptr);
    // The instant making's effect, "WQhecheng1_" 1 to 5 in one batch on the node.
    static void addInstantEffect(engine::Node* node);
    bool isCanMake() const;
    bool checkCanMake() const;
    void clickQualityBtn(int index);
    void clearSelect();
    void setDefSelect(const std::vector<int>& slots);
    void setOilInfo();
    engine::Node* getGuideNode() const;
    // The guide's fire border around the make button (a guide step with "show_light" 1).
    void setGuideLight();
    // Highlights the first slot's cell of the list and makes it the selected cell.
    void setGuide(const std::vector<int>& slots);

    void onCreateOrUpClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onInstantClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddOil(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTipBtnClick1(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTipBtnClick2(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getPieceId() const { return m_pieceId; }
    int getCurrentSlot() const { return m_currentSlot; }
    const std::vector<int>& getSlotList() const { return m_slotList; }
    // The chosen materials in recipe order (0 where none is chosen).
    std::vector<int> chosenMaterials() const;
    HVRMakeEquipCell* getSlotCell(int node) const;
    HVRMakeEquipCell* getQualityCell(int index) const;
    HVRMakeEquipCell* getOddsCell(int index) const;
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMakeEquipDlg"; }

private:
    explicit HVRMakeEquipDlg(int pieceId);
    void refreshEquipInfo(int index);
    void slotFull();
    void showEquip();
    int seriesOfSlot(int node) const;

    int m_pieceId = 0;
    const HVREquipmentInfo* m_info = nullptr;
    int m_currentSlot = -1;
    int m_seconds = 0;
    int m_gold = 0;
    std::vector<int> m_slotList;
    std::map<int, int> m_slotPositions;
    std::map<int, int> m_chosen;
    HVRMakeEquipCell* m_selectedCell = nullptr;
    std::array<HVRSafeObject<HVRMakeEquipCell>, kSlots> m_slotCells;
    std::array<HVRSafeObject<HVRMakeEquipCell>, kQualities> m_qualityCells;
    std::array<HVRSafeObject<HVRMakeEquipCell>, kQualities> m_oddsCells;
    std::array<HVRSafeObject<engine::Node>, kSlots> m_materialNodes;
    std::array<HVRSafeObject<engine::Node>, kQualities> m_smallNodes;
    std::array<HVRSafeObject<engine::Node>, kQualities> m_percentNodes;
    HVRSafeObject<engine::Node> m_listNode, m_listBg, m_contentNode, m_materialRow, m_infoRow, equipNode, m_bg, m_addOil;
    HVRSafeObject<engine::ControlButton> m_instantBtn, m_upBtn;
    HVRSafeObject<HVRLabel> m_equipName, oilContent, m_btnMsgLabel, m_timeLabel, m_inBtnGoldNum, tabTitle, m_materialTips,
        m_materialDes, m_upBtnMsgLabel;
};
