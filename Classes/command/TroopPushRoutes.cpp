/*
 * Ties the name of each push listed here to the static handler that takes its message.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/TroopPushes.h"

// The troop, general and city-defence pushes.
PushRouteRows troopPushRoutes() {
    // The table is static because the caller gets a pointer to it that must outlive this call.
    static const PushRoute rows[] = {
        {"push.pcounter", &BattlePush::handleResponse},
        {"push.enemy.report", &EnemyReportPush::handleResponse},
        {"army.food", &ArmyFoodPush::handleResponse},
        {"push.world.injured", &BeenAttackedPush::handleResponse},
        {"tavern.push", &TavernPush::handleResponse},
        {"defence.push", &DefencePush::handleResponse},
        {"hospital.receive", &HospitalReceivePush::handleResponse},
        {"genInfo.push", &GeneralPush::handleResponse},
        {"army.open", &ArmyOpenPush::handleResponse},
        {"fort.open", &FortOpenPush::handleResponse},
        {"army.up", &GeneralUpdateDataPush::handleResponse},
        {"army.info", &ArmyInfoPush::handleResponse},
        {"push.monster.attack", &MonsterAttackPush::handleResponse},
    };
    // The size is taken from the array, so a new push needs only its row above.
    return {rows, std::size(rows)};
}
