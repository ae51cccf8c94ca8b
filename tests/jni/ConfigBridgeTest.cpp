/*
 * Checks the calls between Java and the C++ game in both directions: values Java hands in (account
 * id, advertising id, country, config entries), settings Java reads from the host's file, and
 * network calls C++ passes out. A value handed in on the test's own thread takes effect during the
 * call, while one from a Java thread waits for the next step(). Results are read back from
 * HVRGlobalData, UserDefault, the request queue of HVRNetController and the host's call record.
 * Global data and the net controller are shared by the whole process, so SetUp purges both before
 * each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "JvmEnvironment.h"
#include "Ext/HVRAdConsent.h"
#include "Ext/HVRNetBridge.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "platform/Log.h"
#include "platform/UserDefault.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* const kConfigTest = "org/tarvel/ext/ConfigTest";
const char* const kNative = "org/tarvel/ext/Native";

class ConfigBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        // Lets work still queued for the main thread run now, so that it cannot land in the middle
        // of the test.
        step();
    }
    void TearDown() override {
        // First of all, because a line logged by the later clean-up would otherwise still go to
        // this fixture's logLines.
        setLogSink(nullptr);
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, "");
        // Rewrites the settings file, which drops the lines a test appended, such as
        // limitAdTracking or the keys of the secrets test.
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        EngineTest::TearDown();
    }

    // Calls a static Java method taking one text and returning nothing, on this (the main) thread.
    static void callText(const char* className, const char* method, const std::string& text) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, "(Ljava/lang/String;)V"));
        jstring arg = info.env->NewStringUTF(text.c_str());
        info.env->CallStaticVoidMethod(info.classID, info.methodID, arg);
        EXPECT_FALSE(JniHelper::checkException(info.env));
        // The test thread does not return to Java after the call, so nothing frees its local
        // references unless they are deleted here.
        info.env->DeleteLocalRef(arg);
        info.env->DeleteLocalRef(info.classID);
    }

    // Hands the name of a native entry point and its text to the Java helper, which makes the call
    // from a thread of its own. False means that the helper was not found, threw or reported
    // failure.
    static bool callFromThread(const std::string& entry, const std::string& text) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kConfigTest, "setFromThread", "(Ljava/lang/String;Ljava/lang/String;)Z")) {
            return false;
        }
        jstring first = info.env->NewStringUTF(entry.c_str());
        jstring second = info.env->NewStringUTF(text.c_str());
        bool done = info.env->CallStaticBooleanMethod(info.classID, info.methodID, first, second);
        // The result of a call that threw has no meaning, so it is replaced by false.
        if (JniHelper::checkException(info.env)) done = false;
        info.env->DeleteLocalRef(first);
        info.env->DeleteLocalRef(second);
        info.env->DeleteLocalRef(info.classID);
        return done;
    }

    static std::string callString(const char* method) {
        return JniHelper::callStaticStringMethod(kConfigTest, method);
    }

    // The commands sent so far as "name:gaid": without a connection they wait in the queue.
    static std::vector<std::string> sent() {
        std::vector<std::string> commands;
        // Reads the queue without emptying it: a second look shows the same commands again, and
        // only purgeShared() gives a test a fresh start.
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            commands.push_back(command->getCommand() + ":" + command->getData()->valueForKey("gaid")->getCString());
        return commands;
    }
    // The player's consent and the device's ad-tracking limit, as the advertising id's report reads them.
    static void allowAdReports(bool consent, bool limited) {
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, consent ? "1" : "");
        // Must come before the append below, since rewriting the file would drop the
        // limitAdTracking line.
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Java reloads it.
        std::ofstream(jvmtest::settingsPath(), std::ios::app) << "limitAdTracking=" << (limited ? "true" : "false") << "\n";
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
    std::vector<std::string> logLines;
};

TEST_F(ConfigBridgeTest, PlatformUidKeepsOrForgetsTheStoredAccount) {
    struct Case {
        const char* newUid;
        const char* expectedGameUid;
        const char* expectedUuid;
    };
    const Case cases[] = {
        {"pf-1", "g-77", "acc-1"},  // the stored channel account: the game account stays
        {"pf-2", "", ""},           // another account: the game account is forgotten
        {"", "g-77", "acc-1"},      // no id: the store is untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newUid);
        // Each case starts from the same stored account, because the second one wipes game_uid and
        // account_uuid.
        UserDefault* store = UserDefault::getInstance();
        store->setStringForKey("platformUid", "pf-1");
        store->setStringForKey("game_uid", "g-77");
        store->setStringForKey("account_uuid", "acc-1");
        callText(kNative, "nativeSetPlatformUID", c.newUid);
        EXPECT_EQ(store->getStringForKey("game_uid"), c.expectedGameUid);
        EXPECT_EQ(store->getStringForKey("account_uuid"), c.expectedUuid);
        // An empty id must not overwrite the stored one: for the third case the store still holds
        // "pf-1".
        EXPECT_EQ(store->getStringForKey("platformUid"), std::string(c.newUid).empty() ? "pf-1" : c.newUid);
        // Global data takes the new id even when it is empty. It is not purged between cases, so
        // the third one has to replace the "pf-2" left by the second.
        EXPECT_EQ(HVRGlobalData::shared()->platformUid, c.newUid);
    }
}

TEST_F(ConfigBridgeTest, GaidIsStoredBeforeMissedAndReportedOnceAfter) {
    allowAdReports(true, false);
    callText(kNative, "nativeSetGaid", "ad-1");
    // While gaid is still empty, the id is simply stored there and no command is queued.
    EXPECT_EQ(HVRGlobalData::shared()->gaid, "ad-1");
    EXPECT_TRUE(sent().empty());

    // "missed" marks that the id came too late to be stored. From here on a new id goes to
    // recordedGaid and is sent as bind.gaid, and the mark itself stays.
    HVRGlobalData::shared()->gaid = "missed";
    callText(kNative, "nativeSetGaid", "ad-2");
    EXPECT_EQ(HVRGlobalData::shared()->recordedGaid, "ad-2");
    EXPECT_EQ(HVRGlobalData::shared()->gaid, "missed");
    EXPECT_EQ(sent(), std::vector<std::string>{"bind.gaid:ad-2"});
}

TEST_F(ConfigBridgeTest, AMissedGaidIsReportedOnlyWithConsentAndUnlimitedTracking) {
    struct Case {
        bool consent;
        bool limited;
        bool reported;
    };
    // All four combinations of the two flags; only consent without the tracking limit lets the
    // report out.
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{false, true, false},
                          Case{true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.consent) + " " + std::to_string(c.limited));
        // Drops the commands of the case before, so that sent() shows this case alone.
        HVRNetController::purgeShared();
        allowAdReports(c.consent, c.limited);
        HVRGlobalData* data = HVRGlobalData::shared();
        data->gaid = "missed";
        // Cleared for each case, so a refused report can be told by recordedGaid staying empty.
        data->recordedGaid = "";
        callText(kNative, "nativeSetGaid", "ad-5");
        EXPECT_EQ(sent(), c.reported ? std::vector<std::string>{"bind.gaid:ad-5"} : std::vector<std::string>{});
        EXPECT_EQ(data->recordedGaid, c.reported ? "ad-5" : "");
        EXPECT_EQ(data->gaid, "missed");
    }
}

TEST_F(ConfigBridgeTest, JavaThreadChangesGameDataOnlyAtTheNextStep) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("platformUid", "pf-1");
    store->setStringForKey("game_uid", "g-77");
    allowAdReports(true, false);
    // With the mark set, "ad-3" has to arrive in recordedGaid and in the request queue, which
    // makes two effects to watch for before and after the step.
    HVRGlobalData::shared()->gaid = "missed";

    struct Entry {
        const char* name;
        const char* value;
    };
    const Entry entries[] = {{"nativeSetPlatformUID", "pf-9"}, {"nativeSetGaid", "ad-3"},
                             {"nativeSetGcmRegisterId", "gcm-1"}, {"nativeSetFromCountry", "DE"},
                             {"nativeConnectMode", "tcp"}};
    // The calls have returned to Java by the time the checks below run, so unchanged data means
    // that the work was put off and not that it is still on its way.
    for (const Entry& entry : entries) ASSERT_TRUE(callFromThread(entry.name, entry.value)) << entry.name;

    HVRGlobalData* data = HVRGlobalData::shared();
    EXPECT_EQ(data->platformUid, "");
    EXPECT_EQ(data->recordedGaid, "");
    EXPECT_EQ(data->gcmRegisterId, "");
    EXPECT_EQ(data->country, "");
    EXPECT_EQ(data->connectMode, "");
    // The new id "pf-9" differs from the stored "pf-1" and will clear the game account, but the
    // store is held back just like the global data.
    EXPECT_EQ(store->getStringForKey("game_uid"), "g-77");
    EXPECT_TRUE(sent().empty());

    // All at the next step: the order, not the step's budget, is tested here.
    Director::getInstance()->getScheduler()->setMainThreadBudget(std::chrono::seconds(10));
    // One step carries out all five entries, including the wipe of game_uid and the queued
    // bind.gaid command.
    step();
    EXPECT_EQ(data->platformUid, "pf-9");
    EXPECT_EQ(data->recordedGaid, "ad-3");
    EXPECT_EQ(data->gcmRegisterId, "gcm-1");
    EXPECT_EQ(data->country, "DE");
    EXPECT_EQ(data->connectMode, "tcp");
    EXPECT_EQ(store->getStringForKey("game_uid"), "");
    EXPECT_EQ(sent(), std::vector<std::string>{"bind.gaid:ad-3"});
}

TEST_F(ConfigBridgeTest, ConfigFromAJavaThreadReadsItsOwnWriteAndLandsAtTheStep) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kConfigTest, "setAndGetConfigFromThread",
                                               "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"));
    jstring key = info.env->NewStringUTF("cfg_key");
    jstring value = info.env->NewStringUTF("v1");
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, key, value));
    ASSERT_FALSE(JniHelper::checkException(info.env));
    // The Java thread gets "v1" back although the main thread has not stored it yet, so the read
    // has to see the write that is still waiting.
    EXPECT_EQ(JniHelper::jstring2string(info.env, answer), "v1");
    info.env->DeleteLocalRef(answer);
    info.env->DeleteLocalRef(key);
    info.env->DeleteLocalRef(value);
    info.env->DeleteLocalRef(info.classID);

    // hasKey tells a key that was never written from one stored with an empty text.
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("cfg_key"));
    step();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("cfg_key"), "v1");
}

TEST_F(ConfigBridgeTest, SecretsComeFromHostSettingsAndAreNeverLogged) {
    // The value contains "=" itself, so it comes back whole only if the settings line is split at
    // its first "=".
    const std::string publicKey = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAtest+key/value==";
    const std::string secret = "0123456789abcdef0123456789abcdef";
    {
        // The inner block closes the file, so that both lines are on disk before the reload.
        std::ofstream out(jvmtest::settingsPath(), std::ios::app);
        out << "googleEncodedPublicKey=" << publicKey << "\nzbClientSecret=" << secret << "\n";
    }
    JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    EXPECT_EQ(callString("googlePublicKey"), publicKey);
    EXPECT_EQ(callString("zbClientSecret"), secret);
    // The sink has been collecting since SetUp, so the lines cover the reload and both reads
    // above.
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find(publicKey), std::string::npos) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // Without the settings there is no built-in secret.
    jvmtest::writeSettings("market_global", "en", "1.0.0");
    EXPECT_EQ(callString("googlePublicKey"), "");
    EXPECT_EQ(callString("zbClientSecret"), "");
}

// Without a socket the client drops what it is asked to send (tests/net drives it against a server).
TEST_F(ConfigBridgeTest, NetCallsReachTheJavaClientWithTheirArguments) {
    // Empties the record, so that the comparison at the end sees the calls of this test alone.
    JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
    Dictionary* params = Dictionary::create();
    // An Integer and not a text, because the record also shows the type that reached Java:
    // {lv:int=7}.
    params->setObject(Integer::create(7), "lv");
    EXPECT_FALSE(HVRNetBridge::isConnected());
    HVRNetBridge::login(params, "player", "pw");
    HVRNetBridge::send("user.lv", params);
    HVRNetBridge::joinRoom("world");
    HVRNetBridge::logout();
    HVRNetBridge::disconnect();
    // Neither login nor the calls after it may leave the client looking connected.
    EXPECT_FALSE(HVRNetBridge::isConnected());
    EXPECT_EQ(JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"),
              "login|{lv:int=7}|player|password\n"
              "send|user.lv|{lv:int=7}\n"
              "joinRoom|world\n"
              "logout\n"
              "disconnect");
}

}  // namespace
