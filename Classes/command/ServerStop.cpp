#include "command/ServerStop.h"

#include "Ext/HVRCommonUtils.h"
#include "command/PushUserOff.h"
#include "view/dialog/HVRYesNoDlg.h"

void ServerStop::handleResponse(engine::Dictionary* message) {
    if (!message) return;
    engine::Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    if (params->valueForKey("t")->intValue() != 1) return;
    showQuitNotice("E100069", HVRYesNoDlg::kConfirmKey);
}
