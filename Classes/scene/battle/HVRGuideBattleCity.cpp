#include "scene/battle/HVRGuideBattleCity.h"

#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRViewport.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuildingScene.h"

namespace {

std::vector<std::string>& callLog() {
    static std::vector<std::string> log;
    return log;
}

HVRBuildingScene* city(const char* call) {
    callLog().emplace_back(call);
    return HVRSceneController::getInstance()->getBuildingScene();
}

}  // namespace

void HVRGuideBattleCity::onMoveToPos(float x, float y, float duration, float scale) {
    if (HVRBuildingScene* scene = city("onMoveToPos")) scene->onMoveToPos(x, y, 2, duration, scale, true, true);
}

void HVRGuideBattleCity::moveToPosQ(float x, float y, float duration, float scale) {
    if (HVRBuildingScene* scene = city("moveToPosQ")) scene->moveToPosQ(x, y, 2, duration, scale, true, true);
}

void HVRGuideBattleCity::onFristBattleFinish() { city("onFristBattleFinish"); }

void HVRGuideBattleCity::onFristBattleOver() {
    HVRBuildingScene* scene = city("onFristBattleOver");
    if (!scene) return;
    scene->setIsInStartFight(false);
    HVRGuideController::share()->setGuide("14010100");
    setDragLock(false);
}

void HVRGuideBattleCity::onFirstBattleGuide(const std::string& step) {
    HVRBuildingScene* scene = city("onFirstBattleGuide");
    if (!scene) return;
    HVRGuideController::share()->setGuide(step);
    scene->setIsInStartFightGuide(true);
}

void HVRGuideBattleCity::showBlinkRed(float) { city("showBlinkRed"); }

void HVRGuideBattleCity::shake() { city("shake"); }

void HVRGuideBattleCity::setDragLock(bool locked) {
    HVRGlobalData::shared()->cityDragLock = locked;
    if (HVRBuildingScene* scene = HVRSceneController::getInstance()->getBuildingScene())
        if (HVRViewport* camera = scene->getCamera()) camera->setForceStopScroll(locked);
}

const std::vector<std::string>& HVRGuideBattleCity::calls() { return callLog(); }

void HVRGuideBattleCity::clearCalls() { callLog().clear(); }
