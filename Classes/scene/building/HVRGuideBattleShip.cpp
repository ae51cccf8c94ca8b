/*
 * Makes the ship node, or gives null when init fails.
 */
#include "scene/building/HVRGuideBattleShip.h"

HVRGuideBattleShip* HVRGuideBattleShip::create() {
    auto* ship = new HVRGuideBattleShip();
    return engine::autoreleasedOrNull(ship, ship->init());
}
