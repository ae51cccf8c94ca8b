// The tutorial's scripted fights: the cargo battle over the city from its timeline
// ("local/cargo_battle.xml"), then the tutorial world of scene 13: the enemy castle tapped, its
// pop-up's march button, the rescue march out and home. One line: the battle's units, operations
// and end calls, then the guide codes the world posted and the "init.troops" the server received;
// with --verbose the battle second by second.

#include <cstdio>
#include <string>
#include <vector>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRFakeWorld.h"
#include "view/world/HVRFakeRescueMarch.h"

using namespace engine;

namespace {

// The guide codes posted while it lives.
class GuideCodes : public Ref {
public:
    GuideCodes() {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &GuideCodes::onCode, notice::kGuideIndexChange);
    }
    ~GuideCodes() override { HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGuideIndexChange); }
    void onCode(Ref* object) {
        if (auto* code = dynamic_cast<String*>(object)) codes += (codes.empty() ? "" : ", ") + code->getString();
    }
    std::string codes;
};

std::string listOf(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text.empty() ? "none" : text;
}

}  // namespace

void runTutorialBattles(DevServer& server, float interval, bool verbose) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    HVRBuildingScene* city = scenes->getBuildingScene();
    if (!city) {
        std::printf("tutorial battles: no city\n");
        return;
    }
    // The cargo battle, skippable, as the cargo ship's bubble starts it.
    city->showCargoBattle(false, true);
    HVRSafeObject<HVRCargoLayer> cargo = dynamic_cast<HVRCargoLayer*>(city->getBattleHolder()->getChildByTag(HVRCargoLayer::kTag));
    if (!cargo) {
        std::printf("tutorial battles: the cargo battle did not start\n");
        return;
    }
    const int perSecond = static_cast<int>(1 / interval + 0.5f);
    size_t mostUnits = 0;
    float finishedAt = -1, overAt = -1;
    for (int i = 0; i < 12 * perSecond && overAt < 0; ++i) {
        stepFrames(interval, 1);
        mostUnits = std::max(mostUnits, static_cast<size_t>(cargo->getUnits()->count()));
        if (finishedAt < 0 && cargo->isFinished()) finishedAt = cargo->getTickCount() / 10.0f;
        if (!cargo->getParent()) overAt = cargo->getTickCount() / 10.0f;
        if (verbose && (i + 1) % perSecond == 0)
            std::printf("  cargo battle %d s: tick %d, %zu units, operations %s\n", (i + 1) / perSecond,
                        cargo->getTickCount(), static_cast<size_t>(cargo->getUnits()->count()), listOf(cargo->getOperationsRun()).c_str());
    }
    std::printf("tutorial battles: cargo battle %zu units, operations %s, finish at %.1f s, over at %.1f s (city %s); ",
                mostUnits, listOf(cargo->getOperationsRun()).c_str(), finishedAt, overAt,
                city->getIsInCargoBattle() ? "still in it" : "back");
    std::fflush(stdout);

    // The tutorial world.
    GuideCodes* codes = new GuideCodes();
    scenes->gotoScene(HVRSceneController::kTutorialWorldSceneId, false, true, -1);
    for (int i = 0; i < 10 * perSecond && scenes->getCurrentSceneId() != HVRSceneController::kTutorialWorldSceneId; ++i)
        stepFrames(interval, 1);
    HVRFakeWorld* world = HVRFakeWorld::getInstance();
    world->enemyCastleTouched(HVRFakeWorld::kEnemyCastleAt);
    if (Node* button = world->getGuideMarchNode(); button && button->getParent()) {
        Touch touch;
        touch.setTouchInfo(0, button->getParent()->convertToWorldSpace(button->getPosition()), true);
        world->onTouchEnded(&touch, nullptr);
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const bool marchDialog = dialogs->getCurrentDialog() != nullptr;
    if (HVRBaseDialog* dialog = dialogs->getCurrentDialog()) dialogs->removeDialog(dialog, false);
    const size_t before = server.received().size();
    world->createRescueMarch();  // the march dialog's button during the tutorial
    for (int i = 0; i < 13 * perSecond && world->getRescueMarch(); ++i) {
        stepFrames(interval, 1);
        if (verbose && (i + 1) % perSecond == 0 && world->getRescueMarch()) {
            const Vec2 at = world->getRescueMarch()->getPosition();
            std::printf("  rescue march %d s: (%.0f, %.0f)\n", (i + 1) / perSecond, at.x, at.y);
        }
    }
    // The server has the march's "init.troops" once it has answered.
    stepUntil(interval, [] { return answered("init.troops"); });
    int initTroops = 0;
    const auto received = server.received();
    for (size_t k = before; k < received.size(); ++k) initTroops += received[k].value("cmd", std::string()) == "init.troops";
    std::printf("scene 13: guide codes %s, march dialog %s, \"init.troops\" sent %d\n",
                codes->codes.empty() ? "none" : codes->codes.c_str(), marchDialog ? "opened" : "not opened", initTroops);
    codes->release();
    scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    for (int i = 0; i < 10 * perSecond && scenes->getCurrentSceneId() != HVRSceneController::kCitySceneId; ++i)
        stepFrames(interval, 1);
}
