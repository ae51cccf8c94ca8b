/*
 * Turns the server's login failure message into a local notification, ignoring a null message.
 */
#include "command/PushInitError.h"

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNotificationCenter.h"

void PushInitError::handleResponse(engine::Dictionary* message) {
    if (!message) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginInitError);
}
