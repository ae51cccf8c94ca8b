/*
 * Detaches the battle node first, then gives up a reference.
 */
#include "scene/building/FirstBattle.h"

void FirstBattle::destroySingleton(FirstBattle* battle) {
    battle->removeFromParent();
    battle->release();
}
