#include "controller/HVRGoldMineController.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"

namespace {
}

void HVRGoldMineController::handleResponse(engine::Dictionary* message) {
    if (!message || !friendSwitch) return;
    engine::logMessage("HVRGoldMineController::handleResponse %s", message->valueForKey("cmd")->getString().c_str());
}

void HVRGoldMineController::handleFriendOnline(engine::Dictionary* message) {
    if (!message) return;
    const std::string uid = HVRCommonUtils::castDict(message->objectForKey("params"))->valueForKey("uid")->getString();
    if (uid.empty()) return;
    m_onlineFriends.insert(uid);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshFriendsState);
}
