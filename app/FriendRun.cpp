// The friends and the friends' gold mine: a scripted "hvr.friend.get" (two friends, one
// applicant) opens the friend list, whose rows print in their order with the mine's phase; then
// the mine is started with the free friends ("hvr.friend.work") and its workers and progress print.

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/goldmine/HVRGoldMineDlg.h"
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Idle is tested first, so the question about the reward is put only to a mine that has been
// started.
const char* phaseOf(const HVRGoldMineController* mine) {
    if (mine->isIdle()) return "idle";
    return mine->canGetReward() ? "reward ready" : "working";
}

// A row as the list shows it: name, level and on-line state.
std::string rowText(HVRFriendCell* cell) {
    // The table can return no cell for a row, and "?" then holds its place in the printed order. A
    // missing label gives empty text instead, and the spaces between the three parts stay.
    if (!cell) return "?";
    auto text = [](HVRLabel* label) { return label ? label->getString() : std::string(); };
    return text(cell->getNameLabel()) + " " + text(cell->getLevelLabel()) + " " + text(cell->getOnlineLabel()) +
           (cell->getAcceptButton() && cell->getAcceptButton()->isVisible() ? " (applies)" : "");
}

}  // namespace

// Works in two halves: the list is opened and its rows copied to text, then the dialogs are closed
// and the mine is started with the friends that are free. Each half scripts its reply before the
// call that needs it and waits until the reply has arrived and the network is idle. The first
// half's phase is saved as text, because the final line prints it beside the phase after the
// start.
void runFriends(DevServer& server, float interval, bool verbose) {
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    // The destructor puts both switches back on every return path, including the early ones. It
    // fetches the controller anew instead of using the pointer above, because it runs after
    // purgeData at the end of the function, when the old pointer may no longer be valid.
    struct Switches {
        bool friends, goldMine;
        ~Switches() {
            HVRGoldMineController* after = HVRGoldMineController::getInstance();
            after->friendSwitch = friends;
            after->goldMineSwitch = goldMine;
        }
    } restore{mine->friendSwitch, mine->goldMineSwitch};  // on for the run only
    // Both switches go on before the list is created, so the dialog and the mine see the features
    // as enabled from the start.
    mine->friendSwitch = mine->goldMineSwitch = true;
    // The time stamp counts seconds while the scripted times are in milliseconds, hence the factor
    // 1000. Bob's time lies 7300 seconds back, which is 2 hours and 100 seconds.
    const long long now = HVRGlobalData::shared()->getTimeStamp();
    server.setReply("hvr.friend.get",
                    {{"callbackts", "0"},
                     {"contactList",
                      json::array({{{"uid", "f-bob"}, {"name", "Bob"}, {"stat", "1"}, {"state", "2"}, {"online", "0"},
                                    {"offLineTime", std::to_string((now - 7300) * 1000)}, {"mainBuildingLevel", "15"},
                                    {"serverId", "7"}},
                                   {{"uid", "f-ann"}, {"name", "Ann"}, {"stat", "1"}, {"state", "2"}, {"online", "1"},
                                    {"mainBuildingLevel", "20"}, {"serverId", "7"}, {"allianceId", "a1"}, {"abbr", "NRW"}},
                                   {{"uid", "a-cid"}, {"name", "Cid"}, {"stat", "3"}, {"online", "1"},
                                    {"mainBuildingLevel", "9"}, {"serverId", "8"}}})}});
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRGoldMineFriendListDlg* list = HVRGoldMineFriendListDlg::create();
    if (!list) {
        std::printf("friends: the friend list was not opened\n");
        return;
    }
    // This reference keeps the list alive past removeAllDialog, since the last printf still asks
    // it for its uids.
    HVRSafeObject<HVRGoldMineFriendListDlg> keep(list);
    dialogs->addDialogInView(list, true, false);
    if (!stepUntil(interval, [] { return answered("hvr.friend.get") && netIdle(); })) {
        std::printf("friends: \"hvr.friend.get\" not answered\n");
        return;
    }
    std::string rows;
    // Rows follow the order of the list's uids, not that of the reply, so the printed line shows
    // the sorting the dialog applied.
    for (size_t i = 0; i < list->getUids().size(); ++i) {
        HVRFriendCell* cell = dynamic_cast<HVRFriendCell*>(list->getList()->cellAtIndex(static_cast<ssize_t>(i)));
        const std::string row = rowText(cell);
        rows += (rows.empty() ? "" : "; ") + row;
        if (verbose) std::printf("friends: row %zu %s\n", i + 1, row.c_str());
    }
    const std::string phase = phaseOf(mine);
    dialogs->removeAllDialog();

    int taken = 0;
    const std::string uids = HVRGoldMineDlg::freeFriendUids(taken);
    // Frames have passed since the first time stamp, so the start is taken again. The second
    // scripted time is 3600 seconds after it, which leaves a mine that has just begun: progress
    // close to 0 and nearly an hour left.
    const long long start = HVRGlobalData::shared()->getTimeStamp();
    server.setReply("hvr.friend.work", {{"goldmine", {{"rw", "0"}, {"st", std::to_string(start * 1000)},
                                                      {"ft", std::to_string((start + 3600) * 1000)}, {"hn", "0"}}},
                                        {"uids", json::array({"f-ann", "f-bob"})}});
    mine->startWork(uids);
    if (!stepUntil(interval, [] { return answered("hvr.friend.work") && netIdle(); })) {
        std::printf("friends: \"hvr.friend.work\" not answered\n");
        return;
    }
    // The workers are read back from the controller, so they show what it took from the reply and
    // not what was sent.
    std::string workers;
    for (const std::string& uid : mine->getWorkers()) workers += (workers.empty() ? "" : ", ") + uid;
    std::printf("friends: %zu rows (%s), mine %s; \"hvr.friend.work\" with %s: mine %s, workers %s, progress %.2f, %d s left\n",
                list->getUids().size(), rows.c_str(), phase.c_str(), json{{"uids", uids}}.dump().c_str(),
                phaseOf(mine), workers.c_str(), mine->getProgress(), mine->getLeftTime());
    // The switches are restored after this, when the function's locals are destroyed, and so apply
    // to whichever controller instance exists then.
    HVRGoldMineController::purgeData();  // the later runs meet the login's state
}
