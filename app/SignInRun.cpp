// The port's daily sign-in calendar against a scripted "signIn.info": the dress the controller
// picks, its cells and today's flag, then today's claim ("signIn.reward") and the same again.

#include <cstdio>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRHeroInfo.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/activity/DailyRwdView.h"

using namespace engine;
using nlohmann::json;

namespace {

// "x" for a claimed cell, "." for an open one, "-" for an empty slot.
std::string cellsOf(DailyRwdView* view) {
    std::string cells;
    for (unsigned index = 0; index < 7; ++index) {
        Node* slot = view->getSlot(index);
        auto* cell = slot && !slot->getChildren().empty() ? dynamic_cast<DailyRwdCell*>(slot->getChildren().front()) : nullptr;
        Sprite* mark = cell ? cell->getHavePic(cell->getDay() == 7 ? 2 : 1) : nullptr;
        cells += !cell ? "-" : cell->isClaimed() || (mark && mark->isVisible()) ? "x" : ".";
    }
    return cells;
}

void printCalendar(const char* when, DailyRwdView* view, bool verbose) {
    PortActController* port = PortActController::getInstance();
    ControlButton* button = view->getTrainBtn();
    std::printf("sign-in %s: %s day %d of %zu, cells %s, today %s, button %s\n", when, view->getDescription().c_str(),
                port->currentDay, port->dailyRwdMap.size(), cellsOf(view).c_str(), port->isValid ? "claimed" : "open",
                button && button->isEnabled() ? "enabled" : "disabled");
    if (!verbose) return;
    for (unsigned index = 0; index < 7; ++index) {
        Node* slot = view->getSlot(index);
        auto* cell = slot && !slot->getChildren().empty() ? dynamic_cast<DailyRwdCell*>(slot->getChildren().front()) : nullptr;
        if (!cell) continue;
        const int dress = cell->getDay() == 7 ? 2 : 1;
        std::printf("sign-in   day %d: count \"%s\", mark %s\n", cell->getDay(),
                    cell->getNumLabel(dress) ? cell->getNumLabel(dress)->getString().c_str() : "",
                    cell->getHavePic(dress) && cell->getHavePic(dress)->isVisible() ? "shown" : "hidden");
    }
}

}  // namespace

void runSignIn(DevServer& server, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    json days = json::array();
    for (int day = 1; day <= 7; ++day)
        days.push_back({{"day", std::to_string(day)},
                        {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", std::to_string(day)}}}}})}});
    server.setReply("signIn.info", {{"currentDay", "2"}, {"isValid", "0"}, {"isVipValid", "0"}, {"loginReward", days}});
    // With the port's hero unlocked the controller picks the daily dress; the hero is put back after.
    auto& heroes = HVRGlobalData::shared()->heroes;
    const bool hadHero = heroes.count("300001") != 0;
    const HVRHeroInfo hero = hadHero ? heroes["300001"] : HVRHeroInfo();
    heroes["300001"].setHeroStatus(2);
    struct HeroBack {
        std::map<std::string, HVRHeroInfo>& heroes;
        bool had;
        HVRHeroInfo hero;
        ~HeroBack() {
            if (had) heroes["300001"] = hero;
            else heroes.erase("300001");
        }
    } back{heroes, hadHero, hero};
    PortActController* port = PortActController::getInstance();
    port->dailyRwdMap.clear();
    port->startGetDailyRwdData();
    if (!stepUntil(interval, [dialogs] { return dynamic_cast<DailyRwdView*>(dialogs->getCurrentDialog()) != nullptr; })) {
        std::printf("sign-in: the calendar was not opened\n");
        return;
    }
    HVRSafeObject<DailyRwdView> view(dynamic_cast<DailyRwdView*>(dialogs->getCurrentDialog()));
    printCalendar("before", view.get(), verbose);

    server.setReply("signIn.reward", {{"day", "3"}, {"reward", json::array({{{"type", "5"}, {"total", "1010"}}})}});
    view->onTrainBtnClick();
    if (!stepUntil(interval, [&view, port] { return port->isValid != 0 && view->getWaitView() == nullptr; }))
        std::printf("sign-in: the claim was not answered\n");
    printCalendar("after", view.get(), verbose);
    dialogs->removeAllDialog();
}
