// The city defence view opened on the login set's wall: one line with the defence it shows.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/HVRCityDefenseDlg.h"

using namespace engine;

void printCityDefence(float interval) {
    HVRCityDefenseDlg* view = HVRCityDefenseDlg::create(400000000);
    if (!view) {
        std::printf("city defence: not opened\n");
        return;
    }
    // Held here: in the new-player guide the view closes itself.
    view->retain();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(view, true, false, false);
    Director::getInstance()->mainLoop(interval);
    const std::string state = view->getDefMsgLabel() ? view->getDefMsgLabel()->getString() : std::string();
    std::printf("city defence: %d of %d%s%s\n", view->getCurrentDefence(), HVRCityDefenseDlg::maximumDefence(),
                state.empty() ? "" : ", ", state.c_str());
    if (view->getParent()) dialogs->goBackDialog(view);
    for (int i = 0; i < static_cast<int>(0.5f / interval); ++i) Director::getInstance()->mainLoop(interval);
    view->release();
}
