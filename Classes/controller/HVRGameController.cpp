#include "controller/HVRGameController.h"

HVRGameController* HVRGameController::getInstance() {
    static HVRGameController* controller = new HVRGameController();
    return controller;
}

void HVRGameController::platformQuit() { quitGame(nullptr); }

void HVRGameController::quitGame(engine::Ref*) {
    ++m_quitRequests;
    engine::JniHelper::callStaticVoidMethod("org/fernwick/hvr/Jni", "finishGame");
    engine::Director::getInstance()->stopAnimation();
}
