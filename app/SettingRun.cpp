// The main job's settings: the settings menu opened as the main screen opens it and its entries
// printed (index and title), then push kind 2 switched off in the push settings against the
// development server's "parse.push.set", with the kinds the run gives the game data as the login
// data would.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"

using namespace engine;

namespace {

// The login data's push kinds: the queue notices, attacks and the events, all on.
void givePushKinds() {
    auto* list = Array::create();
    for (int type : {1, 2, 5}) {
        auto* entry = Dictionary::create();
        entry->setObject(String::create(std::to_string(type)), "type");
        entry->setObject(String::create("1"), "status");
        entry->setObject(String::create("1"), "audio");
        list->addObject(entry);
    }
    auto* loginData = Dictionary::create();
    loginData->setObject(list, "pushSetting");
    HVRCommonUtils::initPushSetting(loginData);
}

}  // namespace

void runSettings(DevServer& server, float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    Director* director = Director::getInstance();
    HVRSettingDlg* menu = HVRSettingDlg::create();
    if (!menu || dialogs->addDialogInView(menu, true) < 0) {
        std::printf("settings: menu not opened\n");
        return;
    }
    director->mainLoop(interval);
    std::string entries;
    for (unsigned index : menu->getEntries()) {
        const std::string title = HVRSettingDlg::titleOf(index);
        entries += (entries.empty() ? "" : ", ") + std::to_string(index) + " " + (title.empty() ? "(no text)" : title);
    }
    std::printf("settings: menu of %zu entries in %zd rows: %s\n", menu->getEntries().size(),
                menu->numberOfCellsInTableView(menu->getTable()), entries.c_str());
    dialogs->removeAllDialog();
    director->mainLoop(interval);

    givePushKinds();
    HVRPushSettingDlg* pushes = HVRPushSettingDlg::create();
    if (!pushes || dialogs->addDialogInView(pushes, true) < 0) {
        std::printf("settings: push settings not opened\n");
        return;
    }
    director->mainLoop(interval);
    const bool before = HVRCommonUtils::isPushNotify(2);
    const size_t sent = framesOf(server, "parse.push.set");
    if (HVRPushCell* cell = HVRPushCell::create(2)) cell->flip();
    const bool answeredInTime =
        stepUntil(interval, [&] { return framesOf(server, "parse.push.set") > sent && answered("parse.push.set"); });
    std::printf("settings: push kinds %zu, kind 2 switched off (%s, \"parse.push.set\" %s): isPushNotify(2) %s -> %s\n",
                pushes->getKinds().size(), answeredInTime ? "answered" : "no answer",
                lastParams(server, "parse.push.set").dump().c_str(), before ? "true" : "false",
                HVRCommonUtils::isPushNotify(2) ? "true" : "false");
    dialogs->removeAllDialog();
    director->mainLoop(interval);
}
