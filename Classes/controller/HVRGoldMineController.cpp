#include "controller/HVRGoldMineController.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRRecordHelpers.h"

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

bool HVRGoldMineController::startApplyFriend(const std::string& uids) {
    if (!friendSwitch || uids.empty()) return false;
    if (m_appliedByMe.count(uids)) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105389"), 2, 3.0f);
        return false;
    }
    m_sentApplications.push_back(uids);
    std::vector<std::string> each;
    HVRCommonUtils::splitString(uids, ";", each);
    m_appliedByMe.insert(each.begin(), each.end());
    return true;
}

bool HVRGoldMineController::startDeleteFriend(const std::string& uid) {
    if (!friendSwitch || uid.empty()) return false;
    m_sentRemovals.push_back(uid);
    return true;
}

void HVRGoldMineController::setFriend(const std::string& uid, bool isFriend) {
    if (isFriend) {
        m_friends.insert(uid);
    } else {
        m_friends.erase(uid);
    }
}
