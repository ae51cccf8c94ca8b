#include "command/PushInit.h"

#include "Ext/DataParse.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRGlobalData.h"

using namespace engine;

void PushInit::handleResponse(Dictionary* message) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginInit);
    Dictionary* params = HVRCommonUtils::castDict(message ? message->objectForKey("params") : nullptr);
    if (HVRGlobalData::shared()->initDone) return;
    // One load at a time: a second data set during a load would reset the data mid-way.
    if (HVRCommonUtils::isLoginDataLoading()) return;
    (new DataParse())->parseObject(params);
}
