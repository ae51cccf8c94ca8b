/*
 * Declares a table cell that is filled once at creation and afterwards offers its two labels for
 * reading.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One property line of the manufacture dialog (layout "EquipAbilityCell"): the label's text, the
// value text and a background on odd lines.
class EquipAbilityCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipAbilityCell";

    static EquipAbilityCell* create(const std::string& labelKey, const std::string& value, int index);
    HVRLabel* getNameLabel() const { return m_abilityName.get(); }
    HVRLabel* getValueLabel() const { return m_abilityData.get(); }

    // The cell has no commands of its own, so both resolvers hand back an empty handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EquipAbilityCell"; }

private:
    EquipAbilityCell() = default;
    using CCTableViewTouchIFCell::init;
    // Private like the constructor, which leaves create as the way in for outside code. This
    // overload would hide the base class's init without the using declaration above.
    bool init(const std::string& labelKey, const std::string& value, int index);

    // Filled while the layout loads; the getters return null for a label that was not bound.
    HVRSafeObject<HVRLabel> m_abilityName, m_abilityData;
    HVRSafeObject<engine::Node> m_bg;
};
