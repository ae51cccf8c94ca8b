/*
 * Hands map pushes straight to their handlers and checks what these change in the world tables,
 * the player's data, the marches and the scene. A tile is found by its index in cityTable, and its
 * ownerName leads on to the owner's record in playerTileTable. Several cases check that a push
 * about an unknown tile, owner or march changes nothing and creates no entry. The tables and
 * controllers keep their contents between the cases of a loop, so the cases reset what they are
 * about to measure.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "command/WorldTilePushes.h"
#include "controller/HVRSocialController.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldTilePushesTest : public WorldAreaTest {
protected:
    // The test picks the handler by calling it directly, so the command name here does not route
    // anything.
    static Dictionary* push(const std::string& cmd, const json& params) {
        return makeReply({{"cmd", cmd}, {"params", params}});
    }
};

TEST_F(WorldTilePushesTest, AMoveNeedsTypeTileAndOwnerAndOnlyTypeOneWritesTheOwner) {
    struct Case {
        const char* name;
        json params;
        bool moved;       ///< the map was told
        bool recordMade;  ///< the owner's record was written
    };
    const Case cases[] = {
        {"no owner", {{"t", 1}, {"i", 5}}, false, false},
        {"no tile", {{"t", 1}, {"o", "Raider"}}, false, false},
        {"no type", {{"i", 5}, {"o", "Raider"}}, false, false},
        {"type 2", {{"t", 2}, {"i", 5}, {"o", "Raider"}}, true, false},
        {"type 1", {{"t", 1}, {"i", 5}, {"o", "Raider"}, {"l", 9}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed in each round. Type 2 and type 1 move to the same tile 5, so
        // without the dummy teleport to -1 the second would pass on the first one's result, and a
        // record left in the table would count as written.
        world()->playerTileTable.clear();
        scene()->doTeleport(-1, -1, "");
        WorldTeleportPush::handleResponse(push("push.world.mv", c.params));
        EXPECT_EQ(scene()->lastTeleport().index == 5, c.moved);
        EXPECT_EQ(world()->playerTileTable.count("Raider") == 1, c.recordMade);
        if (c.recordMade) {
            EXPECT_EQ(world()->playerTileTable["Raider"].level, 9);
            // 2 is the relation of a stranger here; the player's own city gets 0 in the next test.
            EXPECT_EQ(world()->playerTileTable["Raider"].relation, 2);
        }
    }
}

TEST_F(WorldTilePushesTest, TheOwnCitysMoveSetsItsZoneAndAnUnsignedDefenceClampedAtZero) {
    struct Case {
        int x, y;
        int zone;
    };
    // Pairs on both sides of the zone's edge: an offset of 26 from 600 on an axis still gives 0,
    // as with 626 and 574, while 27 gives 2, as with 627 and 573.
    const Case cases[] = {{600, 626, 0}, {626, 574, 0}, {600, 627, 2}, {573, 600, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Neither expected zone is -1, so a handler that leaves the value alone is noticed.
        data()->cityFireStyle = -1;
        WorldTeleportPush::handleResponse(push("push.world.mv", {{"t", 1}, {"i", indexOf(c.x, c.y)}, {"o", "Tester"}}));
        EXPECT_EQ(data()->cityFireStyle, c.zone);
        EXPECT_EQ(world()->playerTileTable["Tester"].relation, 0);
    }

    // The base of 100 and the effect of 25 give 125. With the effect at -500 the result would be
    // -400, and 0 is expected instead. The 125 in effects[125] is a key that merely happens to
    // equal the expected defence.
    data()->buildings[419000001].para2 = 100;
    data()->effects[125] = 25;
    WorldTeleportPush::handleResponse(push("push.world.mv", {{"t", 1}, {"i", 5}, {"o", "Tester"}}));
    EXPECT_EQ(data()->cityDefValue, 125);
    data()->effects[125] = -500;
    WorldTeleportPush::handleResponse(push("push.world.mv", {{"t", 1}, {"i", 5}, {"o", "Tester"}}));
    EXPECT_EQ(data()->cityDefValue, 0) << "a negative sum is no defence, not a huge one";
}

TEST_F(WorldTilePushesTest, ProtectionTimesNeedTheTileAndItsOwnersRecord) {
    const uint32_t index = indexOf(300, 300);
    world()->cityTable[index].setInfo(index);
    // This name is the link from the tile to the owner's record. The first case has the tile but
    // no record, the second the record but no tile.
    world()->cityTable[index].ownerName = "Raider";
    struct Case {
        const char* name;
        bool ownerKnown;
        uint32_t tile;
        bool changed;
    };
    const Case cases[] = {{"no owner record", false, index, false},
                          {"an unknown tile", true, index + 1, false},
                          {"both known", true, index, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world()->playerTileTable.clear();
        // The bare operator[] is deliberate: it creates a default record, whose times are expected
        // to stay 0 until a push reaches it.
        if (c.ownerKnown) world()->playerTileTable["Raider"];
        const size_t drawn = scene()->drawnCities().size();
        WorldProtectUpdatePush::handleResponse(push("push.world.get", {{"i", c.tile}, {"pt", 1700000100}}));
        WorldResourceProtectUpdatePush::handleResponse(
            push("push.world.resource.prt", {{"i", c.tile}, {"pt_resource", 1700000200}}));
        // Has to precede the operator[] reads below, which would create the record themselves.
        EXPECT_EQ(world()->playerTileTable.count("Raider"), c.ownerKnown ? 1u : 0u) << "no record is made";
        if (c.ownerKnown) {
            // The push carries seconds and the record holds milliseconds, so 1700000100 becomes
            // 1700000100000.
            EXPECT_EQ(world()->playerTileTable["Raider"].protectEndTime, c.changed ? 1700000100000.0 : 0.0);
            EXPECT_EQ(world()->playerTileTable["Raider"].resourceProtectEndTime, c.changed ? 1700000200000.0 : 0.0);
        }
        // Two draws, one for each of the two pushes.
        EXPECT_EQ(scene()->drawnCities().size() - drawn, c.changed ? 2u : 0u);
    }
}

TEST_F(WorldTilePushesTest, RelicTimesTowerStatusesAndTheMineHelp) {
    const uint32_t index = indexOf(10, 10);
    world()->cityTable[index].setInfo(index);
    WorldRelicUpdatePush::handleResponse(push("push.world.relic.reset.time", {{"id", index}, {"rt", 1700000300}}));
    // Unlike the protection times, this one is kept in seconds, just as it was sent.
    EXPECT_EQ(world()->cityTable[index].relicResetTime, 1700000300.0);
    WorldRelicUpdatePush::handleResponse(push("push.world.relic.reset.time", {{"id", index + 1}, {"rt", 1}}));
    EXPECT_EQ(world()->cityTable.count(index + 1), 0u) << "an unknown tile is not made";

    readMarches(json::array({{{"uuid", "m-1"}, {"ownerType", 0}}}));
    ASSERT_NE(march("m-1"), nullptr);
    // "es" maps a status to its times, which are stored as a pair with "st" first and "et" second.
    WorldTowerPush::handleResponse(push("push.world.tower", {{"uuid", "m-1"}, {"es", {{"501010", {{"st", 5}, {"et", 9}}}}}}));
    EXPECT_EQ(march("m-1")->statusTimes["501010"], std::make_pair(5.0, 9.0));
    WorldTowerPush::handleResponse(push("push.world.tower", {{"uuid", "m-2"}, {"es", {{"501000", {{"st", 5}}}}}}));
    // The push names march m-2, which was not read in, and must not land on m-1.
    EXPECT_EQ(march("m-1")->statusTimes.count("501000"), 0u);

    HVRSocialController* social = HVRSocialController::getInstance();
    // The controller is a shared instance, so both values are set here rather than taken as they
    // come.
    social->miner = 0;
    social->mineTime = data()->getWorldTime() + 100.0;
    MineHelpPush::handleResponse(push("mine.help.push", {{"time", 5}}));
    EXPECT_EQ(social->miner, 0) << "the mine still runs";
    // With the mine no longer running, the two pushes together leave the count at 1, not 2.
    social->mineTime = 0;
    MineHelpPush::handleResponse(push("mine.help.push", {{"time", 5}}));
    MineHelpPush::handleResponse(push("mine.help.push", {{"time", 0}}));
    EXPECT_EQ(social->miner, 1);
}

TEST_F(WorldTilePushesTest, MapRefreshesAskForTheWindowAgain) {
    // One loop can serve both handlers because they share a signature. A null reply must ask for
    // nothing, so the count stays where the first call put it.
    for (auto handler : {&WorldRelicFinishPush::handleResponse, &WorldRefreshPush::handleResponse}) {
        const int before = scene()->dynamicMapCount();
        handler(push("world.refresh", json::object()));
        EXPECT_EQ(scene()->dynamicMapCount(), before + 1);
        handler(nullptr);
        EXPECT_EQ(scene()->dynamicMapCount(), before + 1);
    }
}

}  // namespace
