#include "support/EngineTest.h"

#include <filesystem>

#include "Ext/HVRHints.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRLuaController.h"
#include "model/HVRClock.h"
#include "view/HVRHintPresenter.h"
#include "view/lua/lua_hvr_auto.h"

using namespace engine;

void resetSingletons() {
    HVRSingletonRegistry::purgeAll();
    network::HttpClient::destroyInstance();
}

void EngineTest::SetUp() {
    resetSingletons();
    // The device clock stands still unless a test moves it: a second that ticks over between a
    // test's set-up and its checks must not move a time's text into the next unit.
    HVRClock::useSystemClock();
    HVRClock::setDeviceTime(HVRClock::deviceSeconds());
    // What the start-up hands over (AppDelegate): the views' hint presenter and the game's bindings.
    HVRHints::attach(HVRHintPresenter::shared());
    HVRLuaController::setBindings(register_all_hvr);
    Director* director = Director::getInstance();
    director->end();
    GLView* glView = GLView::create("test");
    glView->setFrameSize(640, 852);
    glView->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(glView);
    writableDir = makeTempDir("hvr-test-");
    FileUtils::getInstance()->setWritablePath(writableDir);
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    UserDefault::destroyInstance();
    AudioEngine::end();
    director->runWithScene(Scene::create());
}

void EngineTest::TearDown() {
    resetSingletons();
    HVRClock::useSystemClock();
    Director::getInstance()->end();
    UserDefault::destroyInstance();
    AudioEngine::end();
    removeWritableDir();
}

void EngineTest::removeWritableDir() {
    std::error_code ec;
    std::filesystem::remove_all(writableDir, ec);
}

void EngineTest::step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(dt);
}
