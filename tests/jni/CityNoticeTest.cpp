#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRAffairsController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kNow = 1700000000;

// The device notifications of the city's jobs and storage, read from the host's record of its
// "pushNotification" and "cancelNotification" calls in the real JVM.
class CityNoticeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);  // the world clock stands still while a test runs
        writeLocalTables(writableDir,
                         "102115=Upgrade of {0} done\n102116=#00FF00{0} built\n102117=#FF0000{0} trained\n"
                         "105660=#FFFF00{0} researched\n105661=Storage full\n30900090={0} invoked\n"
                         "30900000=Hero invoked\nn107001=Archers\nn450100=Archery\nn400000=Castle\n",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n"
                         "  <Group id=\"building\"><ItemSpec id=\"400000\" name=\"n400000\"/></Group>\n"
                         "  <Group id=\"goods\"><ItemSpec id=\"107001\" name=\"n107001\"/>"
                         "<ItemSpec id=\"450100\" name=\"n450100\"/></Group>\n</tables>\n");
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        HVRGlobalData::shared()->initFinished = true;
        takeCalls();
    }
    void TearDown() override {
        takeCalls();
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        EngineTest::TearDown();
    }

    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }

    static Dictionary* dict(const json& value) {
        Dictionary* d = Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it->is_object()) d->setObject(dict(*it), it.key());
            else d->setObject(String::create(it->is_string() ? it->get<std::string>() : it->dump()), it.key());
        }
        return d;
    }
    static void pushSetting(int type, int status, int audio) {
        HVRPushSettingInfo* setting = HVRPushSettingInfo::create();
        setting->parse(dict({{"type", std::to_string(type)}, {"status", std::to_string(status)},
                             {"audio", std::to_string(audio)}}));
        HVRGlobalData::shared()->pushSettings.push_back(setting);
    }
    // A job started in a queue, as a reply hands it over: its end `seconds` from now.
    static void startJob(int type, int itemId, int seconds) {
        HVRQueueController::getInstance()->addQueueInfo(
            dict({{"qid", "1"}, {"type", std::to_string(type)}, {"uuid", "q"},
                  {"updateTime", std::to_string((int64_t{kNow} + seconds) * 1000)},
                  {"itemObj", {{"itemId", std::to_string(itemId)}}}}));
        HVRQueueInfo& queue = HVRGlobalData::shared()->queues.at(HVRQueueController::getQID(type) + 1);
        queue.updateTime = kNow + seconds;
    }
    static HVRFunBuildInfo& producer(int type, int position, int para1, int secondsAgo) {
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo& record = HVRGlobalData::shared()->buildings[key];
        record.key = key;
        record.type = type;
        record.pos = position;
        record.state = FUN_BUILD_IDLE;
        record.para1 = para1;
        record.para2 = 10000;
        record.paraTexts[1] = std::to_string(para1);
        record.refreshTime = kNow - secondsAgo;
        return record;
    }
};

TEST_F(CityNoticeTest, QueueEndNotificationsAndTheirRebuild) {
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int training = HVRQueueController::getQID(1) + 1;
    const std::string q = std::to_string(training);

    // No type-1 setting: on, the sound flag "1"; the colour mark goes.
    startJob(1, 107001, 10);
    EXPECT_EQ(takeCalls(), "pushNotification|" + q + "|10|Archers trained|1|6");

    // With 60 s or less left a rebuild only cancels.
    queues->ResetNoticeParam(1, 0);
    EXPECT_EQ(takeCalls(), "cancelNotification|" + q);

    // A research job keeps its colour mark and is rebuilt with the new sound flag.
    const int research = HVRQueueController::getQID(6) + 1;
    const std::string r = std::to_string(research);
    // A rebuild walks the queues in id order.
    const std::string cancelBoth = training < research
                                       ? "cancelNotification|" + q + "\ncancelNotification|" + r
                                       : "cancelNotification|" + r + "\ncancelNotification|" + q;
    startJob(6, 450100, 600);
    EXPECT_EQ(takeCalls(), "pushNotification|" + r + "|600|#FFFF00Archery researched|1|8");
    queues->ResetNoticeParam(1, 0);
    EXPECT_EQ(takeCalls(), training < research ? cancelBoth + "\npushNotification|" + r + "|600|#FFFF00Archery researched|0|8"
                                               : "cancelNotification|" + r + "\npushNotification|" + r +
                                                     "|600|#FFFF00Archery researched|0|8\ncancelNotification|" + q);
    queues->ResetNoticeParam(0, 1);  // switched off: cancels only
    EXPECT_EQ(takeCalls(), cancelBoth);

    // Switched off in the settings: nothing is scheduled; a setting's sound flag is its audio.
    pushSetting(1, 0, 1);
    startJob(1, 107001, 100);
    EXPECT_EQ(takeCalls(), "");
    HVRGlobalData::shared()->pushSettings.clear();
    pushSetting(1, 1, 0);
    startJob(1, 107001, 100);
    EXPECT_EQ(takeCalls(), "pushNotification|" + q + "|100|Archers trained|0|6");

    // A job already over is not announced.
    startJob(1, 107001, 0);
    startJob(1, 107001, -30);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(CityNoticeTest, FullStorageNotificationNeedsItsSetting) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    producer(413000, 1, 3600, 3600);  // full in 6400 s
    // Without a setting of type 7 nothing is scheduled (queue notifications would be on).
    city->updateHavestPush(0);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(city->getHarvestNoticeTime(), kNow + 6400);

    pushSetting(7, 1, 1);
    city->updateHavestPush(0);
    EXPECT_EQ(takeCalls(), "cancelNotification|99\npushNotification|99|6400|Storage full|1|14");

    // Collected to full: nothing is due and the old notice goes.
    producer(413000, 1, 3600, 36000);
    city->updateHavestPush(0);
    EXPECT_EQ(takeCalls(), "cancelNotification|99");
    // A building without output never fills: no notice at all.
    producer(413000, 1, 0, 0);
    city->updateHavestPush(413000001);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(city->getFullCostTime(413000001), HVRBuildingController::kNeverFull);
}

TEST_F(CityNoticeTest, LocalAffairComesOnce) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    affairs->setPeople(100);
    affairs->setPeople(100);
    ASSERT_EQ(HVRGlobalData::shared()->personalAffairs.size(), 1u);
    EXPECT_EQ(HVRGlobalData::shared()->personalAffairs.begin()->first, "0");
    EXPECT_EQ(HVRGlobalData::shared()->personalAffairs.at("0")->rewardTime, kNow - 1);
}

}  // namespace
