/*
 * Checks the pushes that change a march already on its way, or add one, without telling a fight's
 * outcome. Each test hands JSON pushes to the dispatcher through the fixture and reads the result
 * from the controller's march table, the march queues, the shown dialog or the notices a PostLog
 * collects. Times are absolute milliseconds on a fixed clock, so an expected end is an exact
 * number. Several tests first send a push for an unknown uuid, which must leave the table as it
 * was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/HVRGameDataNotifications.h"
#include "marchpush/MarchPushFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

using MarchChangePushesTest = MarchPushTest;

TEST_F(MarchChangePushesTest, ASpeedUpMovesTheEndOfAKnownMarchOnly) {
    // A speed-up of a march the map does not hold makes no record.
    push("push.world.march.spd", {{"uuid", "unknown"}, {"et", kNow + 1000}});
    EXPECT_EQ(march("unknown"), nullptr);

    push("push.world.march", own("m", {}));
    HVRMarchInfo* m = march("m");
    // Cleared after the first push, so the 1 expected below can come only from the speed-up. The
    // PostLog likewise starts after that push and doesn't see its notices.
    m->needRedraw = 0;
    PostLog updates({notice::kMarchUpdate});
    // "et" is the new end itself, not a time to take off, and "mt2" lists the legs, here one of
    // 20000 ms that becomes the whole of segments.
    push("push.world.march.spd", {{"uuid", "m"}, {"et", kNow + 20000}, {"mt2", json::array({{{"mt", 20000}}})}});
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 20000);
    EXPECT_EQ(m->needRedraw, 1);
    EXPECT_EQ(m->segments, std::vector<int>{20000});
    EXPECT_EQ(updates.objectsOf(notice::kMarchUpdate), std::vector<std::string>{"m"});
    // A text that is no number reads as 0, so the end falls to 0 instead of keeping the kNow +
    // 20000 set before.
    push("push.world.march.spd", {{"uuid", "m"}, {"et", "fast"}});
    EXPECT_DOUBLE_EQ(m->endTime, 0) << "no time left";
}

// A rally's speed-up with "team" is left to the player's march in that rally.
TEST_F(MarchChangePushesTest, ARallySpeedUpSkipsARallyWithAnOwnMember) {
    struct Case {
        const char* what;
        json member;   // the player's other march
        bool withTeam;
        bool changes;
    };
    // The rally's end stays only when three things meet: the push carries "team", the other march
    // is the player's own, and that march is in the same rally. Each further case breaks one of
    // them, and the end moves to kNow + 5000.
    const Case cases[] = {
        {"own member of the rally", own("member", {{"team", "rally"}}), true, false},
        {"no \"team\" in the push", own("member", {{"team", "rally"}}), false, true},
        {"another's member", other("member", {{"team", "rally"}}), true, true},
        {"own march of another rally", own("member", {{"team", "other-rally"}}), true, true},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, so the rally is read anew with the helper's end of
        // kNow + 60000.
        world()->marchs.clear();
        push("push.world.march", other("rally", {{"team", "rally"}, {"mType", 4}}));
        push("push.world.march", c.member);
        json speedUp = {{"uuid", "rally"}, {"et", kNow + 5000}};
        if (c.withTeam) speedUp["team"] = "rally";
        push("push.world.march.spd", speedUp);
        EXPECT_EQ(march("rally")->endTime == kNow + 5000, c.changes) << c.what;
    }
}

TEST_F(MarchChangePushesTest, DeleteAndGatheringSpeedChangeKnownMarchesOnly) {
    push("push.world.march.del", {{"uuid", "nobody"}});
    push("push.world.res.spd", {{"uuid", "nobody"}, {"q", 5}});
    EXPECT_TRUE(world()->marchs.empty());

    push("push.world.march", other("theirs", {{"sType", 1}}));
    // A delete doesn't erase the record: it puts its end to 0 and its state to 2, which leaves the
    // removal to later steps.
    push("push.world.march.del", {{"uuid", "theirs"}});
    ASSERT_NE(march("theirs"), nullptr) << "the record stays";
    EXPECT_DOUBLE_EQ(march("theirs")->endTime, 0);
    EXPECT_EQ(march("theirs")->state, 2);

    push("push.world.march", own("gather", {{"tType", 3}, {"sType", 1}}));
    // With the queues emptied, the entry found at the end must have been made by the gathering
    // push itself.
    data()->marchQueues.clear();
    // "q" goes to the load, "sdt" to the start of gathering and "changeCollectSpdTime" to the time
    // of the speed change.
    push("push.world.res.spd", {{"uuid", "gather"}, {"q", 800}, {"spd", 1.5}, {"sdt", kNow}, {"collected", 40},
                                {"changeCollectSpdTime", kNow + 500}});
    const HVRMarchInfo* m = march("gather");
    EXPECT_EQ(m->load, 800);
    EXPECT_FLOAT_EQ(m->collectSpeed, 1.5f);
    EXPECT_DOUBLE_EQ(m->collectStart, kNow);
    EXPECT_EQ(m->collected, 40);
    EXPECT_DOUBLE_EQ(m->speedChangeTime, kNow + 500);
    EXPECT_TRUE(queued("gather"));
}

TEST_F(MarchChangePushesTest, AnAddedMarchIsReadAsTheWorldDataReadsOne) {
    push("push.world.march.add", own("added", {{"sType", 1}}));
    ASSERT_NE(march("added"), nullptr);
    EXPECT_EQ(stationedAt(kTarget), "added");
    EXPECT_TRUE(queued("added"));
}

// The login's marches stay kept as the login handed them when a march is added.
TEST_F(MarchChangePushesTest, AnAddedMarchLeavesTheLoginsMarchesAsTheyWere) {
    // Two marches come with the login, and the array that held them is kept by the controller.
    engine::Dictionary* login = makeReply({{"m", nlohmann::json::array({own("login-1", {}), own("login-2", {})})}});
    world()->initMarchesAndStamina(login);
    engine::Array* kept = world()->getMarchInfo();
    ASSERT_NE(kept, nullptr);
    push("push.world.march.add", own("added", {}));
    // The same array object with still two entries: the added march goes into the march table and
    // not into the login's list.
    EXPECT_EQ(world()->getMarchInfo(), kept);
    EXPECT_EQ(kept->count(), 2u);
    for (const char* uuid : {"login-1", "login-2", "added"}) EXPECT_NE(march(uuid), nullptr) << uuid;
}

// A tile index is x + y * 1201 + 1, so 1 is (0, 0). For 12 + 7 * 1201 + 1 = 8420, taking off the 1
// leaves 8419, which is 7 rows of 1201 and 12 more.
TEST_F(MarchChangePushesTest, ACompetingArrivalNamesTheWinnerAndTheTile) {
    push("push.world.march.compete", {{"targetPoint", 1}, {"userName", "Rival"}});
    EXPECT_EQ(shownMessage(), "Rival was first (X:0 Y:0) ");
    // The dialog is closed before the next push, so the next text read can't be this one.
    dialogs()->removeAllDialog();
    push("push.world.march.compete", {{"targetPoint", 12 + 7 * 1201 + 1}, {"userName", "Rival"}});
    EXPECT_EQ(shownMessage(), "Rival was first (X:12 Y:7) ");
    dialogs()->removeAllDialog();
    // The map ends at index 1201 * 1201, so one more is already outside; 0 lies before the first
    // tile. A text and an object give no index either, and no dialog is shown.
    for (const json& target : {json(0), json(-5), json(1201 * 1201 + 1), json("far"), json::object()}) {
        push("push.world.march.compete", {{"targetPoint", target}, {"userName", "Rival"}});
        EXPECT_EQ(shownMessage(), "") << "no tile of the map: " << target.dump();
    }
    push("push.world.march.compete", {{"userName", "Rival"}});
    EXPECT_EQ(shownMessage(), "");
}

TEST_F(MarchChangePushesTest, RallyNoticesArePostedOn) {
    PostLog posts({notice::kAllianceTeamArriveTimeChange, notice::kAllianceMilitaryNumChange});
    push("push.alliance.march.spd", {{"teamId", "t-1"}});
    ASSERT_EQ(posts.count(notice::kAllianceTeamArriveTimeChange), 1);
    push("push.alliance.num", {{"t", 0}, {"n", 9}});
    EXPECT_EQ(data()->playerInfo.allianceInfo.militaryNum, 0) << "out of an alliance";
    // The number is taken only by a member of an alliance and only with "t" given as 0. The pushes
    // with "t" 1 and without "t" change nothing and post nothing, so the count of 1 at the end
    // belongs to the last push.
    data()->playerInfo.setAllianceId("a1");
    push("push.alliance.num", {{"t", 1}, {"n", 9}});
    push("push.alliance.num", {{"n", 9}});
    EXPECT_EQ(posts.count(notice::kAllianceMilitaryNumChange), 0);
    EXPECT_EQ(data()->playerInfo.allianceInfo.militaryNum, 0);
    push("push.alliance.num", {{"t", 0}, {"n", 9}});
    EXPECT_EQ(posts.count(notice::kAllianceMilitaryNumChange), 1);
    EXPECT_EQ(data()->playerInfo.allianceInfo.militaryNum, 9);
    // Leaves the player without an alliance again, as the test found it.
    data()->playerInfo.setAllianceId("");
}

}  // namespace
