// The port's daily sign-in calendar against a scripted "signIn.info": its cells and today's flag,
// then today's claim ("signIn.reward") and the same again; then the cargo pop-up with its reward
// due, claimed against a scripted "cargo.reward", and the item's count before and after.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/activity/DailyRwdView.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives two claims through the game's own controllers and dialogs, with each server reply
// scripted before the request that needs it. runSignIn has PortActController open the calendar,
// presses its button and prints the state on both sides of the claim; runCargo follows whether or
// not the calendar opened. Both wait with stepUntil, and a wait that fails ends in a printed line.
// The dialog controller, the port controller and HVRGlobalData are shared, so the dialogs are
// cleared between the steps and the hero's status is put back.
DailyRwdCell* cellOf(DailyRwdView* view, unsigned index) {
    Node* slot = view->getSlot(index);
    // The order of the tests matters: front() on an empty child list is undefined, so the slot and
    // then its children are checked first. A first child of another class also gives null.
    return slot && !slot->getChildren().empty() ? dynamic_cast<DailyRwdCell*>(slot->getChildren().front()) : nullptr;
}

// Cells: "x" claimed (its mark shown), "." open, "-" an empty slot.
void printCalendar(const char* when, DailyRwdView* view, bool verbose) {
    PortActController* port = PortActController::getInstance();
    std::string cells, detail;
    for (unsigned index = 0; index < 7; ++index) {
        DailyRwdCell* cell = cellOf(view, index);
        // The cell of day 7 keeps its mark and its count under index 2, the other days under index
        // 1.
        Sprite* mark = cell ? cell->getHavePic(cell->getDay() == 7 ? 2 : 1) : nullptr;
        HVRLabel* count = cell ? cell->getNumLabel(cell->getDay() == 7 ? 2 : 1) : nullptr;
        cells += !cell ? "-" : mark && mark->isVisible() ? "x" : ".";
        if (count) detail += " " + std::to_string(cell->getDay()) + ":\"" + count->getString() + "\"";
    }
    // The %zu is the size of the controller's reward map, while the cells come from the view's
    // seven slots, so the two can differ.
    std::printf("sign-in %s: %s day %d of %zu, cells %s, today %s, button %s\n", when, view->getDescription().c_str(),
                port->currentDay, port->dailyRwdMap.size(), cells.c_str(), port->isValid ? "claimed" : "open",
                view->getTrainBtn() && view->getTrainBtn()->isEnabled() ? "enabled" : "disabled");
    if (verbose) std::printf("sign-in %s: counts%s\n", when, detail.c_str());
}

// An item without a record counts as 0, so the count before the claim also works for an item not
// held yet.
int heldCount(int itemId) {
    const HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    return tool ? tool->getCNT() : 0;
}

// The cargo's item 200001 x 3 due a second ago; the reply gives it and sets the next cargo an hour on.
void runCargo(DevServer& server, float interval, bool verbose) {
    constexpr int kItem = 200001;
    constexpr int kGiven = 3;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    PortActController* port = PortActController::getInstance();
    const int now = HVRGlobalData::shared()->getTimeStamp();
    port->cargoRewardInfo = "goods," + std::to_string(kItem) + "," + std::to_string(kGiven);
    // One second in the past, in seconds, so the reward is already due when the pop-up is created.
    port->cargoRewardTime = now - 1;
    // Read before the reply is scripted, because the reply carries the new total as well as the
    // gain: with 5 held it says count "8" and rewardAdd "3".
    const int before = heldCount(kItem);
    // The reply's rewardTime is in milliseconds; the LL makes the product 64-bit, as a present-day
    // time in seconds times 1000 does not fit an int.
    server.setReply("cargo.reward",
                    {{"cargo", {{"rewardTime", std::to_string((now + 3600) * 1000LL)}, {"rewardInfo", "goods,200001,1"}}},
                     {"reward", {{"goods", json::array({{{"itemId", std::to_string(kItem)},
                                                         {"count", std::to_string(before + kGiven)},
                                                         {"rewardAdd", std::to_string(kGiven)}}})}}}});
    HVRSafeObject<HVRTimeRwdDlg> cargo(HVRTimeRwdDlg::create());
    if (!cargo) {
        std::printf("cargo: the pop-up was not opened\n");
        return;
    }
    dialogs->addDialog(cargo.get(), false, true);
    const bool due = cargo->getOkButton() && cargo->getOkButton()->isEnabled();
    if (verbose)
        std::printf("cargo: %s, %s, claim %s\n", cargo->getNameLabel() ? cargo->getNameLabel()->getString().c_str() : "",
                    cargo->getLimitTimeLabel() ? cargo->getLimitTimeLabel()->getString().c_str() : "",
                    due ? "enabled" : "disabled");
    // The handler is called directly, not through a touch, so a disabled button does not stop the
    // call; "due" only goes into the verbose line.
    cargo->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The claim counts as answered once the pop-up is no longer the current dialog. On a timeout
    // it stays up, and the caller's removeAllDialog clears it.
    if (!stepUntil(interval, [dialogs, &cargo] { return dialogs->getCurrentDialog() != cargo.get(); })) {
        std::printf("cargo: the claim was not answered\n");
        return;
    }
    std::printf("cargo: item %d x%d claimed, held %d -> %d, next cargo in %d s\n", kItem, kGiven, before,
                heldCount(kItem), port->cargoRewardTime - HVRGlobalData::shared()->getTimeStamp());
}

}  // namespace

void runSignIn(DevServer& server, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // A calendar left open from earlier would satisfy the wait for the new one at once.
    dialogs->removeAllDialog();
    // Seven days of the same item, with the day's number as its amount: day 3 gives "num" "3".
    json days = json::array();
    for (int day = 1; day <= 7; ++day)
        days.push_back({{"day", std::to_string(day)},
                        {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", std::to_string(day)}}}}})}});
    server.setReply("signIn.info", {{"currentDay", "2"}, {"isValid", "0"}, {"isVipValid", "0"}, {"loginReward", days}});
    // With the port's hero unlocked the controller opens the daily dress; the hero is put back after.
    auto& heroes = HVRGlobalData::shared()->heroes;
    const auto held = heroes.find("300001");
    // The status is copied before the next line overwrites it; -1 records that the hero had no
    // entry.
    const int status = held == heroes.end() ? -1 : held->second.getHeroStatus();
    heroes["300001"].setHeroStatus(2);
    PortActController* port = PortActController::getInstance();
    port->startGetDailyRwdData();
    if (stepUntil(interval, [dialogs] { return dynamic_cast<DailyRwdView*>(dialogs->getCurrentDialog()) != nullptr; })) {
        // Holds the view for the claim and for both printouts.
        HVRSafeObject<DailyRwdView> view(dynamic_cast<DailyRwdView*>(dialogs->getCurrentDialog()));
        printCalendar("before", view.get(), verbose);
        server.setReply("signIn.reward", {{"day", "3"}, {"reward", json::array({{{"type", "5"}, {"total", "1010"}}})}});
        view->onTrainBtnClick();
        // Both must hold: the controller's flag has turned and the view's wait overlay is gone.
        // The "after" line is printed even on a timeout and then shows the unclaimed state.
        if (!stepUntil(interval, [&view, port] { return port->isValid != 0 && view->getWaitView() == nullptr; }))
            std::printf("sign-in: the claim was not answered\n");
        printCalendar("after", view.get(), verbose);
    } else {
        std::printf("sign-in: the calendar was not opened\n");
    }
    dialogs->removeAllDialog();
    // operator[] above created an entry if there was none, so that one is erased; otherwise the
    // old status is written back.
    if (status < 0) heroes.erase("300001");
    else heroes["300001"].setHeroStatus(status);
    runCargo(server, interval, verbose);
    dialogs->removeAllDialog();
}
