#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The player's main ship that the tutorial shows beside the city (layout "BattleShip"); the city
// plays its timelines "lockon" and "missle_attack".
class HVRGuideBattleShip : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleShip";
    static HVRGuideBattleShip* create();
    ~HVRGuideBattleShip() override;

    // Runs the layout's timeline; false when the layout has none of that name.
    bool playTimeline(const std::string& name);
    engine::Node* getEnemyShip(int which) const { return which == 1 ? m_enemyShip1.get() : m_enemyShip2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGuideBattleShip"; }

private:
    HVRGuideBattleShip() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_enemyShip1, m_enemyShip2;
    bool m_sheetLoaded = false;
};
