// The titan game of scene 14 against a scripted "get.hung": entered from the city, a few taps and a
// second of play, and the scroll shop opened from its button; one line with the level, the wave's
// hit points, the kills, the scrolls, the light balls and the shop's goods; then left with the back
// button, one line with the "change.hung" the server received.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/Titan/HVRTitanScene.h"
#include "view/dialog/HVRTitanScrollDlg.h"

using namespace engine;
using nlohmann::json;

void runTitan(DevServer& server, float interval) {
    server.setReply("get.hung", {{"currHungLevel", "1"}, {"hungLevel", "1"}, {"itemNum", "12"}, {"supplyNum", "1200"},
                                 {"remainKillNum", "300"}, {"currSupplyNum", "0"}, {"currItemNum", "0"},
                                 {"skills", json::array()}, {"buffs", json::array()}});
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
    HVRTitanScene* scene = nullptr;
    stepUntil(interval, [&] {
        if (scenes->getCurrentSceneId() == HVRSceneController::kTitanSceneId)
            scene = dynamic_cast<HVRTitanScene*>(scenes->getCurrentLayerByLevel(0));
        return scene && scene->isStarted();
    });
    if (!scene || !scene->isStarted()) {
        std::printf("titan: scene 14 not started (\"get.hung\" unanswered)\n");
        return;
    }
    // Taps on the middle of the play field, then a second of the hero's damage.
    GLView* view = Director::getInstance()->getOpenGLView();
    const Size window = view->getDesignResolutionSize();
    for (int i = 0; i < 5; ++i) {
        view->tap(Vec2(window.width / 2, window.height * 0.6f));
        stepFrames(interval, 1);
    }
    stepFrames(interval, static_cast<int>(1.0f / interval));
    HVRTitanController* titan = HVRTitanController::getInstance();
    // The counts before the shop, whose opening reports (and so clears) the kills.
    const int level = titan->getCurrentLevel(), levels = titan->getLevelCount(), kills = titan->getEnmeyKilled();
    const double waveHP = titan->getWaveHP(), waveFullHP = titan->getWaveFullHP();
    // A wave the hero has just beaten waits kWavePause seconds for the next.
    const char* wavePause = titan->isWaveCleared() ? " (beaten, the next one after the pause)" : "";
    const double scrolls = titan->getScrollNum(), lightBalls = titan->getLightBallNum();
    // The shop: its goods listed once "open.exchange.hung" has answered, then closed again.
    scene->onScrollBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* shop = dynamic_cast<HVRTitanScrollDlg*>(dialogs->getCurrentDialog());
    if (shop) stepUntil(interval, [shop] { return shop->getTable() != nullptr; });
    const long goods = shop && shop->getTable() ? static_cast<long>(shop->numberOfCellsInTableView(shop->getTable())) : -1;
    if (shop) dialogs->removeDialog(shop, false);
    stepFrames(interval, 3);
    std::printf("titan (scene 14, \"get.hung\"): level %d of %d, wave hit points %.0f of %.0f%s, %d kills, %.0f scrolls, "
                "%.0f light balls; the shop lists %ld goods; ",
                level, levels, waveHP, waveFullHP, wavePause, kills, scrolls, lightBalls, goods);

    const size_t before = server.received().size();
    scene->OnBackBtnClick();
    json report;
    stepUntil(interval, [&] {
        const std::vector<json> received = server.received();
        for (size_t k = before; k < received.size(); ++k) {
            const json& frame = received[k];
            if (frame.value("cmd", "") != "change.hung" || !frame.contains("params")) continue;
            json params = frame["params"];
            if (params.value("status", 0) != 3) continue;
            params.erase("cmdBaseTime");
            report = params;
        }
        return !report.is_null();
    });
    stepFrames(interval, static_cast<int>(0.5f / interval));
    if (report.is_null()) {
        std::printf("left: no status-3 \"change.hung\" received\n");
        return;
    }
    std::printf("left for scene %d: the server received \"change.hung\" %s\n", scenes->getCurrentSceneId(),
                report.dump().c_str());
}
