#include "command/PushUserOff.h"

#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

void PushUserOff::handleResponse(Dictionary* message) {
    if (!message) return;
    Director::getInstance()->pause();
    CallFunc* quit = CallFunc::create([] { HVRGameController::getInstance()->quitGame(nullptr); });
    HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::text("E100083"), quit,
                                   HVRRecordHelpers::text(HVRYesNoDlg::kConfirmKey), true, 0, false);
}
