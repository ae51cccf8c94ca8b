/*
 * Calls the native methods that Java declares and checks their effect on the game's controllers,
 * stored data and notifications. Entries are called either directly from the test's thread or
 * through a Java helper, whose "FromThread" methods use another thread; the latter must change
 * nothing until step() runs the main thread's queue. SetUp purges the shared objects so that each
 * test starts from fresh state, and TearDown rewrites the host settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "JvmEnvironment.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "platform/UserDefault.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* const kNativeClass = "org/tarvel/ext/Native";
const char* const kHelper = "org/tarvel/ext/NativeCallbackTest";

// Keeps what "ping_result" carried.
class PingLog : public Ref {
public:
    PingLog() { HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &PingLog::onPing, notice::kPingResult); }
    // Takes the object off the centre before it goes out of scope, so a later ping is not
    // delivered to a destroyed log.
    ~PingLog() override { HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPingResult); }
    void onPing(Ref* object) {
        auto* text = dynamic_cast<String*>(object);
        // The marker keeps a notice without text distinct from one carrying an empty string, which
        // would be logged as "".
        results.push_back(text ? text->getString() : "<none>");
    }
    std::vector<std::string> results;
};

class NativeCallbackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRDialogController::purge();
        HVRSceneController::purge();
        // Runs a frame after the purges, so work still queued from before does not first run in
        // the middle of a test.
        step();
    }
    void TearDown() override {
        // Rewriting the file also drops lines added by addHostSettings, so a disabled network does
        // not carry over into the next test.
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        EngineTest::TearDown();
    }

    // False stands for a missing method, a Java exception or the helper's own false answer, so one
    // assertion in the test covers all three.
    static bool callHelper(const char* method) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kHelper, method, "()Z")) return false;
        bool done = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
        if (JniHelper::checkException(info.env)) done = false;
        info.env->DeleteLocalRef(info.classID);
        return done;
    }
    static bool callHelperText(const char* method, const std::string& text) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kHelper, method, "(Ljava/lang/String;)Z")) return false;
        jstring arg = info.env->NewStringUTF(text.c_str());
        bool done = info.env->CallStaticBooleanMethod(info.classID, info.methodID, arg);
        if (JniHelper::checkException(info.env)) done = false;
        info.env->DeleteLocalRef(arg);
        info.env->DeleteLocalRef(info.classID);
        return done;
    }
    static void callNativeText(const char* method, const std::string& text) {
        JniMethodInfo info;
        // A failed ASSERT leaves only this function, not the calling test, which continues and
        // then fails on the missing effect.
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kNativeClass, method, "(Ljava/lang/String;)V"));
        jstring arg = info.env->NewStringUTF(text.c_str());
        info.env->CallStaticVoidMethod(info.classID, info.methodID, arg);
        EXPECT_FALSE(JniHelper::checkException(info.env));
        info.env->DeleteLocalRef(arg);
        info.env->DeleteLocalRef(info.classID);
    }
    static int callNativeInt(const char* className, const char* method) {
        JniMethodInfo info;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, "()I"));
        // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
        // value, so this check stops the call when there is no environment. The -1 differs from
        // the values the tests expect, 0 and 37.
        if (!info.env) return -1;
        int value = info.env->CallStaticIntMethod(info.classID, info.methodID);
        EXPECT_FALSE(JniHelper::checkException(info.env));
        info.env->DeleteLocalRef(info.classID);
        return value;
    }
    // Adds lines to the host settings and makes the host read them.
    static void addHostSettings(const std::string& lines) {
        // Appending keeps the channel, language and version lines already in the file.
        std::ofstream out(jvmtest::settingsPath(), std::ios::app);
        out << lines;
        // Closing writes out the buffered lines. Without it the reload could read the file before
        // they are there.
        out.close();
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
};

TEST_F(NativeCallbackTest, AnsweringEntriesGiveTheirFixedValues) {
    EXPECT_EQ(JniHelper::callStaticStringMethod(kNativeClass, "nativeGetAFKText"),
              "You have a free chance on the lottery. Click it to try your luck!");
    EXPECT_TRUE(callHelper("callQuietEntries"));
    EXPECT_EQ(callNativeInt("org/fernwick/hvr/Jni", "nativeGetAppId"), 0);
    HVRNetController::shared()->setServerId(37);
    EXPECT_EQ(callNativeInt(kNativeClass, "nativeGetServerId"), 37);
}

TEST_F(NativeCallbackTest, PingResultIsPostedWhenNotEmpty) {
    PingLog pings;
    callNativeText("nativeSetPingResult", "");
    callNativeText("nativeSetPingResult", "avg 12ms");
    // A single entry after two calls shows that the empty result was not posted at all; had it
    // been, the list would start with "".
    EXPECT_EQ(pings.results, std::vector<std::string>{"avg 12ms"});

    // From another thread the post waits for the main thread.
    ASSERT_TRUE(callHelperText("pingResultFromThread", "avg 30ms"));
    EXPECT_EQ(pings.results.size(), 1u);
    step();
    EXPECT_EQ(pings.results, (std::vector<std::string>{"avg 12ms", "avg 30ms"}));
}

TEST_F(NativeCallbackTest, LogOutWithoutConnectionForgetsTheChannelAccountAndReloads) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->platformUid = "pf-9";
    data->platformToken = "token";
    data->energy = 40;
    ASSERT_FALSE(HVRNetController::shared()->isConnected());

    // Called on another thread: nothing changes until the main thread runs the hand-over.
    ASSERT_TRUE(callHelper("logOutFromThread"));
    EXPECT_EQ(HVRGlobalData::shared()->platformUid, "pf-9");
    step();
    // Read through shared() again instead of the data pointer, which would be stale if logging out
    // replaced the object.
    EXPECT_EQ(HVRGlobalData::shared()->platformUid, "");
    EXPECT_EQ(HVRGlobalData::shared()->platformToken, "");
    // Logging out takes two frames. The first clears the channel account but leaves the logout
    // flag unset; the second sets the flag and the game data starts afresh, with energy going from
    // 40 to 0.
    EXPECT_FALSE(HVRNetController::shared()->getIsLogout());
    step(0.03f);
    EXPECT_TRUE(HVRNetController::shared()->getIsLogout());
    EXPECT_EQ(HVRGlobalData::shared()->energy, 0);
    EXPECT_TRUE(HVRNetController::shared()->getRequestQueue().empty());
}

TEST_F(NativeCallbackTest, ClearGuideDataAndQuitRunOnTheMainThread) {
    UserDefault* store = UserDefault::getInstance();
    // The guide step is stored under the player's uid followed by "guideStep", so uid "1001" must
    // be set for the key "1001guideStep" to be the one cleared.
    HVRGlobalData::shared()->playerInfo.uid = "1001";
    store->setStringForKey("1001guideStep", "3010100");
    store->setStringForKey("Guide_Fake", "start_1");
    store->setStringForKey("ForecastGuide", "11000000");
    store->setBoolForKey("TASK_TIPS_ON", false);

    ASSERT_TRUE(callHelper("clearGuideDataFromThread"));
    EXPECT_EQ(store->getStringForKey("Guide_Fake"), "start_1");
    step();
    EXPECT_EQ(store->getStringForKey("1001guideStep"), "");
    EXPECT_EQ(store->getStringForKey("Guide_Fake"), "");
    EXPECT_EQ(store->getStringForKey("ForecastGuide"), "");
    // The fallback passed here is false, so true can only come from a stored value: clearing the
    // guide data has turned the flag back on and not merely removed it.
    EXPECT_TRUE(store->getBoolForKey("TASK_TIPS_ON", false));

    // The request counter belongs to a shared controller, so the test compares with its earlier
    // value instead of with 1. The call is made on the main thread and must count at once, without
    // a step().
    const int quits = HVRGameController::getInstance()->quitRequests();
    JniHelper::callStaticVoidMethod(kNativeClass, "quitGame");
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
}

TEST_F(NativeCallbackTest, NetworkQueriesAnswerFromTheHostSettings) {
    HVRNetController* net = HVRNetController::shared();
    // The settings file has no network lines yet, so these two checks fix the host's answers
    // without them. The change to false below can then only come from the appended lines.
    EXPECT_TRUE(net->isConnectedToNetwork());
    EXPECT_TRUE(net->isWifiEnabled());
    addHostSettings("networkAvailable=false\nwifiEnabled=false\n");
    EXPECT_FALSE(net->isConnectedToNetwork());
    EXPECT_FALSE(net->isWifiEnabled());
}

}  // namespace
