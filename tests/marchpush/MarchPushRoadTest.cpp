/*
 * Runs march pushes the whole way: a development server sends them over a local TCP connection,
 * and the client's network layer and push dispatcher bring them to the world controller. The
 * fixture opens a session and fixes the clocks; a test then sends a batch with pushAll, which
 * returns once the last message has been applied, and reads the march table. Where a result
 * depends on time passing, the test advances the device clock and calls the controller's update
 * itself, so no real waiting is involved except for messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "net/NetFixture.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int64_t kNowSeconds = 1700000000;
constexpr int64_t kNow = kNowSeconds * 1000;
constexpr int kCity = 100 + 100 * 1201 + 1;
// A tile index is x + y * 1201 + 1, so the city is (100, 100) and the target (104, 103), which
// gives 123808.
constexpr int kTarget = 104 + 103 * 1201 + 1;

// One march's pushes as the development server sends them over TCP to the Java client, routed by
// the push dispatcher on the main thread, on a device clock standing at kNowSeconds.
class MarchPushRoadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // messages go to the session controller and the push dispatcher
        // The shared data and network objects are dropped before the new scene and session, so
        // nothing held by an earlier test is carried in.
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        // A constant source: time doesn't run by itself, and only setDeviceTime and
        // advanceDeviceTime move it.
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        server.setPushInitOnLogin(false);
        // Address, port and zone have to be in place before openSession, which connects with them.
        net()->setIp("127.0.0.1");
        net()->setPort(server.port());
        net()->setZone("HVR0");
        ASSERT_TRUE(openSession());
        // The device clock counts seconds and the world clock milliseconds; both are put to the
        // same moment after the session is open.
        HVRClock::setDeviceTime(kNowSeconds);
        world()->resetTime(kNow);
        data()->playerInfo.uid = "p-1";
        data()->playerInfo.name = "Me";
        // Two monsters, of level 12 and level 3, lie on either side of the adventure level of 5
        // used below.
        loadLocalTables(nullptr, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables><Group id=\"monster\">"
                                 "<ItemSpec id=\"801012\" level=\"12\"/><ItemSpec id=\"801003\" level=\"3\"/>"
                                 "</Group></tables>");
    }
    void TearDown() override {
        // The clock is shared by the whole process, so both the fixed time and the constant source
        // are taken off again for the tests that follow.
        HVRClock::useSystemClock();
        HVRClock::setMonotonicSource(nullptr);
        NetFixture::TearDown();
    }

    static HVRNetController* net() { return HVRNetController::shared(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    // Gives null for a march not held. The pointer is the table's own record, so it is good only
    // as long as the table keeps it.
    static HVRMarchInfo* march(const std::string& uuid) {
        auto it = world()->marchs.find(uuid);
        return it == world()->marchs.end() ? nullptr : it->second.get();
    }

    // The server pushes the messages in order, then a stamina push as a marker; true once the
    // marker is applied: every push before it has been handled.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& message : messages) server.push(message);
        // A new number for each call within a test, 1001 first, so a marker applied earlier can't
        // end the wait. This rests on the messages being handled in the order they were sent.
        const int marker = 1000 + ++m_marker;
        server.push({{"cmd", "push.stamina.rollback"}, {"params", {{"stamina", marker}}}});
        return pumpUntil([&] { return world()->staminaValue == marker; });
    }
    // Only builds the message; pushAll sends it.
    static json push(const std::string& cmd, const json& params) { return {{"cmd", cmd}, {"params", params}}; }
    // The player's own march out of the city, with the fields given on top.
    static json own(const std::string& uuid, const json& fields) {
        // Neither "mt" nor "tct" is given, so a march time has to be worked out from "st" and
        // "et", here 30000 ms.
        json m = {{"uuid", uuid}, {"oType", 0}, {"o", "Me"}, {"sp", kCity}, {"dp", kTarget}, {"st", kNow},
                  {"et", kNow + 30000}, {"sType", 0}, {"mType", 0}, {"tType", 1}};
        if (fields.is_object()) m.update(fields);
        return m;
    }

    int m_marker = 0;
};

TEST_F(MarchPushRoadTest, AnAttackOutWithoutDurationOrRallyTimeLosesAndComesHomeTwelveSecondsOn) {
    ASSERT_TRUE(pushAll({push("push.world.march", own("m", json::object()))}));
    HVRMarchInfo* m = march("m");
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->marchTime, 30000) << "no \"mt\": \"et\" - \"st\"";
    EXPECT_DOUBLE_EQ(m->rallyTime, -1) << "no \"tct\"";
    EXPECT_EQ(m->ownerType, 0);

    // The two zeros of this push are made up for on arrival: 2 s for the fight and 10 s for a leg
    // without an end give kNow + 12000.
    ASSERT_TRUE(pushAll({push("push.world.march.fail", {{"uuid", "m"}, {"fight", 1}, {"sp", kTarget}, {"dp", kCity},
                                                        {"st", kNow}, {"et", 0}})}));
    EXPECT_EQ(m->state, 2);
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 12000);
    EXPECT_TRUE(m->defeated);
}

TEST_F(MarchPushRoadTest, AShieldBrokenByAnotherPlayersMarchEndsOnlyThatPlayersShield) {
    // The player's own shield is kept in two places, the player's data and the tile table, and is
    // set an hour ahead in both so that both can be seen to stay.
    data()->playerInfo.protectTimeStamp = kNow + 3600000;
    world()->playerTileTable["Me"].protectEndTime = kNow + 3600000;
    ASSERT_TRUE(pushAll({push("push.world.march", own("r", {{"oType", 2}, {"o", "Rival"}, {"prt", 1}}))}));
    // On a clock near 1.7 * 10^12 ms an end of 2 is long past, so the shield is over.
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Rival").protectEndTime, 2.0);
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Me").protectEndTime, kNow + 3600000);
    EXPECT_DOUBLE_EQ(data()->playerInfo.protectTimeStamp, kNow + 3600000);
}

TEST_F(MarchPushRoadTest, TheClockFollowsOnlyAMarchThatStartsOutAFewSecondsOff) {
    struct Step {
        const char* what;
        json march;
        double clock;  // the world clock after the push
    };
    // The steps build on one another and must run in this order. The first sets the clock back by
    // 5 s; the others are measured from there. The second has the uuid of a march already held,
    // the third is off by only 0.5 s, and the fourth by kNow + 15000 - (kNow - 5000) = 20 s, which
    // is too much.
    const Step steps[] = {
        {"a new march 5 s behind", own("m", {{"st", kNow - 5000}}), kNow - 5000.0},
        {"its update 5 s behind the new clock", own("m", {{"st", kNow - 10000}}), kNow - 5000.0},
        {"a new march 0.5 s ahead", own("n", {{"st", kNow - 4500}}), kNow - 5000.0},
        {"a new march 20 s ahead", own("o", {{"st", kNow + 15000}}), kNow - 5000.0},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(pushAll({push("push.world.march", step.march)})) << step.what;
        // An exact comparison works because the device clock stands still between the pushes.
        EXPECT_DOUBLE_EQ(world()->getTime(), step.clock) << step.what;
    }
}

TEST_F(MarchPushRoadTest, ARallyWinMovesThePlayersMarchInThatRally) {
    // "oType" 2 and another name turn the helper's own march into someone else's. The two records
    // share "team" and target, and only the player's may change.
    ASSERT_TRUE(pushAll({push("push.world.march", own("rally", {{"oType", 2}, {"o", "Leader"}, {"mType", 4},
                                                                {"team", "rally"}, {"tType", 2}})),
                         push("push.world.march", own("mine", {{"mType", 4}, {"team", "rally"}, {"tType", 2}})),
                         push("push.world.march.win", {{"uuid", "rally"}, {"o", "Me"}, {"fight", 1}})}));
    EXPECT_EQ(march("mine")->state, 1);
    EXPECT_EQ(march("mine")->displayState, 0);
    EXPECT_EQ(world()->stationedMarchTable.at(kTarget), "mine");
    EXPECT_EQ(march("rally")->state, 0);
}

TEST_F(MarchPushRoadTest, AnOwnMonsterWinAboveTheAdventureLevelRaisesIt) {
    world()->pveLevel = 5;
    const json win = {{"uuid", "m"}, {"sp", kTarget}, {"dp", kCity}, {"st", kNow}, {"et", kNow + 30000}};
    json higher = win, lower = win;
    // "mId" is looked up in the table loaded in SetUp, giving level 12 for the first and level 3
    // for the second.
    higher["mId"] = "801012";
    lower["mId"] = "801003";
    ASSERT_TRUE(pushAll({push("push.world.march", own("m", {{"tType", 9}})), push("push.world.march.win", higher)}));
    EXPECT_EQ(world()->pveLevel, 12);
    EXPECT_EQ(march("m")->state, 2);
    EXPECT_DOUBLE_EQ(march("m")->endTime, kNow + 32000);

    // Pushing "m" again puts the march back on its way for a second win. Level 3 is below the 12
    // reached before, so the level stays.
    ASSERT_TRUE(pushAll({push("push.world.march", own("m", {{"tType", 9}})), push("push.world.march.win", lower)}));
    EXPECT_EQ(world()->pveLevel, 12) << "a lower monster leaves it";

    // Set back to 5, because at 12 the same monster could not raise the level and the test would
    // show nothing.
    world()->pveLevel = 5;
    ASSERT_TRUE(pushAll({push("push.world.march", own("m", {{"tType", 9}, {"oType", 2}, {"o", "Rival"}})),
                         push("push.world.march.win", higher)}));
    EXPECT_EQ(world()->pveLevel, 5) << "another player's win never changes it";
}

TEST_F(MarchPushRoadTest, AnOwnMarchEndingBeyondAMonthHasNoEndAndIsAskedAboutAtOnce) {
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    // The list of overdue marches is shared between tests, so it is emptied here and once more at
    // the end.
    timeUp->clear();
    // 29 days are 2505600000 ms: still taken as a real end, while 1e300 is turned into 0 for both
    // the end and the march time.
    const double month = 29.0 * 24 * 3600 * 1000;
    ASSERT_TRUE(pushAll({push("push.world.march", own("far", {{"tType", 3}, {"et", 1e300}, {"mt", 1e300}})),
                         push("push.world.march", own("month", {{"tType", 3}, {"et", kNow + month}}))}));
    EXPECT_DOUBLE_EQ(march("far")->endTime, 0) << "no end a month and more ahead";
    EXPECT_DOUBLE_EQ(march("far")->marchTime, 0);
    EXPECT_DOUBLE_EQ(march("month")->endTime, kNow + month) << "a long march stands";

    // Overdue at once: the server is asked for the true marches, and its answer frees the slot.
    world()->timeSynced = true;
    // An end of 0 lies before any clock time, so the first tick already lists "far" as overdue;
    // "month" is not due.
    world()->update(1.0f / 60);
    EXPECT_EQ(timeUp->getMarches().count("far"), 1u);
    EXPECT_EQ(timeUp->getMarches().count("month"), 0u);
    // Six seconds later the next tick sends the question to the server. The record goes when the
    // answer comes, hence the wait with pumpUntil.
    HVRClock::advanceDeviceTime(6);
    world()->update(1.0f / 60);
    ASSERT_TRUE(server.waitForReceived("world.user.march", 3000));
    EXPECT_TRUE(pumpUntil([] { return march("far") == nullptr; }));
    timeUp->clear();
}

TEST_F(MarchPushRoadTest, AnOutcomeOfAMarchNeverHeldMakesNoRecord) {
    // The wait for the marker gives the null checks their meaning: a march missing merely because
    // its push had not arrived would pass as well.
    ASSERT_TRUE(pushAll({push("push.world.march.win", {{"uuid", "ghost"}, {"o", "Rival"}, {"fight", 1}}),
                         push("push.monster.siege.def.fail", {{"uuid", "ghost-2"}})}));
    EXPECT_EQ(march("ghost"), nullptr);
    EXPECT_EQ(march("ghost-2"), nullptr);
}

TEST_F(MarchPushRoadTest, AnotherPlayersMarchLeftWithoutItsOutcomeGoesAMinuteAfterItsEnd) {
    ASSERT_TRUE(pushAll({push("push.world.march", own("r", {{"oType", 2}, {"o", "Rival"}, {"et", kNow + 1000}})),
                         push("push.world.march", own("back", {{"oType", 2}, {"o", "Rival"}, {"sType", 1}}))}));
    world()->timeSynced = true;
    // The end is at kNow + 1000, so 60 s on it is 59 s past and the record is kept. Two more
    // seconds make it 61 s, and the next tick drops it.
    HVRClock::advanceDeviceTime(60);
    world()->update(1.0f / 60);
    EXPECT_NE(march("r"), nullptr) << "59 s past its end: its outcome may still come";
    HVRClock::advanceDeviceTime(2);
    world()->update(1.0f / 60);
    EXPECT_EQ(march("r"), nullptr);
    EXPECT_NE(march("back"), nullptr) << "a march staying at its target stays";
}

TEST_F(MarchPushRoadTest, AFullMarchTableTakesNoMoreOfOthersMarchesAndEveryOwnOne) {
    // Fills the table up to one below the limit, counting what it already holds: with a limit of
    // 10 and an empty table, i runs from 0 to 8 and makes 9 records. They are others' marches, put
    // in directly without a push.
    for (size_t i = world()->marchs.size(); i + 1 < HVRWorldController::kMaxMarches; ++i) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->uuid = "held-" + std::to_string(i);
        m->ownerType = 2;
        m->state = 1;
        world()->marchs[m->uuid] = m;
    }
    json added = own("x3", {{"oType", 2}, {"o", "Rival"}});
    // The order matters: "x1" takes the last room, so the three after it meet a full table, by the
    // march push, the add push and an outcome push. The player's own two come last and are taken
    // over the limit.
    ASSERT_TRUE(pushAll({push("push.world.march", own("x1", {{"oType", 2}, {"o", "Rival"}})),
                         push("push.world.march", own("x2", {{"oType", 2}, {"o", "Rival"}})),
                         push("push.world.march.add", added),
                         push("push.world.march.fail", {{"uuid", "x4"}, {"sp", kTarget}, {"dp", kCity}}),
                         push("push.world.march", own("mine", json::object())),
                         push("push.world.march.add", own("mine-2", json::object()))}));
    EXPECT_NE(march("x1"), nullptr) << "the last room";
    for (const char* refused : {"x2", "x3", "x4"}) EXPECT_EQ(march(refused), nullptr) << refused;
    ASSERT_NE(march("mine"), nullptr) << "the player's own always";
    EXPECT_NE(march("mine-2"), nullptr);
    EXPECT_EQ(march("mine")->ownerType, 0);
    // Two above the limit: the limit binds others' marches, and the player's own are added on top.
    EXPECT_EQ(world()->marchs.size(), HVRWorldController::kMaxMarches + 2);

    // A march already held is still told what happens to it.
    ASSERT_TRUE(pushAll({push("push.world.march", own("x1", {{"oType", 2}, {"o", "Rival"}, {"sType", 2}}))}));
    // The limit applies to new records; "x1" is found by its uuid and updated even though the
    // table is over full.
    EXPECT_EQ(march("x1")->state, 2);
    // The table belongs to the shared controller, so the records made here are not left in it.
    world()->marchs.clear();
}

}  // namespace
