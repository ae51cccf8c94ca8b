// The helicopter's explore list against a scripted "get.airplaneSearch": the list opened as the
// helicopter opens it, then one line with each mission's crew and state.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/BuildingCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;

// Opens the list the way a player's request does and prints what its rows hold. The scripted reply
// has to be in place before the request goes out, because the dialog is created only in the
// request's success callback, some frames later. Until then there is nothing to read, so the
// function steps frames until the dialog is the current one.
void printExploreList(DevServer& server, float interval) {
    server.setReply("get.airplaneSearch",
                    {{"refreshTimeRemained", "1800"}, {"refresh_interval", "3600"}, {"refreshPrice", "20"},
                     {"heroHaved", "2001,2002"},
                     {"task", {{"taskArray", {{{"taskId", "700001"}, {"state", "1"}}, {{"taskId", "700002"}, {"state", "0"}},
                                              {{"taskId", "700003"}, {"state", "0"}}}}}}});
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* request = new ExploreQuestCommand("", 0, 0);
    request->setSuccessCallback(CallFuncO::create([dialogs](Ref*) {
        dialogs->addDialogInView(HVRExploreQuestDlg::create(), true, false, false);
    }, nullptr));
    request->sendAndRelease();
    Director* director = Director::getInstance();
    HVRExploreQuestDlg* dialog = nullptr;
    // The result is the captured pointer, not the return value. The cast gives null while no
    // dialog, or one of another type, is current, so stepping goes on until the list is on top or
    // the wait ends.
    stepUntil(interval, [&] {
        dialog = dynamic_cast<HVRExploreQuestDlg*>(dialogs->getCurrentDialog());
        return dialog != nullptr;
    });
    if (!dialog) {
        std::printf("explore list: not opened\n");
        return;
    }
    Array* tasks = HVRExploreTaskController::getInstance()->getTaskItems();
    std::string line;
    for (size_t i = 0; i < tasks->count(); ++i) {
        // The table may have no cell for a row, for instance one scrolled out of view. Such a row
        // is built below from the same task dictionary, so the line does not depend on how many
        // rows fit.
        auto* row = dynamic_cast<ExploreCell*>(dialog->getTable()->cellAtIndex(static_cast<ssize_t>(i)));
        if (!row)
            row = ExploreCell::create(static_cast<Dictionary*>(tasks->objectAtIndex(i)),
                                      HVRRescuePictures::group("rescue_mission"), static_cast<int>(i));
        if (!row) continue;
        const std::string state = HVRDictReader::getString(static_cast<Dictionary*>(tasks->objectAtIndex(i)), "state");
        char part[200];
        std::snprintf(part, sizeof part, "%s%s crew of %zu %s", line.empty() ? "" : "; ", row->getQuestID().c_str(),
                      row->getHeroNode() ? row->getHeroNode()->getChildrenCount() : 0,
                      state == "1" ? "finished, reward to claim"
                                   : (row->canStart() ? "ready to start" : "waiting for its crew"));
        line += part;
        // Only a mission in state "0" gets its time appended, as text in brackets. A finished one,
        // like the scripted 700001, shows none.
        if (state == "0" && row->getTimeLabel()) line += " (" + row->getTimeLabel()->getString() + ")";
    }
    std::printf("explore list: %s\n", line.empty() ? "no missions" : line.c_str());
    dialogs->removeAllDialog();
    // Thirty more frames let work that the removal leaves for later frames run before the function
    // returns.
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
}
