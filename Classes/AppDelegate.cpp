/*
 * Takes the game through launch, suspension and return. Launch gives the director a view, sets
 * design size and frame rate, then prepares global data, resources, hints and Lua before the first
 * scene runs. Going to the background stops the director and the sound and notes the state in
 * HVRGlobalData; coming back restarts them, updates that same shared data and then tells the rest
 * of the game on the main thread.
 */
#include "AppDelegate.h"

#include "Engine.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRHints.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRCrashController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRHintPresenter.h"
#include "view/lua/lua_hvr_auto.h"

using namespace engine;

namespace {
// The engine's Java activity.
const char* const kActivityClass = "org/tarvel/lib/TarvelActivity";
}  // namespace

AppDelegate::~AppDelegate() { AudioEngine::end(); }

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) {
        view = GLView::create("Halvaren");
        director->setOpenGLView(view);
    }
    director->setOpenGLView(view);

    TextureCache::setPVRImagesHavePremultipliedAlpha(true);
    // FIXED_WIDTH keeps 640 design units across the screen, so on screens of another shape the
    // visible height differs from 852 and layouts should not count on it.
    view->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    director->setCrashLogHook([](const std::string& key, const std::string& value) {
        HVRCrashController::getInstance()->setLog(key, value);
    });
    director->setAnimationInterval(1.0 / 48);

    HVRGlobalData::shared()->publishRegion = HVRDevice::getPublishRegion();
    HVRLocalController::shared();
    HVRLoadSprite::loadCommonResource();
    HVRHints::attach(HVRHintPresenter::shared());
    // The bindings are handed over before initLua, so they are already known when Lua starts.
    HVRLuaController::setBindings(register_all_hvr);
    HVRLuaController::getInstance()->initLua();

    director->runWithScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    JniHelper::callStaticVoidMethod(kActivityClass, "SetContentView");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    director->stopAnimation();
    director->pause();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    AudioEngine::getInstance()->pauseAllEffects();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->inBackground = true;
    data->backgroundTime = data->getWorldTime();
}

void AppDelegate::applicationWillEnterForeground() {
    HVRDevice::cancelNotice(987);
    Director* director = Director::getInstance();
    director->startAnimation();
    director->resume();
    // A player who never touched the music setting counts as having it on. Effects resume whatever
    // the setting says.
    if (UserDefault::getInstance()->getBoolForKey("isBGMusicOn", true)) AudioEngine::getInstance()->resumeBackgroundMusic();
    AudioEngine::getInstance()->resumeAllEffects();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->inBackground = false;
    data->resumedFromBackground = true;
    // Both flags above are set before this work is queued, so listeners already see the game as
    // resumed.
    director->getScheduler()->runOnMainThread([] {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAppWillEnterForeground);
        JniHelper::callStaticVoidMethod(kActivityClass, "SetContentView");
        HVRWorldController::getInstance()->doWhenBackToGame(nullptr, false);
    });
}
