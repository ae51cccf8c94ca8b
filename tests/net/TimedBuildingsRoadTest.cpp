#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "command/BuildingCommands.h"
#include "command/GeneralCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRHelicopterController.h"
#include "model/HVRClock.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

// The cafeteria, the helicopter and the lords through the real Java client, TCP and the
// development server's scripted replies (devserver/fixtures/replies.json); the device notices as
// the Java host records its "pushNotification" and "cancelNotification" calls. The device and
// world clocks stand at kNow.
class TimedBuildingsRoadTest : public CityRoadFixture {
protected:
    TimedBuildingsRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRClock::setDeviceTime(kNow);
        data()->setWorldTime(kNow, 0);
        HVRWorldController::getInstance()->resetTime(static_cast<double>(kNow) * 1000);
        const int key = HVRBuildingController::getBuildKey(460000, 5);
        HVRFunBuildInfo& shop = data()->buildings[key];
        shop.key = key;
        shop.type = 460000;
        shop.pos = 5;
        shop.state = FUN_BUILD_IDLE;
        shop.para1 = 3600;
        shop.para2 = 7200;
        data()->playerInfo.uid = "me";
        HVRGameUI::getInstance();
        takeCalls();
    }
    void TearDown() override {
        takeCalls();
        HVRClock::useSystemClock();
        CityRoadFixture::TearDown();
    }

    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
    // The notice calls the host recorded since the last look, one a line; its other calls left out.
    static std::string takeNoticeCalls() {
        std::istringstream calls(takeCalls());
        std::string line, notices;
        while (std::getline(calls, line)) {
            if (line.rfind("pushNotification|", 0) != 0 && line.rfind("cancelNotification|", 0) != 0) continue;
            notices += (notices.empty() ? "" : "\n") + line;
        }
        return notices;
    }
    // A flat dictionary of texts, as the Java side hands one over.
    static Dictionary* dict(const json& value) {
        Dictionary* d = Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            d->setObject(String::create(it->is_string() ? it->get<std::string>() : it->dump()), it.key());
        return d;
    }
    // The player's switch of push notices of kind 9.
    static void pushSwitch(int status) {
        HVRPushSettingInfo* setting = HVRPushSettingInfo::create();
        setting->parse(dict({{"type", "9"}, {"status", std::to_string(status)}, {"audio", "0"}}));
        data()->pushSettings.push_back(setting);
    }
    // Sends the command and steps until the server answered it and the reply was handled.
    void sendAndWait(CommandBase* command) {
        const size_t before = framesOf(command->getCommand()).size();
        const std::string name = command->getCommand();
        command->sendAndRelease();
        ASSERT_TRUE(pumpUntil([&] { return framesOf(name).size() > before && idle(); }));
    }

    static constexpr const char* kTexts =
        "78000015=Saved {0} food\n"
        "78000016=The cafeteria waits\n"
        "78000020={0} food an hour, {1} in all\n"
        "77004099=The helicopter is back\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\"><ItemSpec id=\"460000\" idle_time=\"3600\"/></Group>\n"
        "</tables>\n";
};

TEST_F(TimedBuildingsRoadTest, LoginPeriodSetsOnlyTheNoticesStillAhead) {
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    struct Case {
        const char* what;
        int endIn;  ///< seconds from now to the period's end
        const char* calls;
    };
    const Case cases[] = {
        {"running", 600,
         "cancelNotification|20150820\npushNotification|20150820|600|Saved 7200 food|0|21\n"
         "cancelNotification|20150821\npushNotification|20150821|4200|The cafeteria waits|0|22"},
        // Ended, idle time still ahead: only the idle notice.
        {"ended", -600, "cancelNotification|20150821\npushNotification|20150821|3000|The cafeteria waits|0|22"},
        // Ended longer ago than the idle time: the idle notice is only cancelled.
        {"idle long ago", -3600, "cancelNotification|20150821"},
        {"idle far past", -7200, "cancelNotification|20150821"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop->initData(dict({{"startTime", std::to_string((int64_t{kNow} - 60) * 1000)},
                             {"endTime", std::to_string((int64_t{kNow} + c.endIn) * 1000)},
                             {"currCost", "50"}}));
        EXPECT_EQ(takeNoticeCalls(), c.calls);
        EXPECT_EQ(shop->getFoodReduce(), c.endIn > 0 ? 50 : 0);
    }
    // Push notices of kind 9 switched off: both are only cancelled.
    pushSwitch(0);
    shop->initData(dict({{"endTime", std::to_string((int64_t{kNow} + 600) * 1000)}}));
    EXPECT_EQ(takeNoticeCalls(), "cancelNotification|20150820\ncancelNotification|20150821");
}

TEST_F(TimedBuildingsRoadTest, CafeteriaPeriodComesFromTheServer) {
    sendAndWait(new FoodUseCommand("b-shop"));
    const json frame = framesOf("build.consume.food.upgrade").back();
    EXPECT_EQ(frame["params"]["uuid"], "b-shop");
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    // The scripted period: two hours from now on, 120 food an hour less.
    EXPECT_TRUE(shop->isInState());
    EXPECT_EQ(shop->getFoodReduce(), 120);
    EXPECT_EQ(shop->getTimeLast(), 7200);
    EXPECT_EQ(takeNoticeCalls(),
              "cancelNotification|20150820\npushNotification|20150820|7200|Saved 7200 food|0|21\n"
              "cancelNotification|20150821\npushNotification|20150821|10800|The cafeteria waits|0|22");
}

TEST_F(TimedBuildingsRoadTest, RescueFlightSetsTheReturnNoticeWhenAllowed) {
    sendAndWait(new RescueCommand(2));
    EXPECT_EQ(framesOf("get.airplane").back()["params"]["type"], 2);
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    EXPECT_EQ(helicopter->getStartTime(), kNow);
    EXPECT_EQ(helicopter->getCDTime(), 1800);
    EXPECT_FALSE(helicopter->isHelicopterBack());
    EXPECT_EQ(helicopter->getItemIds(), std::vector<int>{200101});
    EXPECT_EQ(helicopter->getTotalItemNums(), std::vector<int>{3});
    EXPECT_EQ(helicopter->getCurHeroSaved(), 2002);
    EXPECT_EQ(HVRExploreTaskController::getInstance()->getSavedHeros(), (std::vector<int>{2001, 2002}));
    EXPECT_EQ(HVRExploreTaskController::getInstance()->getHeroToSave(), 2003);
    EXPECT_EQ(takeNoticeCalls(), "cancelNotification|20151110\npushNotification|20151110|1800|The helicopter is back|0|27");

    pushSwitch(0);
    sendAndWait(new RescueCommand(1));
    EXPECT_EQ(takeNoticeCalls(), "cancelNotification|20151110");
}

TEST_F(TimedBuildingsRoadTest, ExploreTasksAndTheLordsRevivalComeFromTheServer) {
    sendAndWait(new ExploreQuestCommand("", 0, 0));
    HVRExploreTaskController* tasks = HVRExploreTaskController::getInstance();
    ASSERT_EQ(tasks->getTaskItems()->count(), 2u);
    EXPECT_EQ(tasks->getRefreshPrice(), 20);
    EXPECT_EQ(tasks->getSavedHeros(), std::vector<int>{2001});

    sendAndWait(new HeroCommand("me", 4));
    const json frame = framesOf("user.hero").back();
    EXPECT_EQ(frame["params"]["targetUid"], "me");
    EXPECT_EQ(frame["params"]["type"], "4");
    // The scripted revival: the lord fell 450 s ago with a 600 s cooldown.
    EXPECT_EQ(HVRCloneController::getInstance()->getCountDownTime(), 150);
    EXPECT_EQ(data()->playerInfo.gold, 900);
}

}  // namespace
