/*
 * Runs the C++ platform helpers against a live Java host and compares the text that the host
 * recorded with expected lines, so a call is followed across JNI to its Java method. Taking the
 * record also empties it, which lets a table row see just its own calls. What gets through depends
 * on state the cases change: the publish region, the stored consent and the host's settings file,
 * which the host is told to read again after a change. Calls that stay on the C++ side are looked
 * up in the helper's own list of tracked calls instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRAdConsent.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "base/Utf8.h"
#include "controller/HVRNetController.h"
#include "fuzz/JsonToDict.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "platform/UserDefault.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The bridge against the Java host: each call's record is what reached the host's stand-in kits.
class PlatformBridgeTest : public EngineTest {
protected:
    // A failed assertion here keeps the test body from running, so no test calls into a VM that is
    // not up. The common starting point is the global region with ad reports allowed; a test that
    // needs another one sets it itself. The record is taken last, to drop whatever the preparation
    // left in it.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        HVRGlobalData::shared()->publishRegion = "market_global";
        allowAdReports(true, false);
        HVRAppLibHelper::clearTrackedCalls();
        takeCalls();
    }
    // Record, consent and settings file outlast a test, so they are put back here. The region is
    // not, because SetUp sets it again.
    void TearDown() override {
        takeCalls();
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, "");
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        EngineTest::TearDown();
    }

    // The host's record since the last look, one call a line ("method|arg|arg").
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }

    // The player's consent, the device's ad-tracking limit and further host settings lines.
    static void allowAdReports(bool consent, bool limited, const std::string& extra = "") {
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, consent ? "1" : "");
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        // Append mode keeps the lines that writeSettings has just written. The stream is a
        // temporary, closed at the end of this statement, so the file is complete before the host
        // is asked to reload it.
        std::ofstream(jvmtest::settingsPath(), std::ios::app)
            << "limitAdTracking=" << (limited ? "true" : "false") << "\n" << extra;
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
};

// The record is compared as a whole text, so a wrong method name, a changed argument order or one
// call too many fails the row. Some arguments are added on the way: ZBGameCenterSysGiveVC(50)
// arrives as "sysGiveVCLog|Gold|50", with the currency name put in front of the amount.
TEST_F(PlatformBridgeTest, EachCallReachesItsJavaMethodWithItsArguments) {
    const struct {
        const char* what;
        std::function<void()> call;
        const char* recorded;
    } cases[] = {
        {"pay log", [] { HVRAppLibHelper::sendPayLog("4.99", "9001"); }, "sendPayLog|4.99|9001"},
        {"registration", [] { HVRAppLibHelper::fbEventCompletedRegistration(); }, "fbEventCompletedRegistration"},
        {"tutorial", [] { HVRAppLibHelper::fbEventCompletedTutorial(); }, "fbEventCompletedTutorial"},
        {"level", [] { HVRAppLibHelper::fbEventAchievedLevel(9); }, "fbEventAchievedLevel|9"},
        {"fb purchase", [] { HVRAppLibHelper::fbEventPurchase("4.99", "USD"); }, "fbEventPurchase|4.99|USD"},
        {"fb track", [] { HVRAppLibHelper::fbEventTrack("first_pay"); }, "fbEventTrack|first_pay"},
        {"game data", [] { HVRAppLibHelper::ZBGameCenterSetGameData("S3", 12); }, "setGamerData|S3|12"},
        {"logout", [] { HVRAppLibHelper::ZBGameCenterLogout(); }, "gamerLogout"},
        {"gold log", [] { HVRAppLibHelper::ZBGameCenterBuyVirtualCurrencyLog("Gold", 300, 1, 1999); },
         "buyVirtualCurrencyLog|Gold|300|1|1999"},
        {"gift log", [] { HVRAppLibHelper::ZBGameCenterBuyGiftLog("9005", 1, 499); }, "buyGiftLog|9005|1|499"},
        {"given gold", [] { HVRAppLibHelper::ZBGameCenterSysGiveVC(50); }, "sysGiveVCLog|Gold|50"},
        // An item bought with gold is logged with the number of items, not the gold paid.
        {"item bought", [] { HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC("200045", 3); },
         "buyVirtualItemsByVCLog|200045|3"},
        // The accepting setters pass nothing on.
        {"empty setters",
         [] {
             HVRAppLibHelper::ryEventPayStart("o-1", "iap", "$", 4.99f);
             HVRAppLibHelper::ryEventPaySuccess("o-1", "iap", "$", 4.99f);
             HVRAppLibHelper::setAccount("a");
             HVRAppLibHelper::setAccountName("n");
             HVRAppLibHelper::setLevel(3);
             HVRAppLibHelper::setShili(2);
             HVRAppLibHelper::setGameServer("S3");
             HVRAppLibHelper::setCustomEvent("BuyBuildQueue", "", "", "", "");
             HVRAppLibHelper::saveDataToParse("k", "v");
         },
         ""},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(), c.recorded) << c.what;
        // A Java exception left pending would spoil the JNI calls of the following rows, so it is
        // looked for after each one.
        EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck()) << c.what;
    }
}

// The same four calls are made in each region and two of them arrive. "market_global" lets the
// tracking event and the score through; "common" and an unset region let the two ryEvent calls
// through instead. The expected lines keep the order of the calls.
TEST_F(PlatformBridgeTest, RegionDecidesBetweenTheGlobalKitsAndTheOthers) {
    const struct {
        const char* region;
        const char* recorded;
    } cases[] = {
        {"market_global", "trackEvent|register\nsubmitScore|12"},
        {"common", "ryEventRegister|10001\nryEventLoginSuccess|10001"},
        {"", "ryEventRegister|10001\nryEventLoginSuccess|10001"},
    };
    for (const auto& c : cases) {
        HVRGlobalData::shared()->publishRegion = c.region;
        HVRAppLibHelper::sendAdjustTrack("register");
        HVRAppLibHelper::ryEventRegister("10001");
        HVRAppLibHelper::updatePlatformScore(12);
        HVRAppLibHelper::ryEventLoginSuccess("10001");
        EXPECT_EQ(takeCalls(), c.recorded) << c.region;
    }
}

TEST_F(PlatformBridgeTest, UidReachesTheKitsOnlyWhileAdReportsAreAllowed) {
    // The two ryEvent calls go out only away from the global region. Under "market_global" they
    // would be missing whatever the consent, and the rows would prove nothing about it.
    HVRGlobalData::shared()->publishRegion = "common";
    const struct {
        bool consent;
        bool limited;
        const char* recorded;
    } cases[] = {
        {true, false, "gamerLogin|u-7\nryEventRegister|u-7\nryEventLoginSuccess|u-7\nsetGamerData|S3|4"},
        {false, false, "setGamerData|S3|4"},
        {true, true, "setGamerData|S3|4"},
    };
    // Consent and the device's limit both count: the uid goes out with consent given and no limit
    // set, and either one alone is enough to hold back the three calls that carry it. The game
    // data has a server and a level but no uid, so it arrives in each row.
    for (const auto& c : cases) {
        allowAdReports(c.consent, c.limited);
        HVRAppLibHelper::ZBGameCenterLogin("u-7");
        HVRAppLibHelper::ryEventRegister("u-7");
        HVRAppLibHelper::ryEventLoginSuccess("u-7");
        HVRAppLibHelper::ZBGameCenterSetGameData("S3", 4);
        EXPECT_EQ(takeCalls(), c.recorded) << "consent " << c.consent << ", limited " << c.limited;
    }
}

// The login's player step tells the channel's game centre the server and level, and logs the uid
// in only while ad reports are allowed.
TEST_F(PlatformBridgeTest, ThePlayerStepOfTheLoginReachesTheGameCentre) {
    // The server name expected in the record is this zone, "HVR3", and not the bare serverId "3"
    // of the login data.
    HVRNetController::shared()->setZone("HVR3");
    auto* login = static_cast<Dictionary*>(
        jsonToValue({{"user", {{"uid", "10001"}, {"name", "Tester"}, {"level", "12"}, {"serverId", "3"}}}}));
    const struct {
        bool consent;
        const char* recorded;
    } cases[] = {{true, "setGamerData|HVR3|12\ngamerLogin|10001"}, {false, "setGamerData|HVR3|12"}};
    // The Java chat's share of the step is the chat's own test.
    ChatServiceTarvel::enableNativeChat = false;
    for (const auto& c : cases) {
        allowAdReports(c.consent, false);
        // The list of tracked calls is emptied for each row, otherwise the second row could pass
        // on entries left by the first.
        HVRAppLibHelper::clearTrackedCalls();
        HVRCommonUtils::initPlayerInfo(login);
        EXPECT_EQ(takeCalls(), c.recorded) << "consent " << c.consent;
        // The setters send nothing to Java, so the host's record cannot show them and the C++ list
        // is searched instead. They are expected without consent too, since the account stays on
        // this side of the bridge.
        const std::vector<std::string>& calls = HVRAppLibHelper::trackedCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "setAccount:10001"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "setGameServer:HVR3"), calls.end());
    }
    // The flag is static and would carry over into later tests. The loop above uses only non-fatal
    // checks, so a failed row still reaches this line and the purge of the controller that holds
    // the zone.
    ChatServiceTarvel::enableNativeChat = true;
    HVRNetController::purgeShared();
}

// A level is reported when it differs from the stored one. With nothing stored, level 1 is
// reported but a higher first level is only stored: 5, 6, 6 stores 5 silently, reports 6 and
// ignores the second 6. The additional "reach_level_6" event belongs to the global region, and
// levels 1 and 2 have no such event.
TEST_F(PlatformBridgeTest, MainBuildingLevelIsReportedWhenItChanges) {
    const struct {
        const char* what;
        const char* region;
        std::vector<int> levels;
        const char* recorded;
        int stored;
    } cases[] = {
        {"first start at 1", "market_global", {1}, "fbEventAchievedLevel|1", 1},
        {"first start at 5, then 6, 6 again", "market_global", {5, 6, 6},
         "fbEventAchievedLevel|6\ntrackEvent|reach_level_6", 6},
        {"6 outside the global region", "common", {5, 6}, "fbEventAchievedLevel|6", 6},
        {"each change, also downwards", "market_global", {1, 2, 2, 1}, "fbEventAchievedLevel|1\nfbEventAchievedLevel|2\n"
                                                                       "fbEventAchievedLevel|1", 1},
    };
    UserDefault* store = UserDefault::getInstance();
    for (const auto& c : cases) {
        // Zero means that no level is stored yet. Without this reset a row would begin with the
        // level the row before it ended on.
        store->setIntegerForKey(HVRAppLibHelper::kLastLevelKey, 0);
        HVRGlobalData::shared()->publishRegion = c.region;
        for (int level : c.levels) HVRAppLibHelper::fbEventMainBuildingLevel(level);
        EXPECT_EQ(takeCalls(), c.recorded) << c.what;
        EXPECT_EQ(store->getIntegerForKey(HVRAppLibHelper::kLastLevelKey), c.stored) << c.what;
    }
}

TEST_F(PlatformBridgeTest, TextsCrossAsStandardUtf8) {
    const struct {
        // A std::string with an explicit length can hold the NUL row: 3 + 1 + 3 = 7 bytes. Built
        // from a plain literal, the text would end at the NUL and the row would test only "nul".
        std::string sent;
        std::string recorded;
    } cases[] = {
        {"레벨 \xC3\xA9", "레벨 \xC3\xA9"},
        // A character outside the basic plane: modified UTF-8 would give six bytes for it.
        {"gift \xF0\x9F\x8E\x81", "gift \xF0\x9F\x8E\x81"},
        {std::string("nul\0end", 7), std::string("nul\0end", 7)},
        // Bytes that are not UTF-8 become U+FFFD, one per maximal subpart, and the call goes on.
        {"a\xC3(b\xFF", "a\xEF\xBF\xBD(b\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // In the last row C3 announces a continuation byte, but "(" is none, so C3 alone is
        // replaced and "(" survives. FF can never begin a character and is replaced as well.
        HVRAppLibHelper::fbEventTrack(c.sent);
        EXPECT_EQ(takeCalls(), "fbEventTrack|" + c.recorded);
        EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    }
}

TEST_F(PlatformBridgeTest, JavaExceptionLosesThatCallOnly) {
    // The additional settings line makes the host's fbEventTrack throw, so that call leaves no
    // record.
    allowAdReports(true, false, "fail=fbEventTrack\n");
    HVRAppLibHelper::fbEventTrack("two_days_login");
    // Checked before the next call, because JNI calls must not be made with an exception pending.
    // The event that follows shows that the bridge still works.
    EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    HVRAppLibHelper::sendAdjustTrack("two_days_login");
    EXPECT_EQ(takeCalls(), "trackEvent|two_days_login");
}

// A host without the game-centre kit: its class does not load in a VM of its own (a child process
// that starts one), so every game-centre call is skipped and the other kits still hear theirs.
TEST_F(PlatformBridgeTest, MissingKitSkipsItsCalls) {
    // The threadsafe style runs the test program anew for the child, which therefore starts a VM
    // itself. A plain fork would inherit a VM without its other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must exit with 0 and print the expected text; brackets and bar are escaped because
    // the text is matched as a regular expression. The pending flag is read before fbEventTrack
    // makes a further JNI call. std::_Exit runs neither destructors nor exit handlers, and
    // TearDown is not reached, which is why the folders are removed by hand.
    EXPECT_EXIT(
        {
            allowAdReports(true, false, "leftOut=org.fernwick.zb.ZbGamerDataExt\n");
            HVRAppLibHelper::ZBGameCenterLogin("u-7");
            HVRAppLibHelper::ZBGameCenterSetGameData("S3", 4);
            HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC("200045", 3);
            HVRAppLibHelper::ZBGameCenterLogout();
            const bool pending = JniHelper::getEnv()->ExceptionCheck();
            HVRAppLibHelper::fbEventTrack("after");
            const std::string recorded = takeCalls();
            fprintf(stderr, "recorded [%s] pending %d\n", recorded.c_str(), pending ? 1 : 0);
            const int code = recorded == "fbEventTrack|after" && !pending ? 0 : 1;
            // The child made a test folder and a VM settings folder of its own: it leaves neither.
            removeWritableDir();
            jvmtest::removeSettingsFolder();
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "recorded \\[fbEventTrack\\|after\\] pending 0");
}

// Number 1 selects the terms; 2, 0 and -4 give the privacy text, so an unknown number still yields
// a document. No paragraph may begin with "[" or "#", and none may stand in both documents, which
// would show a text divided at the wrong place.
TEST_F(PlatformBridgeTest, ServiceTermsAreTwoDocumentsOfParagraphs) {
    const std::vector<std::string> terms = HVRAppLibHelper::getServiceTerms(1);
    const std::vector<std::string> privacy = HVRAppLibHelper::getServiceTerms(2);
    ASSERT_GE(terms.size(), 2u);
    ASSERT_GE(privacy.size(), 2u);
    EXPECT_EQ(terms.front(), "게임 서비스 이용약관");
    EXPECT_EQ(privacy.front(), "개인정보 처리방침");
    EXPECT_EQ(HVRAppLibHelper::getServiceTerms(0), privacy);
    EXPECT_EQ(HVRAppLibHelper::getServiceTerms(-4), privacy);
    for (const auto* document : {&terms, &privacy}) {
        for (const std::string& paragraph : *document) {
            EXPECT_TRUE(isValidUtf8(paragraph)) << paragraph;
            EXPECT_FALSE(paragraph.empty());
            EXPECT_NE(paragraph.front(), '[') << paragraph;
            EXPECT_NE(paragraph.front(), '#') << paragraph;
        }
    }
    for (const std::string& paragraph : terms)
        EXPECT_EQ(std::count(privacy.begin(), privacy.end(), paragraph), 0) << paragraph;
}

}  // namespace
