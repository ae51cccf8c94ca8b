#include "command/PushUserOff.h"

#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

void showQuitNotice(const std::string& textKey, const std::string& buttonKey) {
    CallFunc* quit = CallFunc::create([] { HVRGameController::getInstance()->quitGame(nullptr); });
    HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::text(textKey), quit, HVRRecordHelpers::text(buttonKey), true, 0,
                                   false);
}

void PushUserOff::handleResponse(Dictionary* message) {
    if (!message) return;
    Director::getInstance()->pause();
    showQuitNotice("E100083", HVRYesNoDlg::kConfirmKey);
}
