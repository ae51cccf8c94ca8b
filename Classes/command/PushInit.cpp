#include "command/PushInit.h"

#include "Ext/DataParse.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

void PushInit::handleResponse(Dictionary* message) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginInit);
    auto* params = message ? dynamic_cast<Dictionary*>(message->objectForKey("params")) : nullptr;
    // After a reconnection the re-login's data set is the server's city: applied as at the first
    // login. Any other one after the first (or one that is not a dictionary) is only announced.
    if (HVRGlobalData::shared()->initFinished && (!params || !HVRNetController::shared()->isAwaitingReLoginData()))
        return;
    // A data set that is not a dictionary would make an empty account: it is never applied, and
    // the session starts again.
    if (!params) {
        HVRNetController::shared()->endSession("the \"init\" push has no params dictionary");
        return;
    }
    // One load at a time: a second data set during a load would reset the data mid-way.
    if (HVRCommonUtils::isLoginDataLoading()) return;
    (new DataParse())->parseObject(params);
}
