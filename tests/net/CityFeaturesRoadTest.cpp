/*
 * Drives city requests end to end and judges them by the frames the server received and by the
 * data the replies wrote. The tests first put the shared player data, the user defaults and
 * sometimes the settings into a known state, because entering the city already acts on them. They
 * then create the city under the running scene, trigger a request from Java or by a direct call,
 * and pump frames until the server has it and the client is idle. The last test swaps the game
 * protocol for a local web server and takes the two install reports apart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Ext/HVRAdConsent.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;
using nlohmann::json;

namespace {

// The city's flag, like, advertising id, research and timed-task requests through the real Java
// client, TCP and the development server's replies (devserver/fixtures/replies.json).
class CityFeaturesRoadTest : public CityRoadFixture {
protected:
    CityFeaturesRoadTest() : CityRoadFixture("", "<tables/>") {}

    // User defaults and the player data are process-wide, so a flag, consent or advertising id
    // left by an earlier test would change what the city sends on entry. They are emptied here,
    // after the base set-up. The sprite frame is registered under the name built from the country
    // code the tests use.
    void SetUp() override {
        CityRoadFixture::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("flags.png", Rect(0, 0, 64, 40)), "DE.png");
        UserDefault* store = UserDefault::getInstance();
        store->setStringForKey(HVRBuildingScene::kFlagKey, "");
        store->setStringForKey(HVRAdConsent::kConsentKey, "");
        data()->playerInfo.countryFlag = "";
        data()->gaid = "";
        data()->recordedGaid = "";
    }

    // The device facts arrive from Java as they do on a phone.
    void fromJava(const char* method, const std::string& text) {
        // The descriptor names one String argument and no result, so it fits only Java methods of
        // that shape. The step afterwards gives the game a turn before the caller reads the
        // outcome, as the first test does at once with getCountry().
        HVRJniCall::callStaticVoid("org/tarvel/ext/Native", method, "(Ljava/lang/String;)V", text);
        step();
    }
    // The device's ad-tracking setting in the host's settings.
    static void setLimitAdTracking(bool limited) {
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        // The file is opened for appending so that the lines just written by writeSettings stay.
        // The temporary stream closes at the end of the statement, which puts the line on disk
        // before Java is told to reload.
        std::ofstream(jvmtest::settingsPath(), std::ios::app) << "limitAdTracking=" << (limited ? "true" : "false") << "\n";
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
    HVRBuildingScene* enterCity() {
        HVRBuildingScene* city = HVRBuildingScene::create(1);
        Director::getInstance()->getRunningScene()->addChild(city);
        return city;
    }
};

TEST_F(CityFeaturesRoadTest, AFirstEntrySendsTheDeviceCountryAndTheReplyRaisesTheFlag) {
    fromJava("nativeSetFromCountry", "DE");
    ASSERT_EQ(data()->getCountry(), "DE");
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(city->getNationalFlag(), nullptr);
    // Waiting for idle as well as for the frame lets the reply arrive before the checks go on.
    ASSERT_TRUE(pumpUntil([this] { return framesOf("set.countryflag").size() == 1 && idle(); }));
    EXPECT_EQ(framesOf("set.countryflag")[0]["params"]["flag"], "DE");
    EXPECT_TRUE(pumpUntil([city] { return city->getNationalFlag() != nullptr; }));
    EXPECT_EQ(data()->playerInfo.countryFlag, "DE");
    // The extra frames give a second request the chance to show up; counting at once would prove
    // nothing.
    pumpFrames(10);
    EXPECT_EQ(framesOf("set.countryflag").size(), 1u) << "the reply's redraw sends nothing";
}

TEST_F(CityFeaturesRoadTest, TheAdvertisingIdIsBoundOnlyWithConsentAndWithoutLimitedTracking) {
    data()->playerInfo.countryFlag = "DE";
    data()->science.initialised = true;
    struct Case {
        const char* consent;
        bool limited;
        const char* gaid;
        bool bound;
    };
    // Each of the first three rows breaks one condition: no consent, tracking limited, or the id
    // "missed", which counts as no id. Only the last row meets them all.
    for (const Case& c : {Case{"", false, "ad-7", false}, Case{"1", true, "ad-7", false},
                          Case{"1", false, "missed", false}, Case{"1", false, "ad-7", true}}) {
        // framesOf returns every frame since the test began, so the count taken here cuts off
        // those of earlier rows.
        const size_t before = framesOf("bind.gaid").size();
        data()->recordedGaid = "";
        data()->gaid = "";
        setLimitAdTracking(c.limited);
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, c.consent);
        // "missed" is written straight into the data, while a real id takes the road through Java.
        if (std::string(c.gaid) == "missed") data()->gaid = "missed";
        else fromJava("nativeSetGaid", c.gaid);
        HVRBuildingScene* city = enterCity();
        city->getScienceData();
        // The result is dropped on purpose: the number of frames below decides the row, whether or
        // not idle was reached.
        pumpUntil([] { return idle(); });
        pumpFrames(5);
        const auto all = framesOf("bind.gaid");
        const std::vector<json> frames(all.begin() + before, all.end());
        ASSERT_EQ(frames.size(), c.bound ? 1u : 0u) << c.consent << " " << c.limited << " " << c.gaid;
        if (c.bound) {
            EXPECT_EQ(frames[0]["params"]["gaid"], "ad-7");
            EXPECT_EQ(data()->recordedGaid, "ad-7");
            EXPECT_TRUE(city->trackDBM());
            EXPECT_NE(city->lastTrackUrl().find("/ddm/activity/"), std::string::npos);
            EXPECT_NE(city->lastTrackUrl().find("dc_muid="), std::string::npos);
        } else {
            EXPECT_EQ(data()->recordedGaid, "");
            EXPECT_FALSE(city->trackTencent());
        }
        // The city leaves the scene so that the next row enters a fresh one.
        city->removeFromParent();
    }
}

TEST_F(CityFeaturesRoadTest, ALikeFromJavaSendsTheLikeCommand) {
    data()->playerInfo.countryFlag = "DE";
    data()->fbLikeUrl = "page-link";
    HVRBuildingScene* city = enterCity();
    HVRJniCall::callStaticVoid("org/tarvel/lib/TarvelRenderer", "FBLikeResult", "(I)V", 0);
    ASSERT_TRUE(pumpUntil([this] { return framesOf("user.pray.like").size() == 1 && idle(); }));
    // The mark is stored under a key derived from the liked page, so a like counts for that page's
    // link.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRBuildingScene::likeMarkKey("page-link")), "liked");
    (void)city;
}

TEST_F(CityFeaturesRoadTest, TheResearchAndTimedTaskRepliesFillTheirData) {
    data()->playerInfo.countryFlag = "DE";
    data()->science.initialised = false;
    HVRCompTimeForPlayController* tasks = HVRCompTimeForPlayController::getInstance();
    // One second in the past makes the task overdue when the timer looks at it. The activity is
    // found through its list of task ids, which is why "t-1" stands in all three tables.
    tasks->taskInfoMap["t-1"].stopTime = data()->getTimeStamp() - 1;
    tasks->actInfoMap["act-1"].taskIds.push_back("t-1");
    tasks->getTaskTimer() = {"t-1"};
    HVRBuildingScene* city = enterCity();
    city->getScienceData();
    city->timerCompForPlay(0);
    ASSERT_TRUE(pumpUntil([this] {
        return !framesOf("science.data.init").empty() && !framesOf("show.task7day.info").empty() && idle();
    }));
    EXPECT_EQ(framesOf("show.task7day.info")[0]["params"]["actId"], "act-1");
    EXPECT_TRUE(data()->science.initialised);
    ASSERT_EQ(tasks->actRewardFlags.size(), 1u);
    EXPECT_EQ(tasks->actRewardFlags[0].first, "act-1");
    EXPECT_TRUE(tasks->actRewardFlags[0].second);
}

// Percent escapes back to bytes ("+" stays: Base64 text has none unescaped).
std::string percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign, so "%3D" gives "=" while a
        // cut-off "%3" at the end is copied as it stands. Digits that are not hexadecimal make
        // stoi throw.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string queryValue(const std::string& query, const std::string& key) {
    // The key is compared at the start of a field and with its equals sign, so "v" does not match
    // "conv_type". In "conv_type=X&v=abc" the second field starts at 12 and yields the 3
    // characters from 14. A missing key gives the same empty text as an empty value.
    const std::string marker = key + "=";
    for (size_t start = 0; start <= query.size();) {
        const size_t end = std::min(query.find('&', start), query.size());
        if (query.compare(start, marker.size(), marker) == 0) return query.substr(start + marker.size(), end - start - marker.size());
        start = end + 1;
    }
    return "";
}

TEST_F(CityFeaturesRoadTest, TheInstallReportsReachTheirEndpointsSignedAndScrambled) {
    // Port 0 lets the system choose a free port, so the host can only be built after the start.
    ASSERT_TRUE(server.startWeb(0));
    const std::string host = "http://127.0.0.1:" + std::to_string(server.webPort());
    HVRSettings::set("dbmActivityHost", host);
    HVRSettings::set("dbmAdvertiserSource", "src9");
    HVRSettings::set("dbmActivityCategory", "cat9");
    HVRSettings::set("tencentConversionHost", host);
    HVRSettings::set("tencentAppId", "app9");
    HVRSettings::set("tencentAdvertiserId", "adv9");
    HVRSettings::set("tencentSignKey", "sign-key-0013");
    HVRSettings::set("tencentEncryptKey", "scramble-key-016");
    data()->playerInfo.countryFlag = "DE";
    data()->recordedGaid = "ab-7";
    setLimitAdTracking(false);
    UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, "1");
    HVRBuildingScene* city = enterCity();
    // The hash is taken of the upper-case id although "ab-7" is recorded, because trackDBM
    // upper-cases it before hashing.
    const std::string hash = HVRCommonUtils::md5Hex("AB-7");
    const std::string seconds = std::to_string(data()->getTimeStamp());

    ASSERT_TRUE(city->trackDBM());
    EXPECT_EQ(data()->recordedGaid, "AB-7") << "upper-cased in place";
    ASSERT_TRUE(city->trackTencent());
    ASSERT_TRUE(pumpUntil([this] { return server.webRequests().size() >= 2; }, 10));
    const auto requests = server.webRequests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/ddm/activity/src=src9;cat=cat9;type=invmedia;dc_muid=" + hash + ";ord=" + seconds);
    EXPECT_EQ(requests[1].path, "/conv/app/app9/conv");
    const std::string& query = requests[1].query;
    EXPECT_EQ(queryValue(query, "conv_type"), "MOBILEAPP_ACTIVITE");
    EXPECT_EQ(queryValue(query, "app_type"), "IOS");
    EXPECT_EQ(queryValue(query, "advertiser_id"), "adv9");
    const std::vector<unsigned char> scrambled = HVRDevice::base64DEcode(percentDecode(queryValue(query, "v")));
    // XOR with the same key is its own inverse, so the scrambling function also restores the text.
    const std::string plain = HVRBuildingScene::simple_xor(std::string(scrambled.begin(), scrambled.end()), "scramble-key-016");
    // The signature covers the key, the method and the encoded address with only these two
    // parameters; the sign itself is then appended to them.
    const std::string url = host + "/conv/app/app9/conv?muid=" + hash + "&conv_time=" + seconds;
    const std::string sign = HVRCommonUtils::md5Hex("sign-key-0013&GET&" + HVRBuildingScene::UrlEncode(url));
    EXPECT_EQ(plain, "muid=" + hash + "&conv_time=" + seconds + "&sign=" + sign);
}

}  // namespace
