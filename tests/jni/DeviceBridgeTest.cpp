/*
 * Checks HVRDevice and the host's entry points against a real JVM. Facts and flags travel from the
 * settings file through Java to HVRDevice, services travel the other way and are read from the
 * host's call record, and host events arrive through Java native methods that set globals and post
 * notices. The tables of textCases() and flagCases() are run three times: with Java answering,
 * without a Java VM, and with each Java method throwing. Some facts are cached in C++, so a
 * changed settings file counts only after Java has reloaded it and the caches are reset, which
 * useSettings() does in that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ext/HVRDevice.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "JvmEnvironment.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* const kHostRecord = "org/tarvel/ext/HostRecord";

// Observer that counts the notices it gets. The tests keep it on their stack and register it with
// the notification center.
class NoticeRecorder : public Ref {
public:
    void onNotice(Ref*) {
        ++count;
        // Read during the notice and not after it, so a test can tell that the data was saved
        // before the notice was posted.
        storedLinkData = UserDefault::getInstance()->getStringForKey("BranchLinkData");
    }
    int count = 0;
    std::string storedLinkData;  // the saved deep-link data when the notice arrived
};

class DeviceBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        // Starts with an empty center, so recorders that lived on the stack of an earlier test are
        // no longer registered.
        HVRNotificationCenter::purgeNotificationCenter();
        useSettings({});
        JniHelper::callStaticVoidMethod("org/tarvel/ext/Device", "resetClipboard");
        // Comes last, so that calls recorded during the set-up do not show up in a test's first
        // look.
        takeCalls();
    }
    void TearDown() override {
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        // Facts cached from this test's settings would otherwise answer in later tests, whatever
        // the file says by then.
        HVRDevice::resetCachesForTesting();
        JniHelper::callStaticVoidMethod("org/tarvel/ext/Device", "resetClipboard");
        takeCalls();
        // These globals belong to the process and not to the fixture, so they are put back by
        // hand.
        g_theBranchLinkData.clear();
        g_theBranchLinkUrl.clear();
        g_nFBLikeResult = 0;
        EngineTest::TearDown();
    }

    // Rewrites the host settings file with these entries and forgets every cached fact.
    static void useSettings(const std::map<std::string, std::string>& settings) {
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        for (const auto& [key, value] : settings) out << key << "=" << value << "\n";
        // Closed by hand because the stream lives until the end of the function, while Java reads
        // the file in the next call.
        out.close();
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        HVRDevice::resetCachesForTesting();
    }

    // The calls the host recorded since the last look, one a line.
    static std::string takeCalls() { return JniHelper::callStaticStringMethod(kHostRecord, "take"); }

    // Calls a static Java native method taking one text (the way the host enters the library).
    static void callJava(const char* className, const char* method, const char* signature, jvalue arg) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, signature));
        // The A form takes its arguments as jvalue, so one helper serves both a text (in l) and a
        // number (in i). JNI does not compare the two, so the signature must match the member that
        // was filled.
        info.env->CallStaticVoidMethodA(info.classID, info.methodID, &arg);
        EXPECT_FALSE(JniHelper::checkException(info.env));
        info.env->DeleteLocalRef(info.classID);
    }
    static void callJavaText(const char* className, const char* method, const std::string& text) {
        JNIEnv* env = JniHelper::getEnv();
        jvalue arg{};
        jstring local = env->NewStringUTF(text.c_str());
        arg.l = local;
        callJava(className, method, "(Ljava/lang/String;)V", arg);
        // callJava frees only the class reference; the text was created here and is freed here.
        env->DeleteLocalRef(local);
    }
};

struct TextCase {
    // The name of the Java method, not just a label: the exception test lists it in the "fail"
    // setting to make that method throw.
    const char* name;
    std::function<std::string()> call;
    std::string answer;    // with the settings of TextFactsComeFromTheHostSettings
    std::string fallback;  // without a Java side or when the Java method throws
};

// Language and versionName have no row in textCases(), so the exception test does not make them
// throw and can use getLanguage() as a call that still works.
const std::map<std::string, std::string> kFacts = {
    {"channel", "market_cn"},       {"language", "de"},        {"versionName", "2.5.1"},
    {"versionCode", "251"},         {"uid", "device-77"},      {"staticUid", "old-12"},
    {"allAccountInfo", "a;b"},      {"accountInfo", "acct"},   {"handSetInfo", "Pixel|14"},
    {"startType", "push"},          {"clipboard", "copied"},   {"sdcardPath", "/sdcard"},
    {"deviceModel", "Pixel 8"},     {"osVersion", "14"},       {"pushRecordData", "rec"},
    {"pushClickData", "click"},
};

// Two rows differ from the plain pattern. getDeviceModel falls back to "unknown" instead of an
// empty text, and getOSVersion puts "Android" before Java's "14" but answers an empty text,
// without the prefix, when the call fails.
std::vector<TextCase> textCases() {
    return {
        {"getChannel", &HVRDevice::getChannel, "market_cn", ""},
        {"getUid", &HVRDevice::getDeviceUid, "device-77", ""},
        {"getStaticUid", &HVRDevice::getOldDeviceId, "old-12", ""},
        {"getAllAccountInfo", &HVRDevice::getAllAccountInfo, "a;b", ""},
        {"getAccountInfo", &HVRDevice::getAccountInfo, "acct", ""},
        {"getHandSetInfo", &HVRDevice::getHandSetInfo, "Pixel|14", ""},
        {"getVersionCode", &HVRDevice::getVersionCode, "251", ""},
        {"getStartType", &HVRDevice::getStartType, "push", ""},
        {"clipboardGetText", &HVRDevice::clipboardGetText, "copied", ""},
        {"getSDcardPath", &HVRDevice::getSDcardPath, "/sdcard", ""},
        {"getDeviceModel", &HVRDevice::getDeviceModel, "Pixel 8", "unknown"},
        {"getOSVersion", &HVRDevice::getOSVersion, "Android14", ""},
        {"getPushRecordData", &HVRDevice::getPushRecordData, "rec", ""},
        {"getPushClickData", &HVRDevice::getPushClickData, "click", ""},
    };
}

struct FlagCase {
    const char* name;
    std::function<bool()> call;
    // The settings key behind the flag. For the platform calls it ends in the platform's number,
    // so it must agree with the argument in the lambda.
    const char* setting;
    // The answer when the look-up fails or Java throws; isAndroidMAbove is the one flag here that
    // falls back to true.
    bool fallback;
};

// Lambdas fix the argument of the calls that take one, so that all rows share the type bool().
std::vector<FlagCase> flagCases() {
    return {
        {"isAndroidMAbove", &HVRDevice::isAndroidMAbove, "androidMAbove", true},
        {"isExternalStoragePermissionAvailable", &HVRDevice::isExternalStoragePermissionAvailable,
         "externalStorage", false},
        {"GooglePlusIsLogin", &HVRDevice::GooglePlusIsLogin, "googlePlusLogin", false},
        {"isAvailable_Platform", [] { return HVRDevice::isAvailable_Platform(3); }, "platformAvailable.3", false},
        {"isConnected_Platform", [] { return HVRDevice::isConnected_Platform(3); }, "platformConnected.3", false},
        {"hasEnoughSpace", [] { return HVRDevice::hasEnoughSpace(100); }, "freeSpace", false},
    };
}

TEST_F(DeviceBridgeTest, TextFactsComeFromTheHostSettings) {
    useSettings(kFacts);
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.answer);
    }
    // A missing setting is an empty answer from Java; the host prefix stays on the OS version.
    useSettings({});
    // Java did answer here, only with nothing, so the result is empty and not the "unknown" of a
    // failed call.
    EXPECT_EQ(HVRDevice::getDeviceModel(), "");
    EXPECT_EQ(HVRDevice::getOSVersion(), "Android");
}

TEST_F(DeviceBridgeTest, FlagsComeFromTheHostSettings) {
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.name);
        // The free space is a number and not a flag: hasEnoughSpace(100) accepts exactly 100.
        useSettings({{c.setting, std::string(c.setting) == "freeSpace" ? "100" : "true"}});
        EXPECT_TRUE(c.call());
        // One less than the 100 asked for is too little. Testing both values also shows that the
        // answer comes from the setting, since a fallback would be the same both times.
        useSettings({{c.setting, std::string(c.setting) == "freeSpace" ? "99" : "false"}});
        EXPECT_FALSE(c.call());
    }
}

TEST_F(DeviceBridgeTest, CachedFactsAskAgainOnlyAfterAnEmptyAnswer) {
    struct Cached {
        const char* key;
        std::function<std::string()> call;
    } cases[] = {{"language", &HVRDevice::getLanguage},
                 {"versionName", &HVRDevice::getVersionName},
                 {"handSetInfo", &HVRDevice::getHandSetInfo},
                 {"versionCode", &HVRDevice::getVersionCode}};
    for (const Cached& c : cases) {
        SCOPED_TRACE(c.key);
        // Also resets the caches, so the first call really asks Java. Its empty answer must not be
        // kept, or "first" would never be seen below.
        useSettings({{c.key, ""}});
        EXPECT_EQ(c.call(), "");
        {
            // Written directly and not with useSettings(), which would reset the caches and hide
            // what is tested here.
            std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
            out << c.key << "=first\n";
        }
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        EXPECT_EQ(c.call(), "first");
        {
            std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
            out << c.key << "=second\n";
        }
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        // Java now knows "second", but the non-empty "first" was cached and stays until the caches
        // are reset.
        EXPECT_EQ(c.call(), "first");
    }
}

// Without a Java VM every look-up fails: each operation answers its fallback.
TEST_F(DeviceBridgeTest, FailedLookUpsAnswerTheFallbacks) {
    JavaVM* vm = JniHelper::getJavaVM();
    // The machine keeps running; JniHelper merely has no pointer to it, which makes each look-up
    // fail.
    JniHelper::setJavaVM(nullptr);
    // SetUp has reset the caches. Otherwise getHandSetInfo and getVersionCode could answer from
    // them without any look-up.
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.fallback);
    }
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.fallback);
    }
    Dictionary* info = HVRDevice::getLoginedInfo_Platform(0);
    // Callers get an empty dictionary and not null, so they can read it without a check.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->count(), 0u);
    HVRDevice::pushNotice(1, 10, "text", "", "");
    HVRDevice::cancelNotice(1);
    // Must be restored before takeCalls(), which goes through Java itself. The empty record then
    // shows that neither notice call reached the host.
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(DeviceBridgeTest, JavaExceptionIsClearedAndTheCallAnswersItsFallback) {
    std::map<std::string, std::string> settings = kFacts;
    // The opposite of the fallback true, so an answer of true can only come from the failed call.
    settings["androidMAbove"] = "false";
    std::string fail;
    // Every name ends with a comma, so the two extra methods can be appended directly below.
    for (const TextCase& c : textCases()) fail += std::string(c.name) + ",";
    for (const FlagCase& c : flagCases()) fail += std::string(c.name) + ",";
    settings["fail"] = fail + "pushNotification,getLoginedInfo_Platform";
    // A valid login, so the empty dictionary expected below is due to the exception and not to
    // missing data.
    settings["platformLogin.0"] = R"({"userId":"u1"})";
    useSettings(settings);
    JNIEnv* env = JniHelper::getEnv();
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.fallback);
        // JNI forbids most calls while an exception is pending, so one left behind would break the
        // next, unrelated call.
        EXPECT_FALSE(env->ExceptionCheck());
    }
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.fallback);
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(HVRDevice::getLoginedInfo_Platform(0)->count(), 0u);
    // A throwing void call leaves nothing pending: the next call reaches Java.
    HVRDevice::pushNotice(5, 60, "msg", "", "");
    EXPECT_FALSE(env->ExceptionCheck());
    HVRDevice::cancelNotice(5);
    // The push threw and left no record; the cancel after it did arrive.
    EXPECT_EQ(takeCalls(), "cancelNotification|5");
    EXPECT_EQ(HVRDevice::getLanguage(), "de");
}

TEST_F(DeviceBridgeTest, ServicesReachTheHostWithTheirArguments) {
    // The text ends in a two-byte UTF-8 character, which has to come back from Java byte for byte.
    HVRDevice::pushNotice(20151110, 3600, "77004099 \xC3\xA9", "0", "27");
    // A notice with an empty text is dropped before it reaches the host, so no line for 987 is
    // expected.
    HVRDevice::pushNotice(987, 10, "", "not", "sent");
    HVRDevice::cancelNotice(-1);
    HVRDevice::clipboardSetText("invite code");
    HVRDevice::openURL("https://example.com/a?b=1");
    HVRDevice::updateVersion("market://details", "");
    HVRDevice::testNetworkAndSendToHelpshift("device-77", "10.0.0.1:9933");
    HVRDevice::onUploadPhoto("uid-1", 2, 4);
    HVRDevice::login_Platform(0);
    HVRDevice::fabricTriggeringEvent("JoinAlliance", "", "", "", "");
    HVRDevice::doPlatformCollectUserInfo("uid-1", "Lord", "12");
    HVRDevice::clearPushCache();
    HVRDevice::GooglePlusLogout();
    HVRDevice::sendTraceLogToHelpshift("loading", "fail");
    // The record uses the names of the host's methods, which can differ from those in C++: openURL
    // arrives as showWebView and updateVersion as gotoMarket. Empty arguments keep their place,
    // hence the four bars after JoinAlliance. sendTraceLogToHelpshift adds no line.
    EXPECT_EQ(takeCalls(),
              "pushNotification|20151110|3600|77004099 \xC3\xA9|0|27\n"
              "cancelNotification|-1\n"
              "clipboardSetText|invite code\n"
              "showWebView|https://example.com/a?b=1\n"
              "gotoMarket|market://details|\n"
              "testNetwork|device-77|10.0.0.1:9933\n"
              "onUploadPhoto|uid-1|2|4\n"
              "login_Platform|0\n"
              "febricTriggeringEvent|JoinAlliance||||\n"
              "doSetHelpShiftUserInfo|uid-1|Lord|12\n"
              "clearPushCache\n"
              "GooglePlusLogout");
    // The text set through C++ is also what the host's clipboard now gives back.
    EXPECT_EQ(HVRDevice::clipboardGetText(), "invite code");
}

TEST_F(DeviceBridgeTest, LoginedInfoKeepsTheNonEmptyTexts) {
    // Only is_connect, userName and userId with a non-empty text are kept. The key "other", an
    // empty userName and the number 7 are left out, and input that is no JSON gives an empty
    // dictionary.
    struct Case {
        const char* json;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {R"({"is_connect":"1","userName":"Lord","userId":"u1","other":"x"})",
         {{"is_connect", "1"}, {"userName", "Lord"}, {"userId", "u1"}}},
        {R"({"userName":"","userId":"u2"})", {{"userId", "u2"}}},
        {R"({"userId":7})", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        useSettings({{"platformLogin.1", c.json}});
        Dictionary* info = HVRDevice::getLoginedInfo_Platform(1);
        ASSERT_NE(info, nullptr);
        // The loop below checks only the expected keys; the count catches any key that should have
        // been dropped.
        EXPECT_EQ(info->count(), c.expected.size());
        for (const auto& [key, value] : c.expected) {
            // Null both for a missing key and for a value that is not a String.
            auto* text = dynamic_cast<String*>(info->objectForKey(key));
            ASSERT_NE(text, nullptr) << key;
            EXPECT_EQ(text->getCString(), value);
        }
    }
}

TEST_F(DeviceBridgeTest, BranchLinkDataIsPostedAndSavedUpTo250Bytes) {
    NoticeRecorder recorder;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(&recorder, &NoticeRecorder::onNotice,
                                                                   notice::kBranchLinkData);
    const std::string exact(250, 'd');
    callJavaText("org/fernwick/hvr/HVR", "onGetBranchLinkData", exact);
    EXPECT_EQ(g_theBranchLinkData, exact);
    EXPECT_EQ(recorder.count, 1);
    // Already saved when the notice arrived, so an observer may read the data from UserDefault.
    EXPECT_EQ(recorder.storedLinkData, exact);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("BranchLinkData"), exact);

    // One byte over the limit: the global still takes the whole text, but nothing is posted and
    // the store keeps the 250 bytes from before.
    const std::string longer(251, 'e');
    callJavaText("org/fernwick/hvr/HVR", "onGetBranchLinkData", longer);
    EXPECT_EQ(g_theBranchLinkData, longer);
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("BranchLinkData"), exact);
}

TEST_F(DeviceBridgeTest, HostEntryPointsStoreAndPost) {
    // One recorder for each notice, so a notice posted under the wrong name would show up as a
    // wrong count.
    NoticeRecorder url, like, network;
    auto* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(&url, &NoticeRecorder::onNotice, notice::kBranchLinkUrl);
    center->addObserver(&like, &NoticeRecorder::onNotice, notice::kFBLikeResult);
    center->addObserver(&network, &NoticeRecorder::onNotice, notice::kNetworkAvailable);

    callJavaText("org/tarvel/ext/CppCallJava", "onBranchLinkUrlCreated", "https://link.example/x");
    EXPECT_EQ(g_theBranchLinkUrl, "https://link.example/x");
    EXPECT_EQ(url.count, 1);

    jvalue result{};
    result.i = 3;
    callJava("org/tarvel/lib/TarvelRenderer", "FBLikeResult", "(I)V", result);
    EXPECT_EQ(g_nFBLikeResult, 3);
    EXPECT_EQ(like.count, 1);

    JniMethodInfo info;
    // This entry point takes no argument, while callJava always passes one, so the call is written
    // out here.
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "org/fernwick/hvr/HVR", "networkAvailable", "()V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    EXPECT_FALSE(JniHelper::checkException(info.env));
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(network.count, 1);
}

TEST(DeviceBase64Test, EncodesAndDecodesStandardBase64) {
    // Lengths from zero to six bytes go through each padding twice: one byte left over gives "==",
    // two give "=", none gives no padding. The last case is built with its length because a plain
    // C string would end before the zero byte; FF FE 00 splits into 63, 63, 56 and 0, which is
    // "//4A".
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(HVRDevice::base64Encode(bytes), c.text);
        EXPECT_EQ(HVRDevice::base64DEcode(c.text), bytes);
    }
    EXPECT_EQ(HVRDevice::base64Encode({0x41}), "QQ==");
    EXPECT_EQ(HVRDevice::base64DEcode("QQ=="), (std::vector<unsigned char>{0x41}));
}

TEST(DeviceBase64Test, DecodingStopsAtPaddingOrAForeignCharacter) {
    // Decoding ends at "!" and keeps what came before it. The extra parentheses keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(HVRDevice::base64DEcode("Zm9v!Zm9v"), (std::vector<unsigned char>{'f', 'o', 'o'}));
    // Padding ends the text for good, so the valid group after "==" is ignored.
    EXPECT_EQ(HVRDevice::base64DEcode("Zg==Zm9v"), (std::vector<unsigned char>{'f'}));
    // The single "Y" left over carries only 6 bits, too few for a byte, so it adds nothing.
    EXPECT_EQ(HVRDevice::base64DEcode("Zm9vY"), (std::vector<unsigned char>{'f', 'o', 'o'}));
}

}  // namespace
