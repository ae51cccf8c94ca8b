#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One attribute row of the equipment details and the equipment prompt (layout "AZEquipMsgCell"),
// from a dictionary of texts: "msg1" (text key), "msg2" (literal text) or "value" (a number),
// "color" ("1" green for a part's value, otherwise grey).
class HVREquipmentInfoCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AZEquipMsgCell";
    static constexpr float kRowStep = 40;

    static HVREquipmentInfoCell* create(engine::Dictionary* data);
    void setData(engine::Dictionary* data);
    HVRLabel* getNameLabel() const { return m_msg1Label.get(); }
    HVRLabel* getValueLabel() const { return m_msg2Label.get(); }

    // Fills the holder with the rows of an owned piece: the values its parts add, from the last
    // part to the first, a separator, then the definition's shown attributes with the piece's
    // values (-1 when missing), a separator; from y 28 in steps of 40. Gives the height used.
    static float fillRows(engine::Node* holder, const std::string& uuid, const engine::Color3B& separator);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipmentInfoCell"; }

private:
    HVREquipmentInfoCell() = default;
    using CCTableViewTouchIFCell::init;

    HVRSafeObject<HVRLabel> m_msg1Label, m_msg2Label;
};
