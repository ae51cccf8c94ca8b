#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One forge material in one quality: its picture, its quality frame and the owned count (hidden
// for a count of -1). Layout "EquipForgeMaterialCell". Main thread only.
class HVREquipMaterialCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeMaterialCell";

    // The material's base item id (text), its quality (0 to 5) and the count; autoreleased, null
    // on failure.
    static HVREquipMaterialCell* create(const std::string& itemId, int quality, int count);

    int getCount() const { return m_count; }
    int getQuality() const { return m_quality; }
    const std::string& getItemId() const { return m_itemId; }
    // The touch area (m_icon_kuang).
    engine::Node* getTouchableNode() const { return m_icon_kuang.get(); }
    engine::Sprite* getQualityFrame() const { return m_pinzhi_color.get(); }
    engine::Sprite* getIcon() const { return m_material_icon.get(); }
    HVRLabel* getCountLabel() const { return m_material_label.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipMaterialCell"; }

private:
    HVREquipMaterialCell() = default;
    bool init(const std::string& itemId, int quality, int count);
    // The picture and count of the material, the frame of the quality.
    void setIconAndPinzhi();

    std::string m_itemId;
    int m_quality = 0;
    int m_count = -1;
    HVRSafeObject<engine::Sprite> m_pinzhi_color;
    HVRSafeObject<HVRLabel> m_material_label;
    HVRSafeObject<engine::Sprite> m_material_icon;
    HVRSafeObject<engine::Node> m_icon_kuang;
};
