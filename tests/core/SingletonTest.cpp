/*
 * Checks the lifetime rules behind HVR_SINGLETON: accessors create on demand, instances are
 * registered, and a reset ends them newest first until none is left. Small probe classes write
 * their ends into a shared log, which makes the order visible even when constructors or
 * destructors call other singletons. The last test applies the same rules to a table of the game's
 * real singletons, making all of them, resetting and repeating. Existence is read through
 * HVRSingleton<T>::existing(), because calling an accessor would create what is being looked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRDynamicResourceController.h"
#include "Ext/HVRHttpClient.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRUrlImageCache.h"
#include "Ext/ParticleDataManager.h"
#include "command/HVRAsyncTask.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRCrashController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRModController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRThreadManager.h"
#include "controller/HVRTimerController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRUploadImageController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "scene/world/HVRFakeWorld.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all probe classes and kept in a function-local static, so it exists from the first
// call on. It isn't tied to any instance and can be read after they have ended.
std::vector<std::string>& ends() {
    static std::vector<std::string> log;
    return log;
}

// A singleton that notes its end; Kind tells the four apart.
template <int Kind>
class Noted : public Ref {
public:
    // Every Kind is a class of its own and so has its own instance, its own accessor and its own
    // entry in the registry.
    HVR_SINGLETON(Noted, instance, purge)
    static const char* name();

private:
    // Private, so the accessor is the way to get an instance and none can exist that the registry
    // doesn't know.
    Noted();
    ~Noted() override;
};

using Inner = Noted<0>;  // made while Outer is made
using Outer = Noted<1>;
using User = Noted<2>;   // its end uses Used
using Used = Noted<3>;

// The table has four names, so Kind must stay within 0 to 3; another probe class needs a name here
// as well.
template <int Kind>
const char* Noted<Kind>::name() {
    static const char* const names[] = {"inner", "outer", "user", "used"};
    return names[Kind];
}

template <int Kind>
Noted<Kind>::Noted() {
    // Runs while Outer is still under construction. Inner is therefore complete before Outer is,
    // which makes Inner the older of the two when the reset goes from newest to oldest.
    if (Kind == 1) Inner::instance();
}

template <int Kind>
Noted<Kind>::~Noted() {
    // Noted before the call below, so the log shows this end ahead of whatever the call leads to.
    ends().push_back(name());
    // Calls for a singleton that may already have ended, in which case the accessor makes a new
    // one in the middle of the reset. A reset that walked a fixed list once would leave that one
    // behind.
    if (Kind == 2) Used::instance();
}

// Checks its hooks: the accessor answers the instance in initSingleton and no longer in
// destroySingleton, which ends it in place of the plain release.
class Hooked : public Ref {
public:
    HVR_SINGLETON(Hooked, instance, purge)
    static bool seenInInit;
    // Both flags are static because the second has to be read after the instance is gone.
    static bool goneInDestroy;

private:
    Hooked() = default;
    // The pointer must be in place before the hook runs. Otherwise instance() called from here
    // would find nothing and start making a second object.
    void initSingleton() { seenInInit = HVRSingleton<Hooked>::existing() == this && instance() == this; }
    // Static and given the object as a parameter, since by now the accessor's pointer has been
    // cleared and existing() answers null.
    static void destroySingleton(Hooked* hooked) {
        goneInDestroy = HVRSingleton<Hooked>::existing() == nullptr;
        ends().push_back("hooked");
        // The hook replaces the normal release, so it has to give up the reference itself; without
        // this line the object would leak.
        hooked->release();
    }
};
// Both begin as false, so a true can only come from a hook that really ran.
bool Hooked::seenInInit = false;
bool Hooked::goneInDestroy = false;

// Not reference-counted: its purge deletes it.
class Plain {
public:
    // With no Ref base there is no release() to call, so the macro has to choose delete for such a
    // class, and it must do so from inside because the destructor is private.
    HVR_SINGLETON(Plain, instance, purge)

private:
    Plain() = default;
    ~Plain() { ends().push_back("plain"); }
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp, so ends noted up to then, by an earlier test for instance,
        // don't appear in this one's log.
        ends().clear();
    }
};

TEST_F(SingletonTest, TheResetEndsNewestFirstAndAgainWhatAnEndMakesAgain) {
    // The counts below are absolute, so a singleton left alive by the engine fixture would spoil
    // them; the test stops here in that case.
    ASSERT_EQ(HVRSingletonRegistry::liveCount(), 0);
    Outer::instance();
    User::instance();
    Used::instance();
    // Three accessor calls give four instances, since making Outer also made Inner.
    EXPECT_EQ(HVRSingletonRegistry::liveCount(), 4);
    resetSingletons();
    // Used goes first; User's end makes it again, and that one goes too; Inner, made while Outer
    // was made, outlives it.
    EXPECT_EQ(ends(), (std::vector<std::string>{"used", "user", "used", "outer", "inner"}));
    // The count must also take in the instance made during the reset, not just those that were
    // alive when it began.
    EXPECT_EQ(HVRSingletonRegistry::liveCount(), 0);
    EXPECT_EQ(HVRSingleton<Used>::existing(), nullptr);
}

TEST_F(SingletonTest, HooksRunAndAPurgeByNameLeavesTheRest) {
    Plain* plain = Plain::instance();
    Hooked* hooked = Hooked::instance();
    EXPECT_TRUE(Hooked::seenInInit);
    // A second call returns the same object and makes nothing new, which the count of 2 below
    // confirms for both classes.
    EXPECT_EQ(Plain::instance(), plain);
    EXPECT_EQ(Hooked::instance(), hooked);
    EXPECT_EQ(HVRSingletonRegistry::liveCount(), 2);

    Hooked::purge();
    EXPECT_TRUE(Hooked::goneInDestroy);
    // Only the purged instance leaves the registry, so Plain is still counted and the later reset
    // will find it.
    EXPECT_EQ(HVRSingletonRegistry::liveCount(), 1);
    Hooked::purge();  // nothing left to end
    // The second purge found no instance and must neither run the hook again nor create an object
    // just to end it.
    EXPECT_EQ(ends(), std::vector<std::string>{"hooked"});

    resetSingletons();
    // "hooked" still appears once: its purge by name took it off the registry, so the reset has
    // only Plain left to end.
    EXPECT_EQ(ends(), (std::vector<std::string>{"hooked", "plain"}));
    EXPECT_EQ(HVRSingletonRegistry::liveCount(), 0);
}

// Hides the type of one singleton behind two calls, so that classes without a common base fit into
// one table. make goes through the accessor and may create; exists only looks.
struct Entry {
    std::string name;
    std::function<bool()> make;
    std::function<bool()> exists;
};

// T is deduced from the accessor's return type, and existing() is asked for that same T. An
// accessor that returned a base class pointer would therefore look up the wrong singleton.
template <typename T>
Entry entry(const char* name, T* (*accessor)()) {
    // The function pointer is copied into the first lambda, so the entry stays valid after this
    // call; the second needs no capture because T is part of its type.
    return {name, [accessor] { return accessor() != nullptr; }, [] { return HVRSingleton<T>::existing() != nullptr; }};
}

TEST_F(SingletonTest, EveryGameSingletonEndsWithTheResetAndComesBackFresh) {
    // Written out by hand, so a new singleton is made and checked by this test only after it gets
    // a line here. The name serves just for the failure message.
    const std::vector<Entry> singletons = {
        entry("HVRGlobalData::shared", &HVRGlobalData::shared),
        entry("HVRFakeWorld::getInstance", &HVRFakeWorld::getInstance),
        entry("HVRTimeUpMarchProcesser::getInstance", &HVRTimeUpMarchProcesser::getInstance),
        entry("HVRWorldController::getInstance", &HVRWorldController::getInstance),
        entry("HVRTitanController::getInstance", &HVRTitanController::getInstance),
        entry("HVRBattleManager::shared", &HVRBattleManager::shared),
        entry("HVRBattleObjectManager::shared", &HVRBattleObjectManager::shared),
        entry("HVRAsyncTask::sharedTaskManager", &HVRAsyncTask::sharedTaskManager),
        entry("HVRYesNoDlg::getInstance", &HVRYesNoDlg::getInstance),
        entry("HVRGameUI::getInstance", &HVRGameUI::getInstance),
        entry("HVREnemyInfoController::getInstance", &HVREnemyInfoController::getInstance),
        entry("RepayController::getInstance", &RepayController::getInstance),
        entry("HVRScienceController::getInstance", &HVRScienceController::getInstance),
        entry("HVRTaskController::getInstance", &HVRTaskController::getInstance),
        entry("HVRDailyActiveController::shared", &HVRDailyActiveController::shared),
        entry("HVRAffairsController::getInstance", &HVRAffairsController::getInstance),
        entry("HVRGuideController::getInstance", &HVRGuideController::getInstance),
        entry("HVRGeneralManager::getInstance", &HVRGeneralManager::getInstance),
        entry("HVRChatController::getInstance", &HVRChatController::getInstance),
        entry("HVRGoldMineController::getInstance", &HVRGoldMineController::getInstance),
        entry("HVREquipmentController::getInstance", &HVREquipmentController::getInstance),
        entry("HVRLotteryController::shared", &HVRLotteryController::shared),
        entry("HVRCrashController::getInstance", &HVRCrashController::getInstance),
        entry("HVRThreadManager::getInstance", &HVRThreadManager::getInstance),
        entry("HVRMailController::getInstance", &HVRMailController::getInstance),
        entry("HVRTroopsController::getInstance", &HVRTroopsController::getInstance),
        entry("HVRFoodShopController::getInstance", &HVRFoodShopController::getInstance),
        entry("HVRActivityController::getInstance", &HVRActivityController::getInstance),
        entry("HVRCompTimeForPlayController::getInstance", &HVRCompTimeForPlayController::getInstance),
        entry("HVRNetController::shared", &HVRNetController::shared),
        entry("HVRDialogController::getInstance", &HVRDialogController::getInstance),
        entry("HVREQUMController::getInstance", &HVREQUMController::getInstance),
        entry("HVRAchievementController::getInstance", &HVRAchievementController::getInstance),
        entry("HVRSceneController::getInstance", &HVRSceneController::getInstance),
        entry("HVRUploadImageController::shared", &HVRUploadImageController::shared),
        entry("HVRToolController::getInstance", &HVRToolController::getInstance),
        entry("HVRQueueController::getInstance", &HVRQueueController::getInstance),
        entry("HVRGameController::getInstance", &HVRGameController::getInstance),
        entry("HVRDynamicResourceController::getInstance", &HVRDynamicResourceController::getInstance),
        entry("HVRSocialController::getInstance", &HVRSocialController::getInstance),
        entry("HVRPayController::getInstance", &HVRPayController::getInstance),
        entry("HVRModController::getInstance", &HVRModController::getInstance),
        entry("HVRTimerController::getInstance", &HVRTimerController::getInstance),
        entry("HVRSoundController::sharedSound", &HVRSoundController::sharedSound),
        entry("ParticleDataManager::shared", &ParticleDataManager::shared),
        entry("HVRBuildingController::getInstance", &HVRBuildingController::getInstance),
        entry("HVRLocalController::shared", &HVRLocalController::shared),
        entry("HVRGMController::getInstance", &HVRGMController::getInstance),
        entry("HVRRewardController::getInstance", &HVRRewardController::getInstance),
        entry("HVRArmyController::getInstance", &HVRArmyController::getInstance),
        entry("PortActController::getInstance", &PortActController::getInstance),
        entry("HVRAprilFoolActController::getInstance", &HVRAprilFoolActController::getInstance),
        entry("ChristmasActController::getInstance", &ChristmasActController::getInstance),
        entry("HVRLuaController::getInstance", &HVRLuaController::getInstance),
        entry("HVRTalentController::getInstance", &HVRTalentController::getInstance),
        entry("HVRGCMRdController::getInstance", &HVRGCMRdController::getInstance),
        entry("HVRNotificationCenter::sharedNotificationCenter", &HVRNotificationCenter::sharedNotificationCenter),
        entry("HVRUrlImageCache::shared", &HVRUrlImageCache::shared),
        entry("HVRHttpClient::getInstance", &HVRHttpClient::getInstance),
    };
    // Twice: an end that left something behind would trouble the second round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // An entry may exist already because an earlier one's constructor asked for it; its
        // accessor then returns that instance and the check still holds.
        for (const Entry& singleton : singletons) EXPECT_TRUE(singleton.make()) << singleton.name;
        // A separate pass after all are made, so it also notices a singleton that went away while
        // a later one was being created.
        for (const Entry& singleton : singletons) EXPECT_TRUE(singleton.exists()) << singleton.name;
        resetSingletons();
        // Uses exists and not make, as the accessor would bring the singleton back and answer
        // true.
        for (const Entry& singleton : singletons) EXPECT_FALSE(singleton.exists()) << singleton.name;
        // Reaches further than the table: a singleton that isn't listed but was made by one of
        // these, or during their ends, would keep the count above 0.
        EXPECT_EQ(HVRSingletonRegistry::liveCount(), 0);
    }
}

}  // namespace
