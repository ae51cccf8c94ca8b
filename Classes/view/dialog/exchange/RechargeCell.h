#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One entry of the recharge activity offer (layout "RechargeSaleCell"): a resource (id 9 or
// below) or an item with its count. Mode 0 fills it; any other mode loads the layout only.
class RechargeCell : public engine::Node,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner {
public:
    static constexpr float kHeight = 60;

    static RechargeCell* create(int id, int count, int mode);
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RechargeCell"; }

private:
    RechargeCell() = default;
    bool initCell(int id, int count, int mode);

    HVRSafeObject<HVRLabel> m_nameLabel, m_numLabel;
    HVRSafeObject<engine::Node> m_iconNode, m_touchNode;
};
