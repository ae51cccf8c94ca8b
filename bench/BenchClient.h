#pragma once

#include <functional>
#include <string>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"

// The client as the benchmarks of dialogs and pictures start it: a fresh window, the shipped
// resources and a scratch writable folder, a fresh store in English, the common sheets, and the
// scene it makes running one frame (made after the window: the old director's end frees what
// was made before).
inline void startBenchClient(const std::string& writable, const std::function<engine::Scene*()>& makeScene) {
    openBenchWindow();
    engine::FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    engine::FileUtils::getInstance()->setWritablePath(writable);
    engine::UserDefault::destroyInstance();
    engine::UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    HVRGlobalData::shared()->publishRegion = "market_global";
    HVRLocalController::purge();
    HVRLoadSprite::loadCommonResource();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(makeScene());
    director->mainLoop(1.0f / 60);
}
