/*
 * Forwards the guide battle's calls to the city scene that the scene controller currently holds.
 * Nearly all go through one helper that notes the call and looks the scene up afresh, so no scene
 * pointer is kept between calls and a replaced city is picked up by itself. The log is one static
 * list shared by all callers; it grows until clearCalls empties it.
 */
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

// Notes the name before the lookup, so a call made with no city scene still shows in the log.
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

void HVRGuideBattleCity::onFristBattleFinish() {
    if (HVRBuildingScene* scene = city("onFristBattleFinish")) scene->onFristBattleFinish();
}

void HVRGuideBattleCity::onFristBattleOver() {
    if (HVRBuildingScene* scene = city("onFristBattleOver")) scene->onFristBattleOver();
}

void HVRGuideBattleCity::onFirstBattleGuide(const std::string& step) {
    if (HVRBuildingScene* scene = city("onFirstBattleGuide")) scene->onFirstBattleGuide(step);
}

void HVRGuideBattleCity::showBlinkRed(float seconds) {
    if (HVRBuildingScene* scene = city("showBlinkRed")) scene->showBlinkRed(seconds);
}

void HVRGuideBattleCity::shake() {
    if (HVRBuildingScene* scene = city("shake")) scene->shake();
}

void HVRGuideBattleCity::setDragLock(bool locked) {
    // Written before the lookup, so the flag changes even when there is no scene or camera to
    // tell.
    HVRGlobalData::shared()->cityDragLock = locked;
    if (HVRBuildingScene* scene = HVRSceneController::getInstance()->getBuildingScene())
        if (HVRViewport* camera = scene->getCamera()) camera->setForceStopScroll(locked);
}

const std::vector<std::string>& HVRGuideBattleCity::calls() { return callLog(); }

void HVRGuideBattleCity::clearCalls() { callLog().clear(); }
