/*
 * Checks shared game helpers for switches, timers, line-ups, stored flags and geometry against
 * known results. The tests write straight into shared state, namely the global data, the user
 * defaults and the controller singletons, then ask the helpers, so a value set early in a test
 * stays in force for its later checks. Fixed device and world clocks make dates and remaining
 * seconds exact. Calls that return nothing are judged by their traces: sent analytics events,
 * posted notices or fly-outs in the city.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRClock.h"
#include "model/HVRPushSettingInfo.h"
#include "scene/HVRSceneContainer.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "support/PostLog.h"
#include "utils/UtilsFixture.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"

using namespace engine;

namespace {

// The zone and clock are fixed after the base set-up and the system clock is restored before the
// base tear-down. Without that, the frozen time would carry over into whatever test runs next.
class GameQuestionsTest : public UtilsTest {
protected:
    void SetUp() override {
        UtilsTest::SetUp();
        setZone("UTC");
        HVRClock::setDeviceTime(1700000000);  // 2023-11-14 22:13:20 UTC
    }
    void TearDown() override {
        HVRClock::useSystemClock();
        UtilsTest::TearDown();
    }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    // The analytics events of category and value sent since `from`.
    static std::vector<std::string> eventsSince(size_t from) {
        std::vector<std::string> sent;
        // The log is shared and keeps growing, so callers note its size before acting. If nothing
        // was added since, the loop does not run and the result is empty.
        const auto& events = HVRGATrackingController::sentCategoryEvents();
        for (size_t i = from; i < events.size(); ++i)
            sent.push_back(events[i].category + "/" + events[i].action + "/" + events[i].label + "/" +
                           std::to_string(events[i].value));
        return sent;
    }
};

TEST_F(GameQuestionsTest, AnalyticsEventsFollowTheirSwitches) {
    EXPECT_TRUE(HVRCommonUtils::isGaEvent("10001"));
    EXPECT_FALSE(HVRCommonUtils::isGaEvent("10002"));  // "open" is "0"
    EXPECT_TRUE(HVRCommonUtils::isGaEvent("10003"));   // no "open": on
    EXPECT_FALSE(HVRCommonUtils::isGaEvent("10009"));  // no item

    // The label is the id of a switch, not text that gets sent: an empty one asks no switch, and
    // the expected event has nothing between its double slashes. An empty category, an empty
    // action or a value of 0 stops the event.
    struct Case {
        const char* category;
        const char* action;
        int value;
        const char* label;
        bool sent;
    } const cases[] = {
        {"GoldChange", "Change", 5, "", true},  {"GoldChange", "Change", 5, "10001", true},
        {"GoldChange", "Change", 5, "10002", false}, {"GoldChange", "Change", 5, "10009", false},
        {"GoldChange", "Change", 0, "", false}, {"", "Change", 5, "", false},
        {"GoldChange", "", 5, "", false},
    };
    for (const Case& c : cases) {
        const size_t before = HVRGATrackingController::sentCategoryEvents().size();
        HVRCommonUtils::addGAEvent(c.category, c.action, c.value, c.label);
        const std::vector<std::string> expected = {std::string(c.category) + "/" + c.action + "//" + std::to_string(c.value)};
        EXPECT_EQ(eventsSince(before), c.sent ? expected : std::vector<std::string>{})
            << c.category << " " << c.action << " " << c.value << " " << c.label;
    }
}

// Each counted click sends a `_click` event, and the first one of a local day adds a `_num` event.
// The day is kept in the user defaults under the category name, so the second click finds
// "20231114" there and sends only one event.
TEST_F(GameQuestionsTest, ClickCounterCountsEveryClickAndTheFirstOfEachDay) {
    UserDefault* store = UserDefault::getInstance();
    const size_t before = HVRGATrackingController::sentCategoryEvents().size();
    HVRCommonUtils::addGAEvent("GaEventRescued", "dhb_button1", "");
    HVRCommonUtils::addGAEvent("GaEventRescued", "dhb_button1", "");
    EXPECT_EQ(eventsSince(before), (std::vector<std::string>{"dhb_button1_click/click//1", "dhb_button1_num/click//1",
                                                             "dhb_button1_click/click//1"}));
    EXPECT_EQ(store->getStringForKey("GaEventRescued"), "20231114");

    // The next local day counts a user again; a filter switched off counts nothing.
    HVRClock::advanceDeviceTime(2 * 3600);
    const size_t nextDay = HVRGATrackingController::sentCategoryEvents().size();
    // The switched-off click must leave the stored day alone as well: had it written "20231115",
    // the click after it would send no `_num` event.
    HVRCommonUtils::addGAEvent("GaEventRescued", "dhb_button1", "10002");
    EXPECT_TRUE(eventsSince(nextDay).empty());
    HVRCommonUtils::addGAEvent("GaEventRescued", "dhb_button1", "10001");
    EXPECT_EQ(eventsSince(nextDay), (std::vector<std::string>{"dhb_button1_click/click//1", "dhb_button1_num/click//1"}));
    EXPECT_EQ(store->getStringForKey("GaEventRescued"), "20231115");
}

TEST_F(GameQuestionsTest, PushNoticesAreOnUnlessTheirRecordIsOff) {
    for (auto [type, status] : {std::pair<int, int>{1, 0}, {2, 1}}) {
        HVRPushSettingInfo* setting = HVRPushSettingInfo::create();
        setting->type = type;
        setting->status = status;
        data()->pushSettings.emplace_back(setting);
    }
    EXPECT_FALSE(HVRCommonUtils::isPushNotify(1));
    EXPECT_TRUE(HVRCommonUtils::isPushNotify(2));
    EXPECT_TRUE(HVRCommonUtils::isPushNotify(3));  // no record
}

// Gifting needs buying to be possible plus its own switch, so "wesmoor" with only the gift switch
// on allows neither. "market_global" allows buying even with the recharge switch off, while
// "common" refuses both with both switches on.
TEST_F(GameQuestionsTest, BuyingAndGiftingByChannelAndSwitches) {
    struct Case {
        const char* channel;
        bool rechargeSwitch, giftSwitch;
        bool recharge, gift;
    } const cases[] = {
        {"common", true, true, false, false},        {"wesmoor", false, true, false, false},
        {"wesmoor", true, false, true, false},       {"wesmoor", true, true, true, true},
        {"market_global", false, false, true, false}, {"market_global", false, true, true, true},
    };
    for (const Case& c : cases) {
        data()->publishRegion = c.channel;
        data()->rechargeAble = c.rechargeSwitch;
        data()->giftAble = c.giftSwitch;
        EXPECT_EQ(HVRCommonUtils::isRechargeAble(), c.recharge) << c.channel << c.rechargeSwitch << c.giftSwitch;
        EXPECT_EQ(HVRCommonUtils::isGiftAble(), c.gift) << c.channel << c.rechargeSwitch << c.giftSwitch;
    }
    EXPECT_FALSE(HVRCommonUtils::isTestPlatformAndServer());
    HVRCommonUtils::HVRLog("%d", 1);
}

TEST_F(GameQuestionsTest, SpeedEffectsRunUntilTheirEndOnTheWorldClock) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // The world clock counts milliseconds. The `.0` makes this a double product, as 1700000000 *
    // 1000 does not fit a 32-bit int.
    world->resetTime(1700000000.0 * 1000);
    auto item = [](double end) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(std::to_string(static_cast<long long>(end))), "endTime");
        return d;
    };
    auto& items = HVRToolController::getInstance()->statusItems;
    // 90500 ms ahead reads as 90 whole seconds, the half second being dropped. An end 5000 ms in
    // the past gives -5, so callers of getSpeedEffectTime must expect negative values; an unknown
    // id gives 0.
    items[501] = item(world->getTime() + 90500);
    items[502] = item(world->getTime() - 5000);
    EXPECT_TRUE(HVRCommonUtils::hasSpeedEffect(501));
    EXPECT_EQ(HVRCommonUtils::getSpeedEffectTime(501), 90);
    EXPECT_FALSE(HVRCommonUtils::hasSpeedEffect(502));
    EXPECT_EQ(HVRCommonUtils::getSpeedEffectTime(502), -5);
    EXPECT_FALSE(HVRCommonUtils::hasSpeedEffect(503));
    EXPECT_EQ(HVRCommonUtils::getSpeedEffectTime(503), 0);
}

// True means the advert still counts as new. A click stores the current date under a key made of
// user id and advert id, which is why "ad2" stays new, and it posts one refresh notice; asking
// posts none.
TEST_F(GameQuestionsTest, EventsAdvertIsNewUntilClickedThatDay) {
    data()->playerInfo.uid = "u7";
    data()->setWorldTime(1700000000, 8);
    // The log must exist before the click to count its notice. It is made with `new`, so the test
    // gives up its own reference at the end.
    PostLog* refreshes = new PostLog({notice::kExcitingEventsAdCellRefresh});
    EXPECT_TRUE(HVRCommonUtils::getExcitingEventsClickCount("ad1"));
    HVRCommonUtils::setExcitingEventsClickCount("ad1");
    EXPECT_FALSE(HVRCommonUtils::getExcitingEventsClickCount("ad1"));
    EXPECT_TRUE(HVRCommonUtils::getExcitingEventsClickCount("ad2"));
    // The server's UTC time on the device's calendar.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("exciting_events_ad_cell.click.data_u7_ad1"), "2023-11-14");
    EXPECT_EQ(refreshes->count(), 1);
    refreshes->release();
}

// The four keys start with values that differ from the fresh state, so a pass means they were
// really rewritten. The fallbacks "?", false and -1 would fail the checks, which exposes a key
// that was merely removed.
TEST_F(GameQuestionsTest, NewAccountStartsItsStoredFlagsAfresh) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("Rescued", "1");
    store->setStringForKey("firstGoWorld", "");
    store->setBoolForKey("TASK_TIPS_ON", false);
    store->setIntegerForKey("user_shili", 2);
    HVRCommonActions::clearBufferData();
    EXPECT_EQ(store->getStringForKey("Rescued", "?"), "");
    EXPECT_EQ(store->getStringForKey("onFixWatchTower"), "watchTowerUnFixed");
    EXPECT_EQ(store->getStringForKey("hideQuestGuide"), "hideQuest");
    EXPECT_EQ(store->getStringForKey("firstGoWorld"), "firstGoWorld");
    EXPECT_TRUE(store->getBoolForKey("TASK_TIPS_ON", false));
    EXPECT_EQ(store->getIntegerForKey("user_shili", -1), 0);
}

TEST_F(GameQuestionsTest, LineUpsOpenByPlayerLevel) {
    // "fight_number": level 5 opens 2 slots, level 10 opens 3, level 20 opens 4.
    data()->generalConfig.formationOpenLevels = {{5, 2}, {10, 3}, {20, 4}};
    // The highest pair reached gives the open slots and the pair after it the next level: 12 has
    // reached {10, 3}, so 3 are open and 20 comes next. Below the first pair none is open, and
    // from 20 on the next level is -1.
    struct Case {
        int level;
        int open, nextLevel;
    } const cases[] = {{1, 0, 5}, {5, 2, 10}, {12, 3, 20}, {20, 4, -1}, {99, 4, -1}};
    for (const Case& c : cases) {
        data()->playerInfo.level = c.level;
        EXPECT_EQ(HVRCommonUtils::getFormationOpenNum(), c.open) << c.level;
        EXPECT_EQ(HVRCommonUtils::getNextFormationOpenLevel(), c.nextLevel) << c.level;
    }
    EXPECT_TRUE(HVRCommonUtils::isFormationOpen(3));
    EXPECT_EQ(HVRCommonUtils::getGeneralOnFormationNum(3), 0);
}

TEST_F(GameQuestionsTest, GeneralsFeaturesAndSoulExchange) {
    data()->generals["g1"].status = 1;
    data()->generals["g2"].status = 3;
    // One general in the asked state is enough: g2 has status 3, while neither of the two has
    // status 2.
    EXPECT_TRUE(HVRCommonUtils::checkGeneralState(3));
    EXPECT_FALSE(HVRCommonUtils::checkGeneralState(2));

    EXPECT_FALSE(HVRCommonUtils::isBtnOpen(7));  // nothing opened
    // Ids are matched as whole entries: 1 is not found, although the text "17" contains that
    // digit.
    data()->playerInfo.openedSystem = "3,17,7";
    EXPECT_TRUE(HVRCommonUtils::isBtnOpen(7));
    EXPECT_TRUE(HVRCommonUtils::isBtnOpen(17));
    EXPECT_FALSE(HVRCommonUtils::isBtnOpen(1));

    // "hero" k1 to k3 by colour 1 to 3; any other colour needs 1.
    Dictionary* hero = Dictionary::create();
    for (auto [key, value] : {std::pair<const char*, const char*>{"k1", "10"}, {"k2", "20"}, {"k3", "40"}})
        hero->setObject(String::create(value), key);
    Dictionary* config = Dictionary::create();
    config->setObject(hero, "hero");
    Dictionary* login = Dictionary::create();
    login->setObject(config, "dataConfig");
    // The table is read from login data through "dataConfig" and "hero", and it has to be loaded
    // before the prices are asked.
    HVRCommonUtils::initConfigData(login);
    const int expected[] = {1, 10, 20, 40, 1};
    for (int colour = 0; colour <= 4; ++colour)
        EXPECT_EQ(HVRCommonUtils::getSoulExChangeNeedByColor(colour), expected[colour]) << colour;
}

TEST_F(GameQuestionsTest, MarchLineUpCountsGeneralsUpToTheLimit) {
    data()->marchGeneralMax = 2;
    HVRTroopsController* troops = HVRTroopsController::getInstance();
    PostLog* posts = new PostLog({notice::kTroopsBattle});
    // The argument is a change to the count. With a limit of 2 the count goes to 1, then 2, is
    // refused a third, and drops to 1 at the end. The refused call posts nothing, hence three
    // notices from four calls.
    EXPECT_TRUE(troops->selHero(1));
    EXPECT_FALSE(troops->isFullHero());
    EXPECT_TRUE(troops->selHero(1));
    EXPECT_TRUE(troops->isFullHero());
    EXPECT_FALSE(troops->selHero(1));  // beyond the limit: nothing changes
    EXPECT_EQ(troops->getSelectedGenerals(), 2);
    EXPECT_TRUE(troops->selHero(-1));
    EXPECT_EQ(posts->count(), 3);
    posts->release();

    // With a limit of 2, slots 0 and 1 are made empty, so "g1" goes and slot 1 appears. Slot 3
    // lies beyond the limit and keeps "g9".
    troops->generalSlots = {{0, "g1"}, {3, "g9"}};
    troops->resetGeneralToSend();
    EXPECT_EQ(troops->generalSlots, (std::map<int, std::string>{{0, ""}, {1, ""}, {3, "g9"}}));
    // A limit beyond any line-up creates a bounded number of slots.
    data()->marchGeneralMax = 2000000000;
    troops->resetGeneralToSend();
    EXPECT_EQ(troops->generalSlots.size(), static_cast<size_t>(HVRTroopsController::kMaxGeneralSlots));
}

TEST_F(GameQuestionsTest, LeaderReplaceTimeByPowerSteps) {
    EXPECT_EQ(HVRAllianceManagerFunView::getReplaceTime(5), 0);  // no "Alliance_switch" yet
    // k1 = 1000 and k3 = 5000 are the steps, k2 = 60, k4 = 120 and k5 = 300 the times.
    data()->replaceSteps = {1000, 5000};
    data()->replaceTimes = {60, 120, 300};
    // The number of steps reached picks the time: 999 reaches none and takes 60, 1000 reaches one
    // and takes 120, 5000 reaches both and takes 300. So there is one more time than steps. The
    // last case needs a 64-bit power: cut to 32 bits, 1 << 40 would be 0 and give 60.
    struct Case {
        int64_t power;
        int64_t seconds;
    } const cases[] = {{0, 60}, {999, 60}, {1000, 120}, {4999, 120}, {5000, 300}, {int64_t{1} << 40, 300}};
    for (const Case& c : cases) EXPECT_EQ(HVRAllianceManagerFunView::getReplaceTime(c.power), c.seconds) << c.power;
    data()->replaceTimes = {60};  // a step without its time takes the last time
    EXPECT_EQ(HVRAllianceManagerFunView::getReplaceTime(2000), 60);
}

TEST_F(GameQuestionsTest, MonthCardRewardFliesOutInTheCity) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    step();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // The effect needs both a city scene and a node. This call comes before any city is entered
    // and has to return quietly; the later one with a null node in the city must add no flight.
    HVRCommonActions::rewardMonthCardEffect(Node::create());  // no city: nothing
    scenes->gotoLoading(false);
    scenes->gotoScene(1, false, true, -1);
    HVRBuildingScene* city = scenes->getBuildingScene();
    // An ASSERT, since the lines below use the pointer; the size check further down protects the
    // index [0] in the same way.
    ASSERT_NE(city, nullptr);
    HVRCommonActions::rewardMonthCardEffect(nullptr);
    EXPECT_TRUE(city->itemFlyOuts().empty());
    Node* button = Node::create();
    HVRCommonActions::rewardMonthCardEffect(button);
    ASSERT_EQ(city->itemFlyOuts().size(), 1u);
    const HVRBuildingScene::ItemFlyOut& flight = city->itemFlyOuts()[0];
    EXPECT_EQ(flight.node.get(), button);
    EXPECT_EQ(flight.itemId, 406000);
    EXPECT_EQ(flight.amount, 120000);
    EXPECT_EQ(flight.type, -1);
}

TEST_F(GameQuestionsTest, MarchDirectionBySector) {
    // Angles start at west and turn through south at 90, so 180 is east and -90 is north. Eastern
    // directions borrow the western name and set the mirror flag: 135 is "SW" mirrored, 225 "NW"
    // mirrored. The step from "W" to "SW" falls between 22 and 23. 720 counts as 0, but -400 gets
    // no name.
    struct Case {
        float angle;
        const char* direction;
        bool mirrored;
    } const cases[] = {
        {0, "W", false},     {22, "W", false},    {23, "SW", false},  {68, "SW", false},  {90, "S", false},
        {135, "SW", true},   {180, "W", true},    {225, "NW", true},  {-90, "N", false},  {300, "NW", false},
        {338, "W", false},   {720, "W", false},   {-400, "", false},
    };
    for (const Case& c : cases) {
        // The call sets the flag but does not clear it, so it has to start as false for each
        // angle, or one mirrored case would spoil those after it.
        bool mirror = false;
        EXPECT_EQ(HVRCommonUtils::getDirectionStr(c.angle, mirror), c.direction) << c.angle;
        EXPECT_EQ(mirror, c.mirrored) << c.angle;
    }
    bool mirror = true;  // never cleared
    EXPECT_EQ(HVRCommonUtils::getDirectionStr(90, mirror), "S");
    EXPECT_TRUE(mirror);
    mirror = false;
    EXPECT_EQ(HVRCommonUtils::getDirectionStr(std::nanf(""), mirror), "");
}

TEST_F(GameQuestionsTest, CrossingsOfALineWithBorderSegments) {
    // Two vertical borders at x = 10 and x = 20, a last point without a partner.
    const std::vector<Vec2> border = {Vec2(10, -10), Vec2(10, 10), Vec2(20, -10), Vec2(20, 10), Vec2(30, 0)};
    // Points pair up as 0 with 1 and 2 with 3. This line crosses both borders: getCrossPoint
    // answers with one point, getCrossPoints with both.
    EXPECT_EQ(HVRCommonUtils::getCrossPoint(border, Vec2(0, 0), Vec2(40, 0)), Vec2(10, 0));
    EXPECT_EQ(HVRCommonUtils::getCrossPoints(border, Vec2(0, 0), Vec2(40, 0)), (std::vector<Vec2>{Vec2(10, 0), Vec2(20, 0)}));
    // Starting right of the first border, this line meets only the second. From x = 15 to 20 it
    // covers 5 of its 25 units across and so falls 2 of its 10 units down, from y = 5 to 3.
    EXPECT_EQ(HVRCommonUtils::getCrossPoint(border, Vec2(15, 5), Vec2(40, -5)), Vec2(20, 3));
    // Touching an end or running along a border is no strict crossing.
    EXPECT_EQ(HVRCommonUtils::getCrossPoint(border, Vec2(0, 10), Vec2(10, 10)), Vec2(-1, -1));
    EXPECT_EQ(HVRCommonUtils::getCrossPoint(border, Vec2(10, -20), Vec2(10, 20)), Vec2(-1, -1));
    EXPECT_TRUE(HVRCommonUtils::getCrossPoints(border, Vec2(11, 0), Vec2(19, 0)).empty());
}

}  // namespace
