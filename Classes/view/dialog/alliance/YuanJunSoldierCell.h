#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One soldier type with its count (layout "YuanJunSoldierCell"): the head icon with its grade
// badge, the type's name and the count. Placed by the reinforcement rows, the fortress garrison
// and the rally member rows.
class YuanJunSoldierCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "YuanJunSoldierCell";
    // `soldier` carries "armyId" (the type id, text) and "count".
    static YuanJunSoldierCell* create(engine::Dictionary* soldier);

    engine::Dictionary* getSoldier() const { return m_soldier.get(); }
    engine::Node* getIcon() const { return m_icon.get(); }
    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "YuanJunSoldierCell"; }

private:
    YuanJunSoldierCell() = default;
    bool initCell(engine::Dictionary* soldier);

    HVRSafeObject<engine::Dictionary> m_soldier;
    HVRSafeObject<engine::Node> m_icon;
    HVRSafeObject<HVRLabel> m_nameTxt, m_numTxt;
};
