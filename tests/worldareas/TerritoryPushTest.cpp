/*
 * Checks how territory pushes are written into the tile table or into a march. A push with a
 * pointId goes to that tile's record, and one with a uuid to the march of that name, if it is
 * known. SetUp fills the fort with values unlike the ones pushed, so that a field left alone can
 * be told from one written or emptied. Fort and resource pushes share part of the record but treat
 * the owner, the state and outbound marches differently.
 */
#include <gtest/gtest.h>

#include <string>

#include "controller/HVRQueueController.h"
#include "model/HVRMarchInfo.h"
#include "worldareas/AllianceAreaFixture.h"

using nlohmann::json;

namespace {

constexpr uint32_t kFort = 600 + 600 * 1201 + 1;

}  // namespace

// The state, defence and owner pushes of a fort and a resource point at kFort, held in the table.
class TerritoryPushTest : public AllianceAreaTest {
protected:
    void SetUp() override {
        AllianceAreaTest::SetUp();
        HVRWorldCityInfo& fort = world()->cityTable[kFort];
        fort.setInfo(kFort);
        fort.cityType = WORLD_CITY_ALLIANCE_FORT;
        fort.parentCityIndex = static_cast<int>(kFort);
        fort.areaDetail.owner.name = "Old owner";
        fort.areaDetail.owner.uid = "u-9";
        fort.areaDetail.owner.team = true;
        fort.areaDetail.defence = 77;
        fort.territoryState = AAREA_STATE_2;
    }
    static HVRWorldCityInfo::AreaDetail& detail() { return world()->cityTable[kFort].areaDetail; }
    // A march of the player ("oType" 0) or of another player, in the table.
    static void addMarch(const std::string& uuid, int ownerType, int state) {
        // The march runs to the fort for one minute from the fixture's time; st and et are in
        // milliseconds.
        readMarches(json::array({{{"uuid", uuid}, {"oType", ownerType}, {"o", ownerType == 0 ? "Tester" : "Rival"},
                                  {"sp", 1}, {"dp", kFort}, {"st", kNowMs}, {"et", kNowMs + 60000},
                                  {"sType", state}, {"mType", 0}, {"tType", 14}}}));
    }
    static int qidOf(const std::string& uuid) { return HVRQueueController::getInstance()->getMarchQueueQid(uuid); }
    // A queue id alone is not enough, since the entry behind it can have been erased; 0 means no
    // id.
    static bool queued(const std::string& uuid) { return qidOf(uuid) != 0 && data()->marchQueues.count(qidOf(uuid)) > 0; }
};

TEST_F(TerritoryPushTest, UpdateWritesWhatCameAndEmptiesAMissingOwner) {
    // Speeds come per millisecond and times in milliseconds, and the table keeps both by the
    // second: 0.002 * 1000 = 2, and 1700000005000 / 1000 = 1700000005.
    push("push.territory.update", {{"pointId", kFort}, {"buildingSpd", "0.002"}, {"curDef", 1200}, {"maxDef", 5000},
                                   {"stat", 3}, {"updateTime", "1700000005000"}, {"startTime", "1700000001000"}});
    EXPECT_DOUBLE_EQ(detail().buildSpeed, 2);
    EXPECT_EQ(detail().defence, 1200);
    EXPECT_EQ(detail().maxDefence, 5000);
    EXPECT_EQ(detail().state, 3);
    EXPECT_DOUBLE_EQ(detail().updateTime, 1700000005);
    EXPECT_DOUBLE_EQ(detail().startTime, 1700000001);
    EXPECT_TRUE(detail().owner.name.empty());
    EXPECT_TRUE(detail().owner.uid.empty());
    EXPECT_FALSE(detail().owner.team);
    EXPECT_EQ(world()->cityTable[kFort].territoryState, 3);  // drawn again with its state
    EXPECT_TRUE(world()->territoryRefresh);
    EXPECT_TRUE(world()->territoryInfoRefresh);
}

TEST_F(TerritoryPushTest, OwnerKeysAreWrittenOnlyWhenPresentAndPicturesOnlyAsFrameKeys) {
    // An owner object changes the keys it has and leaves the rest, unlike a push with no owner,
    // which empties the record. A picture name with path parts is not taken.
    push("push.territory.update", {{"pointId", kFort}, {"owner", {{"name", "<b>New</b>"}, {"pic", "../../x"}}}});
    EXPECT_EQ(world()->cityTable[kFort].territoryState, 2) << "no \"stat\": the drawn state stays";
    EXPECT_EQ(detail().owner.name, "<b>New</b>");  // plain text
    EXPECT_EQ(detail().owner.uid, "u-9");
    EXPECT_TRUE(detail().owner.team);
    EXPECT_TRUE(detail().owner.pic.empty());
    push("push.territory.update", {{"pointId", kFort}, {"owner", {{"pic", "head_12"}, {"team", "false"}}}});
    EXPECT_EQ(detail().owner.pic, "head_12");
    EXPECT_FALSE(detail().owner.team);
}

TEST_F(TerritoryPushTest, BadValuesChangeNothing) {
    // A good push without an owner empties the owner, so the old name surviving 12abc shows that
    // one bad value stops the whole push before anything is written.
    const json cases[] = {
        {{"pointId", kFort}, {"owner", "Mallory"}},
        {{"pointId", kFort}, {"curDef", "12abc"}},
        {{"pointId", kFort}, {"stat", "nan"}},
        {{"pointId", "1442402"}, {"curDef", 5}},
        {{"pointId", "-1"}, {"curDef", 5}},
    };
    for (const json& c : cases) {
        push("push.territory.update", c);
        push("push.territory.resource.update", c);
        EXPECT_EQ(detail().owner.name, "Old owner") << c.dump();
        EXPECT_EQ(detail().defence, 77) << c.dump();
    }
}

TEST_F(TerritoryPushTest, MarchesAreLookedUpNeverMade) {
    push("push.territory.update", {{"uuid", "nobody"}, {"stat", 1}});
    push("push.territory.resource.update", {{"uuid", "nobody-2"}, {"stat", 1}});
    EXPECT_EQ(march("nobody"), nullptr);
    EXPECT_EQ(march("nobody-2"), nullptr);
    // count() is used because the subscript would add the march being looked for.
    EXPECT_EQ(world()->marchs.count("nobody"), 0u);
}

TEST_F(TerritoryPushTest, MarchStateByOwnerAndPlace) {
    struct Case {
        const char* cmd;
        int ownerType, state;
        bool written, queuedAfter;
    };
    // The player's march in state 1 is written and queued by both pushes. Outbound, in state 0, it
    // is not written, but the fort push still gives it its queue entry and the resource push does
    // not. A march of another player is left alone.
    const Case cases[] = {
        {"push.territory.update", 0, 1, true, true},
        {"push.territory.update", 0, 0, false, true},  // outbound: still its queue entry
        {"push.territory.update", 2, 1, false, false},
        {"push.territory.resource.update", 0, 1, true, true},
        {"push.territory.resource.update", 0, 0, false, false},
        {"push.territory.resource.update", 2, 1, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new uuid for each case keeps the marches of earlier cases out of the result.
        const std::string uuid = "m-" + std::to_string(++n);
        addMarch(uuid, c.ownerType, c.state);
        data()->marchQueues.erase(qidOf(uuid));  // the read made one
        push(c.cmd, {{"uuid", uuid}, {"stat", 4}, {"updateTime", "1700000009000"}, {"startTime", "1700000002000"}});
        ASSERT_NE(march(uuid), nullptr);
        EXPECT_EQ(march(uuid)->territoryStat, c.written ? 4 : 0) << c.cmd << " " << n;
        // The march keeps milliseconds, where the tile's record has seconds.
        EXPECT_DOUBLE_EQ(march(uuid)->territoryUpdateTime, c.written ? 1700000009000.0 : 0) << c.cmd << " " << n;
        EXPECT_EQ(queued(uuid), c.queuedAfter) << c.cmd << " " << n;
    }
}

TEST_F(TerritoryPushTest, ResourceUpdateFillsBothSpeedsAndTimesAndTheQuantity) {
    // One speed and one start fill the build and the gather fields alike: 0.5 * 1000 = 500 in
    // both. The stat lands in superMineState.
    push("push.territory.resource.update",
         {{"pointId", kFort}, {"buildingSpd", "0.5"}, {"startTime", "1700000003000"}, {"tq", "12000"}, {"stat", 6}});
    EXPECT_DOUBLE_EQ(detail().buildSpeed, 500);
    EXPECT_DOUBLE_EQ(detail().gatherSpeed, 500);
    EXPECT_DOUBLE_EQ(detail().startTime, 1700000003);
    EXPECT_DOUBLE_EQ(detail().gatherStart, 1700000003);
    EXPECT_EQ(detail().total, 12000);
    EXPECT_EQ(detail().owner.name, "Old owner");  // the resource push leaves the owner
    EXPECT_EQ(world()->cityTable[kFort].superMineState, 6);
    EXPECT_TRUE(world()->resourceTerritoryRefresh);
}

TEST_F(TerritoryPushTest, AllianceFlushRelaysTheMapOnlyInTheWorld) {
    const int before = scene()->dynamicMapCount();
    push("push.world.al.flush", {{"pointId", kFort}});
    // One relay for the valid tile; index 0 is below the first tile, 1, and adds none.
    EXPECT_EQ(scene()->dynamicMapCount(), before + 1);
    push("push.world.al.flush", {{"pointId", "0"}});
    EXPECT_EQ(scene()->dynamicMapCount(), before + 1);
}
