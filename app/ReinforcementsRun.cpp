// The main job's reinforcements counter: the embassy's reinforcement list opened against the
// development server's "al.ref.list"; its counter text, for the war list's line.

#include <string>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"

using namespace engine;

std::string reinforcementsCounterText(DevServer&, float interval) {
    HVRReinforceDetailDlg* dialog = HVRReinforceDetailDlg::create();
    if (!dialog) return "reinforcements: no list";
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(dialog, true, false, false);
    Director* director = Director::getInstance();
    stepUntil(interval, netIdle);
    director->mainLoop(interval);
    const std::string counter = dialog->getNumText() ? dialog->getNumText()->getString() : std::string("?");
    dialog->closeSelf();
    for (int i = 0; i < 5; ++i) director->mainLoop(interval);
    return "reinforcements " + counter;
}
