#include "command/PushUserOff.h"

#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNotices.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr const char* kConfirmKey = "confirm";  ///< the usual OK title
}  // namespace

void showQuitNotice(const std::string& textKey, const std::string& buttonKey) {
    // The dialog controller attaches the screen's notices when it is made; headless there are none.
    HVRDialogController::getInstance();
    HVRNotices* notices = HVRNotices::current();
    if (!notices) return;
    CallFunc* quit = CallFunc::create([] { HVRGameController::getInstance()->quitGame(nullptr); });
    Node* notice = notices->showVariableTitle(HVRRecordHelpers::text(textKey), quit, HVRRecordHelpers::text(buttonKey),
                                              true, 0, false);
    if (notice) notice->setTag(HVRNotices::kNetworkNoticeTag);
}

void PushUserOff::handleResponse(Dictionary* message) {
    if (!message) return;
    Director::getInstance()->pause();
    showQuitNotice("E100083", kConfirmKey);
}
