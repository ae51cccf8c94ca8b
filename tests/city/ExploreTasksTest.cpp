/*
 * Checks how flight data, rewards, explore tasks and lord changes get from server replies into the
 * controllers. The first tests call the setters directly to pin down their rules for null,
 * duplicate and mixed input; the later ones feed whole replies to the commands and read the
 * controllers back. The helicopter, task, whip, prison and clone controllers are shared
 * singletons, so within a test each step sees what the earlier ones stored, and the order of the
 * steps matters.
 */
#include <string>
#include <vector>

#include "city/CityFixture.h"
#include "command/BuildingCommands.h"
#include "command/GeneralCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRWhipController.h"
#include "support/SessionFixture.h"

using namespace engine;

namespace {

// The rescue helicopter's controllers and the replies that fill them, on the city fixture.
class ExploreTasksTest : public CityTest {
protected:
    static HVRHelicopterController* helicopter() { return HVRHelicopterController::getInstance(); }
    static HVRExploreTaskController* tasks() { return HVRExploreTaskController::getInstance(); }
    // The cast is unchecked, so the JSON passed in has to be an array; an object would be treated
    // as the wrong type.
    static Array* array(const nlohmann::json& value) { return static_cast<Array*>(cityValue(value)); }
    // Reads the ids in list order and keeps duplicates, which lets a test see which of two equal
    // tasks was removed. It dereferences the list and casts its elements unchecked, so the list
    // must exist and hold dictionaries.
    static std::vector<std::string> taskIds() {
        std::vector<std::string> ids;
        for (Ref* task : *tasks()->getTaskItems())
            ids.push_back(HVRDictReader::getString(static_cast<Dictionary*>(task), "taskId"));
        return ids;
    }
    // Wraps the parameters in the cmd and params envelope that handleRecieve is given.
    static Dictionary* reply(const std::string& cmd, const nlohmann::json& params) {
        return cityDict({{"cmd", cmd}, {"params", params}});
    }
};

TEST_F(ExploreTasksTest, HelicopterIsBackOnceItsFlightTimeHasPassed) {
    // These three checks have to come before the first setter, because they describe a helicopter
    // that has no stored start time at all, which differs from a stored start time of 0.
    EXPECT_FALSE(helicopter()->isHelicopterBack()) << "no start time stored yet";
    EXPECT_FALSE(helicopter()->isFlying());
    EXPECT_TRUE(helicopter()->isRescueReward());
    struct Case {
        int start, flight;
        bool back, rewardGot;
    };
    // With kNow - 30 and 60 the flight ends at kNow + 30, so it is still out; with kNow - 60 it
    // ends exactly at kNow, which already counts as back. In the last row the sum is 4294967200,
    // above the int limit of 2147483647; wrapped to 32 bits it would be -96 and the helicopter
    // would seem to be back.
    const Case cases[] = {
        {0, 60, true, true},              // a start time of 0: back, and its reward taken
        {kNow - 30, 60, false, false},    // still out
        {kNow - 60, 60, true, false},     // back this second, its reward waits
        {kNow, 0, true, false},
        {2147483600, 2147483600, false, false},  // no overflow of start + flight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.flight));
        helicopter()->setStartTime(c.start);
        helicopter()->setCDTime(c.flight);
        // Expected in all rows, including those where the helicopter is back: it tells that a
        // start time has been stored, not that the flight is still going on.
        EXPECT_TRUE(helicopter()->isFlying());
        EXPECT_EQ(helicopter()->isHelicopterBack(), c.back);
        EXPECT_EQ(helicopter()->isRewardGot(), c.rewardGot);
    }
    // Drops the singleton with its stored times; the next helicopter() call gets a fresh one.
    HVRHelicopterController::destroyInstance();
    EXPECT_FALSE(helicopter()->isFlying()) << "a new helicopter has not flown";
}

TEST_F(ExploreTasksTest, RewardAndStockListsTakeOnlyDictionaries) {
    EXPECT_FALSE(helicopter()->hasItems());
    // The string in the middle is skipped in all three lists alike, so index 1 describes the gold
    // reward in ids, counts and types. The lists are read in parallel and must keep equal length.
    helicopter()->setItems(array({{{"item", "200101"}, {"num", "2"}, {"type", "goods"}}, "junk",
                                  {{"item", "7"}, {"num", "500"}, {"type", "gold"}}}));
    EXPECT_TRUE(helicopter()->hasItems());
    EXPECT_EQ(helicopter()->getItemIds(), (std::vector<int>{200101, 7}));
    EXPECT_EQ(helicopter()->getItemNums(), (std::vector<int>{2, 500}));
    EXPECT_EQ(helicopter()->getItemTypes(), (std::vector<std::string>{"goods", "gold"}));
    helicopter()->setItems(array(nlohmann::json::array({{{"item", "9"}}})));
    EXPECT_EQ(helicopter()->getItemIds(), std::vector<int>{9}) << "a second list replaces the first";
    // A missing type is stored as an empty string instead of being left out, which keeps the types
    // in step with the ids.
    EXPECT_EQ(helicopter()->getItemTypes(), std::vector<std::string>{""});
    // Null is accepted and empties the lists.
    helicopter()->setItems(nullptr);
    EXPECT_TRUE(helicopter()->getItemIds().empty());

    // The number 5 is no dictionary and is dropped, so count 3 stays paired with it-1 and count 1
    // with it-2.
    helicopter()->setItemCounts(array({{{"count", "3"}, {"uuid", "it-1"}}, 5, {{"count", "1"}, {"uuid", "it-2"}}}));
    EXPECT_EQ(helicopter()->getTotalItemNums(), (std::vector<int>{3, 1}));
    EXPECT_EQ(helicopter()->getUUIDs(), (std::vector<std::string>{"it-1", "it-2"}));
}

TEST_F(ExploreTasksTest, SavedHeroesTasksAndRewards) {
    struct Case {
        const char* text;
        std::vector<int> heroes;
    };
    // Empty pieces between, before and after commas are dropped and give no hero 0. SOS stands for
    // an empty list.
    for (const Case& c : {Case{"SOS", {}}, Case{"2001,,2002", {2001, 2002}}, Case{"", {}}, Case{"7", {7}},
                          Case{",2003,", {2003}}}) {
        // Two heroes are stored before each case, so the cases that expect none prove that the old
        // list was cleared and was not simply empty from the start.
        tasks()->setSavedHeros("1,2");
        tasks()->setSavedHeros(c.text);
        EXPECT_EQ(tasks()->getSavedHeros(), c.heroes) << '"' << c.text << '"';
    }

    // The list keeps its own copy of the reply's elements.
    Array* reply = array({{{"taskId", "t-1"}}, {{"taskId", "t-2"}}, {{"taskId", "t-1"}}});
    tasks()->setTaskItems(reply);
    // Emptying the source array would empty the controller's list too if it had kept the same
    // array.
    reply->removeAllObjects();
    EXPECT_EQ(taskIds(), (std::vector<std::string>{"t-1", "t-2", "t-1"}));
    // With t-1, t-2, t-1 stored, the first element goes and the later duplicate stays, hence the
    // order t-2, t-1 and not t-1, t-2.
    tasks()->removeTask("t-1");
    EXPECT_EQ(taskIds(), (std::vector<std::string>{"t-2", "t-1"})) << "only the first match goes";
    // An unknown id leaves the list as it is.
    tasks()->removeTask("t-9");
    EXPECT_EQ(taskIds().size(), 2u);
    // Source and destination are the same array here. A setter that cleared its list before
    // copying would lose both tasks.
    tasks()->setTaskItems(tasks()->getTaskItems());
    EXPECT_EQ(taskIds().size(), 2u) << "its own list handed back stays";
    // Null leaves an empty list rather than a null one; taskIds() and other callers may loop over
    // it without a check.
    tasks()->setTaskItems(nullptr);
    ASSERT_NE(tasks()->getTaskItems(), nullptr);
    EXPECT_TRUE(taskIds().empty());
    // Removing from the empty list has to pass without effect.
    tasks()->removeTask("t-2");

    Dictionary* reward = cityDict({{"item", "200101"}});
    tasks()->setCurRewardDict(reward);
    // Changes the source after the call: the controller must still hold 200101 and not 7.
    reward->setObject(String::create("7"), "item");
    EXPECT_EQ(HVRDictReader::getString(tasks()->getCurRewardDict(), "item"), "200101") << "a copy is kept";
    // The reward dictionary does become null, unlike the task list above, so its readers have to
    // be ready for that.
    tasks()->setCurRewardDict(nullptr);
    EXPECT_EQ(tasks()->getCurRewardDict(), nullptr);

    tasks()->setRewardList(array({{{"item", "1"}}, {{"item", "2"}}}));
    EXPECT_EQ(tasks()->getRewardList()->count(), 2u);
    HVRWhipController::getInstance()->setRewardList(array({{{"type", "3"}}}));
    // Expecting 2 and not 3 shows that a new list replaces the earlier one; null then leaves an
    // empty list.
    HVRWhipController::getInstance()->setRewardList(array({{{"type", "4"}}, {{"type", "5"}}}));
    EXPECT_EQ(HVRWhipController::getInstance()->getRewardList()->count(), 2u);
    HVRWhipController::getInstance()->setRewardList(nullptr);
    EXPECT_EQ(HVRWhipController::getInstance()->getRewardList()->count(), 0u);
}

TEST_F(ExploreTasksTest, RescueReplyFillsBothControllers) {
    // Objects made with new start with one reference held by the test, which the release calls at
    // the end give back. The log must outlive the command that calls into it.
    auto* log = new ResultRecorder();
    auto* command = new RescueCommand(2);
    command->setCallback(log->callback());
    EXPECT_EQ(command->getData()->valueForKey("type")->getString(), "");  // an integer parameter
    EXPECT_EQ(HVRDictReader::getInt(command->getData(), "type"), 2);

    // An error ends silently: nothing stored, nobody called, no message.
    ASSERT_TRUE(command->handleRecieve(reply("get.airplane", {{"errorCode", "E100001"}, {"startTime", ms(kNow)}})));
    // The refused reply carried a start time as well. Had it been applied, the helicopter would
    // now count as flying.
    EXPECT_FALSE(helicopter()->isFlying());
    EXPECT_TRUE(log->codes.empty());
    EXPECT_TRUE(notices().empty());

    // The start time is in milliseconds and loses its fraction: 1700000000999 becomes 1700000000.
    // The flight time is already in seconds and is taken as 1800.
    ASSERT_TRUE(command->handleRecieve(reply(
        "get.airplane", {{"startTime", "1700000000999"}, {"time", "1800"},
                         {"reward", {{{"item", "200101"}, {"num", "2"}, {"type", "goods"}}}},
                         {"prizes", {{"goods", {{{"count", "3"}, {"uuid", "it-1"}}}}}},
                         {"heroHaved", "2001,2002"}, {"heroToSave", "2003"}, {"heroSaved", "2002"}})));
    EXPECT_EQ(helicopter()->getStartTime(), 1700000000);
    EXPECT_EQ(helicopter()->getCDTime(), 1800);
    EXPECT_EQ(helicopter()->getItemIds(), std::vector<int>{200101});
    EXPECT_EQ(helicopter()->getUUIDs(), std::vector<std::string>{"it-1"});
    EXPECT_EQ(helicopter()->getCurHeroSaved(), 2002);
    EXPECT_EQ(tasks()->getSavedHeros(), (std::vector<int>{2001, 2002}));
    EXPECT_EQ(tasks()->getHeroToSave(), 2003);
    // The one time value of the reply feeds both controllers: the helicopter's flight time and the
    // rescue time of the tasks.
    EXPECT_EQ(tasks()->getRescueNeedTime(), 1800);
    // A single code in the log also confirms that the error reply before it called nobody.
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});

    // A collection reply without the optional keys keeps what they set.
    auto* collect = new RescueCommand(3);
    ASSERT_TRUE(collect->handleRecieve(reply("get.airplane", {{"startTime", "0"}, {"time", "1800"}})));
    // A start time of 0 in the reply marks the reward as taken, while the flight time is still
    // sent.
    EXPECT_TRUE(helicopter()->isRewardGot());
    EXPECT_EQ(helicopter()->getItemIds(), std::vector<int>{200101});
    EXPECT_EQ(tasks()->getHeroToSave(), 2003);
    collect->release();
    command->release();
    log->release();
}

TEST_F(ExploreTasksTest, ExploreReplyReplacesOrExtendsTheTaskList) {
    // The empty task id asks for the list; the reply's taskArray replaces the stored tasks. The
    // second command names a task and gets one new_task instead.
    auto* list = new ExploreQuestCommand("", 0, 0);
    ASSERT_TRUE(list->handleRecieve(reply("get.airplaneSearch",
                                          {{"refreshTimeRemained", "600"}, {"refresh_interval", "3600"},
                                           {"refreshPrice", "20"}, {"heroHaved", "SOS"},
                                           {"task", {{"taskArray", {{{"taskId", "t-1"}}, {{"taskId", "t-2"}}}}}}})));
    EXPECT_EQ(taskIds(), (std::vector<std::string>{"t-1", "t-2"}));
    EXPECT_EQ(tasks()->getRefreshTimeRemained(), 600);
    EXPECT_EQ(tasks()->getRefreshInterval(), 3600);
    EXPECT_EQ(tasks()->getRefreshPrice(), 20);
    EXPECT_TRUE(tasks()->getSavedHeros().empty());
    list->release();

    auto* fly = new ExploreQuestCommand("t-1", 0, 0);
    ASSERT_TRUE(fly->handleRecieve(reply("get.airplaneSearch",
                                         {{"task", {{"new_task", {{"taskId", "t-3"}}}, {"time", "900"},
                                                    {"startTime", "1700000000000"},
                                                    {"reward", {{{"item", "200101"}}}}}}})));
    // The new task is added behind the existing ones. The task flown for, t-1, stays in the list
    // after this reply.
    EXPECT_EQ(taskIds(), (std::vector<std::string>{"t-1", "t-2", "t-3"}));
    // The flag is true on a new helicopter and turns false here, since the reward now comes from
    // an explore flight.
    EXPECT_FALSE(helicopter()->isRescueReward()) << "an explore flight";
    EXPECT_EQ(helicopter()->getCDTime(), 900);
    EXPECT_EQ(helicopter()->getStartTime(), 1700000000);
    EXPECT_EQ(tasks()->getRewardList()->count(), 1u);
    fly->release();
}

TEST_F(ExploreTasksTest, LordRepliesReachThePrisonTheCloneAndTheLords) {
    // The own lord is the one whose key equals the player's uid; cap-1 is a captive beside him.
    data()->playerInfo.uid = "me";
    data()->leaders["cap-1"].name = "Captive";
    data()->leaders["me"].name = "Me";
    data()->playerInfo.gold = 500;
    data()->resources.food = 10;
    data()->resources.wood = 20;
    // Sends one lord command, feeds it the reply and returns the codes its callback got. The
    // parameters are taken by value because the type is added to them, and a missing heroUid falls
    // back to the own lord. An empty result means that the callback was not called.
    auto send = [](int type, nlohmann::json params) {
        auto* log = new ResultRecorder();
        auto* command = new HeroCommand(params.value("heroUid", std::string("me")), type);
        command->setCallback(log->callback());
        params["type"] = std::to_string(type);
        EXPECT_TRUE(command->handleRecieve(reply("user.hero", params)));
        // Copied before the log is released, as the vector goes away with it.
        const std::vector<int> codes = log->codes;
        command->release();
        log->release();
        return codes;
    };
    const std::vector<int> success{NetResult::kSuccess};

    // 6 flogs, 7 renames; an unknown lord changes nothing but still calls back.
    EXPECT_EQ(send(6, {{"heroUid", "cap-1"}, {"thrashTime", ms(kNow)}, {"thrashNum", "2"}}), success);
    EXPECT_EQ(data()->leaders.at("cap-1").thrashNum, 2);
    EXPECT_EQ(send(7, {{"heroUid", "cap-1"}, {"nickName", "Renamed"}}), success);
    EXPECT_EQ(data()->leaders.at("cap-1").name, "Renamed");
    EXPECT_EQ(send(7, {{"heroUid", "nobody"}, {"nickName", "X"}}), success);
    // The lookup for an unknown lord must not create a record on the way.
    EXPECT_EQ(data()->leaders.count("nobody"), 0u);

    // 3 executes him and hands the prison its period, up to the first entry that is no dictionary.
    EXPECT_EQ(send(3, {{"heroUid", "cap-1"},
                       {"effectArr", {{{"startTime", ms(kNow)}, {"endTime", ms(kNow + 300)}}, "junk",
                                      {{"startTime", ms(kNow)}, {"endTime", ms(kNow + 900)}}}}}),
              success);
    EXPECT_EQ(data()->leaders.count("cap-1"), 0u);
    // Reading stops at the string, so the first entry's 300 s stand and the later 900 s entry is
    // not used.
    EXPECT_EQ(HVRPrisonController::getInstance()->getCountDownTime(), 300);

    // 4 revives the own lord: his record, gold, resources present, the clone's cooldown.
    EXPECT_EQ(send(4, {{"heroUid", "me"}, {"revivalTime", ms(kNow - 450)}, {"revivalCD", "600000"},
                       {"heroState", "2"}, {"gold", "900"}, {"food", "77"}}),
              success);
    EXPECT_EQ(data()->leaders.at("me").revivalCd, 600000);
    EXPECT_EQ(data()->leaders.at("me").heroState, 2);
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_EQ(data()->resources.food, 77);
    EXPECT_EQ(data()->resources.wood, 20) << "a resource the reply leaves out stays";
    // Several values changed, but the resource notification is posted once for the reply.
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    // The cooldown is in milliseconds: 600000 are 600 s, and 450 s of them have passed since the
    // revival time, which leaves 150.
    EXPECT_EQ(HVRCloneController::getInstance()->getCountDownTime(), 150);
    // The clone data applies even for a lord no longer held.
    EXPECT_EQ(send(4, {{"heroUid", "gone"}, {"revivalTime", "0"}}), success);
    // A revival time of 0 without a cooldown ends the countdown, replacing the 150 s from the
    // reply before.
    EXPECT_EQ(HVRCloneController::getInstance()->getCountDownTime(), 0);
    // 5 pays with resources: an amount below 0 is none and keeps the stock.
    EXPECT_EQ(send(5, {{"heroUid", "me"}, {"food", "-30"}, {"wood", "15"}}), success);
    // Food keeps the 77 from the revival: -30 is neither stored nor subtracted. The 15 for wood is
    // the new stock, not a difference.
    EXPECT_EQ(data()->resources.food, 77);
    EXPECT_EQ(data()->resources.wood, 15);

    // 9 pays with gold; 0 releases.
    EXPECT_EQ(send(9, {{"heroUid", "me"}, {"gold", "12"}}), success);
    EXPECT_EQ(data()->playerInfo.gold, 12);
    data()->leaders["cap-2"].name = "Other";
    EXPECT_EQ(send(0, {{"heroUid", "cap-2"}}), success);
    EXPECT_EQ(data()->leaders.count("cap-2"), 0u);

    // An error shows its text and calls nobody.
    EXPECT_TRUE(send(0, {{"heroUid", "me"}, {"errorCode", "E100001"}}).empty());
    EXPECT_EQ(notices(), std::vector<std::string>{"Refused"});
    EXPECT_EQ(data()->leaders.count("me"), 1u);
}

}  // namespace
