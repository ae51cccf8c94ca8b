/*
 * Pairs five friend push names with two handlers that forward the raw message to the gold-mine
 * controller; four names share one handler, so it is the message itself that tells them apart.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "controller/HVRGoldMineController.h"

namespace {

void friendPush(engine::Dictionary* message) { HVRGoldMineController::getInstance()->handleResponse(message); }
void friendOnline(engine::Dictionary* message) { HVRGoldMineController::getInstance()->handleFriendOnline(message); }

}  // namespace

// The friends' pushes, kept by the gold-mine controller until the friend commands come.
PushRouteRows friendPushRoutes() {
    // Static, as the returned rows refer to this array after the call ends.
    static const PushRoute rows[] = {
        {"push.hvr.friend.accepted", &friendPush},
        {"push.hvr.friend.apply", &friendPush},
        {"push.hvr.friend.delete", &friendPush},
        {"push.hvr.friend.refuse", &friendPush},
        {"push.hvr.friend.online", &friendOnline},
    };
    return {rows, std::size(rows)};
}
