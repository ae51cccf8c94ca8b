/*
 * Ties the names of server messages to the functions that handle them. playerPushRoutes hands out
 * one fixed table in which a row pairs a name with a plain function pointer, so a handler needs no
 * object. A row points either straight at a static handleResponse or at one of the two small
 * adapters here, which pass the message on to a controller.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/PlayerPushes.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"

namespace {

void vipQueueOpen(engine::Dictionary* message) { HVRQueueController::getInstance()->pushQueue(message); }
// No command sends "build.ccd"; its replies still carry a building speed-up.
void buildCostCD(engine::Dictionary* message) {
    // The message itself must not be null here; "params" that are missing or no dictionary reach
    // retCostCD as null.
    HVRBuildingController::getInstance()->retCostCD(dynamic_cast<engine::Dictionary*>(message->objectForKey("params")));
}

}  // namespace

// The player's pushes: resources, the player record, items, purchases, rewards, the queues and
// the buildings' speed-ups.
PushRouteRows playerPushRoutes() {
    // Static, so the rows are built once and outlive the call that hands them out.
    static const PushRoute rows[] = {
        {"push.city.refresh", &ResourcesPush::handleResponse},
        {"push.user.update", &UserDataUpdatePush::handleResponse},
        {"push.adreward", &AdRewardPush::handleResponse},
        {"lord.recover.energy", &EnergyPush::handleResponse},
        {"player.info", &PlayerInfoPush::handleResponse},
        {"push.stamina.rollback", &StaminaRollbackPush::handleResponse},
        {"push.bs", &EmailConfirmPush::handleResponse},
        {"push.item.add", &ItemAddPush::handleResponse},
        {"push.item.del", &ItemDelPush::handleResponse},
        {"push.pay", &PayPush::handleResponse},
        {"exchange.new", &GoldExchangePush::handleResponse},
        {"resource.time.refresh", &ResBuildingsPush::handleResponse},
        {"push.businessman.refresh", &MerchantePush::handleResponse},
        {"push.picVer.update", &CustomPicPush::handleResponse},
        {"push.popup.5star", &Popup5starPush::handleResponse},
        {"push.vip.queue.open", &vipQueueOpen},
        {"build.ccd", &buildCostCD},
    };
    return {rows, std::size(rows)};
}
