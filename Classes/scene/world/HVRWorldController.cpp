#include "scene/world/HVRWorldController.h"

HVRWorldController* HVRWorldController::getInstance() {
    static HVRWorldController* controller = new HVRWorldController();
    return controller;
}

void HVRWorldController::doWhenBackToGame(engine::Array*, bool) { ++m_backToGameCount; }
