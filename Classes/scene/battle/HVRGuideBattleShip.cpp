/*
 * Ties the resources of world index 3 to the life of a ship node built from a layout. init
 * requests them before it loads the layout with this object as its owner,
 * onAssignCCBMemberVariable takes the layout's two enemy ship nodes, and the destructor releases
 * the resources. The two selector resolvers return empty handlers.
 */
#include "scene/battle/HVRGuideBattleShip.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRGuideBattleShip* HVRGuideBattleShip::create() {
    auto* ship = new (std::nothrow) HVRGuideBattleShip();
    if (!ship) return nullptr;
    return autoreleasedOrNull(ship, ship->init());
}

HVRGuideBattleShip::~HVRGuideBattleShip() {
    // The flag keeps a node whose init failed early from releasing resources it never requested.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByWorldIndex(3, false);
}

bool HVRGuideBattleShip::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByWorldIndex(3, true);
    m_sheetLoaded = true;
    CCBLoadFile(kLayout, this, this);
    return true;
}

bool HVRGuideBattleShip::playTimeline(const std::string& name) {
    AnimationManager* manager = getAnimationManager();
    return manager && manager->runAnimationsForSequenceNamed(name);
}

SelectorResolver::MenuItemHandler HVRGuideBattleShip::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRGuideBattleShip::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRGuideBattleShip::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_enemyShip_1", Node*, m_enemyShip1);
    HVR_BIND_MEMBER("m_enemyShip_2", Node*, m_enemyShip2);
    return false;
}
