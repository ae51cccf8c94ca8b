#pragma once

#include <vector>

#include "view/guiExt/HVRSnapPickerCell.h"

#include "model/Army.h"

class HVRLabel;

// A soldier (or trap) cell of the army picker. The four troop buildings use the layout
// "QELArcScrollCellArmyNew": a flat row with the type's flag, type icon, short name and level;
// every other building "QELArcScrollCellArmy", bent onto the arc with a Roman numeral badge.
class ArmyScrollCell : public HVRSnapPickerCell {
public:
    static constexpr const char* kLayout = "QELArcScrollCellArmy";
    static constexpr const char* kTroopLayout = "QELArcScrollCellArmyNew";
    static constexpr float kCellSize = 126;
    static constexpr float kShrunk = 0.8f;
    static constexpr float kConfirmTolerance = 63;
    static constexpr int kUnheldSheet = 193;          ///< a sheet the cell neither loads nor releases
    static constexpr const char* kPlaceholder = "no_iconFlag.png";  ///< flag and type icon of an unknown type

    // The building's key decides the layout and the sheets, which keeps the info.
    static ArmyScrollCell* create(Army* info, engine::Node* centreStrip, const engine::Vec2& centre, int type,
                                  int buildingKey);
    // Traps: keys 416000000 ... 416000999; troop buildings: key / 1000 of 423000 ... 426000.
    static bool isTrapBuilding(int buildingKey);
    static bool isTroopBuilding(int buildingKey);

    Army* getInfo() const { return m_info.get(); }
    int getBuildingKey() const { return m_buildingKey; }
    bool isTrap() const { return m_isTrap; }
    bool isTroopLayout() const { return m_isTroopLayout; }
    // The troop layout's soldier type was not in the game data: placeholders show.
    bool isTypeMissing() const { return m_typeMissing; }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getNumeral() const { return m_numeral.get(); }
    engine::Sprite* getFlag() const { return m_flag.get(); }
    engine::Sprite* getTypeIcon() const { return m_typeIcon.get(); }
    HVRLabel* getShortName() const { return m_shorName.get(); }
    HVRLabel* getLevel() const { return m_lv.get(); }

    void setSelect() override;
    // Shrinks, then selects again when centred.
    void onTouchDown() override;
    // After the row moved: off centre, the shrunk look (the list is all the table's children).
    void updateState(const std::vector<engine::Node*>& cells);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void visit(engine::Renderer* renderer) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ArmyScrollCell"; }

protected:
    ArmyScrollCell() = default;
    void onTap(engine::Touch* touch) override;

private:
    bool init(Army* info, engine::Node* centreStrip, const engine::Vec2& centre, int type, int buildingKey);
    void showType();
    void shrink();
    void selectLook();

    HVRSafeObject<Army> m_info;
    int m_buildingKey = 0;
    bool m_isTrap = false;
    bool m_isTroopLayout = false;
    bool m_typeMissing = false;
    HVRSafeObject<engine::Node> m_kuang;
    HVRSafeObject<engine::Node> m_armyIconNode;
    HVRSafeObject<engine::Node> m_selectNode;
    HVRSafeObject<engine::Sprite> m_flag;
    HVRSafeObject<engine::Sprite> m_typeIcon;
    HVRSafeObject<HVRLabel> m_shorName;
    HVRSafeObject<HVRLabel> m_lv;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Sprite> m_numeral;
};
