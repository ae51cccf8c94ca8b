// The main job's troops overview: opened in the city against the development server's scripted
// "al.ref.list", every section open; one line with each section's title, count and open height.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/building/HVRTroopsDlg.h"

using namespace engine;

// Scripts one ally's reinforcement, opens the overview with its sections forced open and builds a
// single line from the dialog's own texts and heights. The open flags are static in HVRTroopsDlg
// and outlive the dialog, so they are saved first and written back after it has closed. The reply
// must be set before the dialog is shown, as the wait relies on it.
void printTroopsOverview(DevServer& server, float interval) {
    nlohmann::json soldiers = nlohmann::json::array();
    // Types 107000 to 107002 with 40 each make the 120 that "forces" and "totalTroops" state;
    // change them together.
    for (int i = 0; i < 3; ++i) soldiers.push_back({{"armyId", "10700" + std::to_string(i)}, {"count", "40"}});
    server.setReply("al.ref.list",
                    {{"forces", "120"},
                     {"list", nlohmann::json::array({{{"uuid", "ref-run-1"}, {"name", "Ally"}, {"totalTroops", "120"},
                                                      {"soldiers", soldiers}}})}});
    bool wasOpen[HVRTroopCounts::kSections];
    for (int s = 0; s < HVRTroopCounts::kSections; ++s) {
        wasOpen[s] = HVRTroopsDlg::isSectionOpen(s);
        HVRTroopsDlg::setSectionOpen(s, true);
    }
    HVRTroopsDlg* dialog = HVRTroopsDlg::create(0);
    if (!dialog) {
        std::printf("troops: the overview did not open\n");
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(dialog, true, false, false);
    Director* director = Director::getInstance();
    HVRGameController* game = HVRGameController::getInstance();
    // The reply is taken as in once the game's wait view is gone; if it is still there afterwards,
    // the line is marked "no reply".
    stepUntil(interval, [game] { return !game->getWaitView(); });
    std::string line = game->getWaitView() ? "troops (no reply):" : "troops:";
    for (int s = 0; s < HVRTroopCounts::kSections; ++s) {
        const std::string key = std::to_string(HVRTroopsDlg::titleKeyOf(s));
        std::string title = HVRRecordHelpers::text(key);
        // A title without a text shows its key in brackets, so the section can still be told
        // apart.
        if (title.empty()) title = "[" + key + "]";
        line += (s ? "; " : " ") + title + " " + dialog->countTextOf(s) + " (" +
                std::to_string(static_cast<int>(dialog->sectionHeight(s))) + ")";
    }
    std::printf("%s\n", line.c_str());
    dialog->closeSelf();
    // A few frames let the dialog finish closing before the flags change under it.
    for (int i = 0; i < 5; ++i) director->mainLoop(interval);
    for (int s = 0; s < HVRTroopCounts::kSections; ++s) HVRTroopsDlg::setSectionOpen(s, wasOpen[s]);
}
