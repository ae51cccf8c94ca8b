/*
 * Checks how the world scene turns tile records into nodes. A test writes a record into the city
 * table, has the tile drawn by createCity, addBatchItem or the list of pending tiles, and then
 * searches the scene's lower layers by tag for the pictures that came out. Some layers tag a child
 * with the plain tile index and others with getBatchTag(type, index), so a lookup has to follow
 * the scheme of its layer. Tests of the per-frame work set marchViewActive and call step(), while
 * the direct calls show their result without a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "world/WorldSceneFixture.h"

using namespace engine;

namespace {

// Apart from drawField, the helpers just read the scene and hand back plain values that a case can
// compare. They look the nodes up afresh on each call, because drawing a tile again may replace
// its nodes.
class WorldTileDrawingTest : public WorldSceneTest {
protected:
    using Slot = HVRWorldScene::LowerSlot;

    Node* lower(Slot slot) const { return worldScene->getLowerChild(slot); }
    // The side letters drawn for a tile's border.
    std::string borderSides(unsigned index) const {
        // Border sides hang under one holder node for the tile, tagged with the plain index. A
        // tile without borders may have no holder at all, which reads here as an empty string, the
        // same as a holder without sides.
        Node* holder = lower(HVRWorldScene::kLowerBorder)->getChildByTag(static_cast<int>(index));
        std::string sides;
        if (holder)
            for (Node* side : holder->getChildren()) sides += side->getName();
        return sides;
    }
    // Gives the names of the children in the order the layer keeps them. The second argument is
    // whatever tag the layer uses: the tile index for field pictures and foam, a getBatchTag value
    // for leaders and alliance flags.
    std::vector<std::string> picturesOf(Slot slot, unsigned index) const {
        std::vector<std::string> names;
        for (Node* child : lower(slot)->getChildren())
            if (child->getTag() == static_cast<int>(index)) names.push_back(child->getName());
        return names;
    }
    // Looks in the tile batch alone; an item type that draws into another layer would be reported
    // as missing here.
    bool tileBatchHolds(int type, unsigned index) const {
        return lower(HVRWorldScene::kLowerTileBatch)->getChildByTag(static_cast<int>(HVRWorldScene::getBatchTag(type, index)));
    }
    // A resource field drawn at (x, y).
    HVRWorldCityInfo& drawField(int x, int y, int kind = 0) {
        // The record lives in the city table, so the returned reference sees later changes to that
        // entry. It must not be used after the table is emptied, as changeServer does.
        HVRWorldCityInfo& info = record(x, y, 3);
        info.resource.type = kind;
        worldScene->createCity(info);
        return info;
    }
    // A tile without a node list and a tile with an empty list both count as not drawn, so callers
    // need not care which of the two a release leaves behind.
    bool isDrawn(unsigned index) const {
        const auto* nodes = worldScene->nodesOf(index);
        return nodes && !nodes->empty();
    }
};

// Two neighbours in a row are drawn, each with a border wanted on the four sides. When both carry
// the same taid, the left tile loses its "r" and the right tile its "l"; with different taids both
// keep the four.
TEST_F(WorldTileDrawingTest, BordersBetweenTilesOfOneAllianceAreLeftOut) {
    data()->territorySwitch = 1;
    struct Case {
        const char* name;
        const char* left;
        const char* right;
        std::string leftSides, rightSides;
    };
    const Case cases[] = {
        {"one alliance", "a-1", "a-1", "lbt", "rbt"},
        {"two alliances", "a-1", "a-2", "lrtb", "lrtb"},
    };
    // The second case draws the same two tiles again with a new taid on the right, so it also
    // shows that a redraw replaces the old sides instead of adding to them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRWorldCityInfo& left = record(100, 100, 1);
        HVRWorldCityInfo& right = record(101, 100, 1);
        left.taid = c.left;
        right.taid = c.right;
        // The text holds the flag number, an underscore and the letters of the sides to draw. Both
        // records are complete before the first createCity, since the left tile's missing "r"
        // depends on its right neighbour's taid.
        left.tdirection = right.tdirection = "1_lrtb";
        worldScene->createCity(left);
        worldScene->createCity(right);
        std::string l = borderSides(indexOf(100, 100)), r = borderSides(indexOf(101, 100));
        // The order in which the sides are added is not part of the rule, so both strings are
        // sorted before they are compared.
        std::sort(l.begin(), l.end());
        std::sort(r.begin(), r.end());
        std::string wantL = c.leftSides, wantR = c.rightSides;
        std::sort(wantL.begin(), wantL.end());
        std::sort(wantR.begin(), wantR.end());
        EXPECT_EQ(l, wantL);
        EXPECT_EQ(r, wantR);
        // Flag 1 names the alliance, hidden until the label culling shows it.
        EXPECT_NE(lower(HVRWorldScene::kLowerBorderNames)->getChildByTag(static_cast<int>(indexOf(100, 100))), nullptr);
    }
}

// The record is one that would get four sides with the switch on; with territorySwitch at 0 none
// is drawn.
TEST_F(WorldTileDrawingTest, BordersNeedTheTerritorySwitch) {
    data()->territorySwitch = 0;
    HVRWorldCityInfo& tile = record(100, 100, 1);
    tile.taid = "a-1";
    tile.tdirection = "1_lrtb";
    worldScene->createCity(tile);
    EXPECT_EQ(borderSides(indexOf(100, 100)), "");
}

TEST_F(WorldTileDrawingTest, ResourceFieldsShowTheirKindsPicture) {
    struct Case {
        int kind;
        const char* picture;
        bool foam;
    };
    // Kinds 0 to 5 have a picture of their own, and the unknown kind 9 falls back to "0022_1.png".
    // Kind 4 and the fallback come without foam.
    const Case cases[] = {{0, "0017.png", true}, {1, "0018.png", true}, {2, "0019.png", true},
                          {3, "0020.png", true}, {4, "0041.png", false}, {5, "0021.png", true}, {9, "0022_1.png", false}};
    // Each case gets its own tile, two columns on from the last, so pictures of an earlier kind
    // cannot be counted for a later one.
    int x = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        drawField(x, 600, c.kind);
        const unsigned index = indexOf(x, 600);
        EXPECT_EQ(picturesOf(HVRWorldScene::kLowerPicture, index), std::vector<std::string>{c.picture});
        EXPECT_EQ(picturesOf(HVRWorldScene::kLowerFoam, index).size(), c.foam ? 1u : 0u);
        // A field lays the city ground under it; blanking it restores the map file's.
        EXPECT_EQ(worldScene->getGroundLayer()->getTileGIDAt(Vec2(x, 600)), HVRWorldScene::kCityGroundGid);
        // This is the entry drawField filled. Drawing it again as an empty tile takes the release
        // path: the nodes go and the ground returns to the gid from the map file.
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.cityType = WORLD_CITY_EMPTY;
        worldScene->createCity(info);
        EXPECT_EQ(worldScene->getGroundLayer()->getTileGIDAt(Vec2(x, 600)),
                  worldScene->getGroundLayer()->getFileGIDAt(Vec2(x, 600)));
        EXPECT_FALSE(isDrawn(index));
        x += 2;
    }
}

TEST_F(WorldTileDrawingTest, PicturesOfFourTileBuildingsFollowTheirPart) {
    struct Case {
        int type;
        int parentOffset;  ///< parent index - index
        const char* picture;
    };
    // The offset says which part of the building a tile is. For (300, 300) the index is 300 + 300
    // * 1201 + 1 = 360601; an offset of 1202 makes the parent 361803, which is (301, 301), one
    // column and one row on, and gives "0015.png".
    const Case cases[] = {{6, 0, "0013.png"}, {6, 1, "0014.png"}, {6, 1202, "0015.png"}, {6, 1201, "0016.png"},
                          {12, 0, "0023.png"}, {12, 1201, "0026.png"}, {2, 0, "0022_2.png"}};
    for (const Case& c : cases) {
        // The record is a local one that never enters the city table: the name comes from the
        // record passed in.
        HVRWorldCityInfo info;
        info.setInfo(indexOf(300, 300));
        info.cityType = worldCityTypeOf(c.type);
        info.parentCityIndex = static_cast<int>(info.cityIndex) + c.parentOffset;
        EXPECT_EQ(worldScene->getSpriteName(info), c.picture) << c.type << " " << c.parentOffset;
    }
    // A camp with osl set to 1 gets the same picture as a resource field of unknown kind.
    HVRWorldCityInfo camp;
    camp.setInfo(indexOf(300, 300));
    camp.cityType = WORLD_CITY_CAMP;
    camp.osl = 1;
    EXPECT_EQ(worldScene->getSpriteName(camp), "0022_1.png");
}

TEST_F(WorldTileDrawingTest, ThroneAndFacilityPartsDrawNothingOfTheirOwn) {
    struct Case {
        int type;
        int parentOffset;
        bool draws;
    };
    // Types 10 and 21 draw on the tile that is its own parent and leave their other parts bare.
    // Type 25 draws nothing even at offset 0.
    const Case cases[] = {{10, 0, true}, {10, 1, false}, {21, 0, true}, {21, 1201, false}, {24, 1, false}, {25, 0, false}};
    int x = 590;
    for (const Case& c : cases) {
        HVRWorldCityInfo& info = record(x, 590, c.type);
        info.parentCityIndex = static_cast<int>(info.cityIndex) + c.parentOffset;
        worldScene->createCity(info);
        EXPECT_EQ(isDrawn(info.cityIndex), c.draws) << c.type << " " << c.parentOffset;
        x += 3;
    }
}

// The tag made from type and index identifies an item, so a second add with the same pair finds
// the first one and leaves it alone. A single removal is therefore enough to clear it.
TEST_F(WorldTileDrawingTest, ARepeatedBatchItemDrawsNothing) {
    record(600, 600, 3);
    const unsigned index = indexOf(600, 600);
    worldScene->addBatchItem(HVRWorldScene::kBatchLevel, index);
    worldScene->addBatchItem(HVRWorldScene::kBatchLevel, index);
    int count = 0;
    for (Node* child : lower(HVRWorldScene::kLowerTileBatch)->getChildren())
        count += child->getTag() == static_cast<int>(HVRWorldScene::getBatchTag(HVRWorldScene::kBatchLevel, index));
    EXPECT_EQ(count, 1);
    worldScene->delBatchItem(HVRWorldScene::kBatchLevel, index);
    EXPECT_FALSE(tileBatchHolds(HVRWorldScene::kBatchLevel, index));
    // Nothing while the world is left.
    world()->worldActive = false;
    // The earlier item was removed just before, so an item found now could only come from this
    // call.
    worldScene->addBatchItem(HVRWorldScene::kBatchLevel, index);
    EXPECT_FALSE(tileBatchHolds(HVRWorldScene::kBatchLevel, index));
}

TEST_F(WorldTileDrawingTest, TheKingdomsEdgeLightsUp) {
    struct Case {
        int x, y;
        bool edge, corner;
    };
    // Coordinates run from 0 to 1200. A tile on one border gets the edge item, and a tile on two
    // borders gets the corner item in addition to it. 1199 is still inside, so (1199, 1199) gets
    // neither.
    const Case cases[] = {{0, 0, true, true},     {1200, 0, true, true}, {0, 1200, true, true}, {1200, 1200, true, true},
                          {5, 0, true, false},    {0, 7, true, false},   {1200, 9, true, false}, {4, 1200, true, false},
                          {5, 5, false, false},   {1199, 1199, false, false}};
    for (const Case& c : cases) {
        drawField(c.x, c.y);
        EXPECT_EQ(tileBatchHolds(HVRWorldScene::kBatchEdge, indexOf(c.x, c.y)), c.edge) << c.x << ", " << c.y;
        EXPECT_EQ(tileBatchHolds(HVRWorldScene::kBatchCorner, indexOf(c.x, c.y)), c.corner) << c.x << ", " << c.y;
    }
}

// The list of recently drawn tiles may reach 500; one more drawn tile releases 100, giving 501 -
// 100 = 401. The oldest go first, but tiles in the current window are passed over however old they
// are.
TEST_F(WorldTileDrawingTest, TheFiveHundredAndFirstTileReleasesTheOldestHundredOutsideTheWindow) {
    // Ten tiles of the window around (600, 600) first, then tiles far away.
    std::vector<unsigned> inside, outside;
    // These ten are drawn first and so are the oldest in the list. Without the exception for the
    // window they would be the first to go.
    for (int i = 0; i < 10; ++i) {
        drawField(595 + i, 600);
        inside.push_back(indexOf(595 + i, 600));
    }
    // Fills rows 100 to 104 from left to right, which makes the position in the vector also the
    // order of drawing. The first 100 entries are row 100.
    for (int i = 0; i < 490; ++i) {
        drawField(100 + i % 100, 100 + i / 100);
        outside.push_back(indexOf(100 + i % 100, 100 + i / 100));
    }
    ASSERT_EQ(worldScene->recentlyDrawn().size(), 500u);
    for (unsigned index : outside) ASSERT_TRUE(isDrawn(index));

    drawField(300, 300);  // the 501st
    EXPECT_EQ(worldScene->recentlyDrawn().size(), 401u);
    for (unsigned index : inside) EXPECT_TRUE(isDrawn(index)) << index;
    for (size_t i = 0; i < outside.size(); ++i) {
        // Undoes indexOf: for 120201, 120200 % 1201 gives x = 100 and 120200 / 1201 gives y = 100.
        // Leaving out the - 1 would shift the tile by one column.
        const Vec2 tile(static_cast<float>((outside[i] - 1) % 1201), static_cast<float>((outside[i] - 1) / 1201));
        const bool released = i < 100;
        EXPECT_EQ(isDrawn(outside[i]), !released) << i;
        // A release has to give back the ground as well as the nodes, otherwise city ground would
        // stay behind under a tile with nothing on it.
        EXPECT_EQ(worldScene->getGroundLayer()->getTileGIDAt(tile) == HVRWorldScene::kCityGroundGid, !released) << i;
    }
    EXPECT_TRUE(isDrawn(indexOf(300, 300)));

    // Drawing a tile again moves it to the end rather than adding it twice.
    drawField(300, 300);
    // The count stays at 401, so a redraw neither lengthens the list nor sets off another release.
    EXPECT_EQ(worldScene->recentlyDrawn().size(), 401u);
    EXPECT_EQ(worldScene->recentlyDrawn().back(), indexOf(300, 300));
}

TEST_F(WorldTileDrawingTest, AWindowFullOfTilesIsNeverReleased) {
    // The window holds 592 tiles, more than the list's cap: none of them goes.
    const std::vector<unsigned> window = HVRWorldScene::getCurrentTile(Vec2(600, 600));
    for (unsigned index : window) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.setInfo(index);
        info.cityType = WORLD_CITY_RESOURCE;
        worldScene->createCity(info);
    }
    for (unsigned index : window) ASSERT_TRUE(isDrawn(index)) << index;
    // The list may go past 500 when there is nothing outside the window to release. Its size is
    // then that of the window.
    EXPECT_EQ(worldScene->recentlyDrawn().size(), 592u);
}

// A frame takes tiles from the end of the pending list. Of 50 tiles, 50 - 41 = 9 remain after the
// first frame, and they are the first nine; the second frame finishes them.
TEST_F(WorldTileDrawingTest, PendingTilesAreDrawnFortyOneAFrame) {
    world()->marchViewActive = true;
    std::vector<unsigned> pending;
    for (int i = 0; i < 50; ++i) {
        record(580 + i, 600, 3);
        pending.push_back(indexOf(580 + i, 600));
    }
    {
        // The mutex covers the list together with its flag, so both change under one lock. The
        // block ends before step(), so the lock is not held while the frame runs.
        std::lock_guard<std::mutex> lock(worldScene->pendingMutex);
        worldScene->pendingCities = pending;
        worldScene->hasPendingCities = true;
    }
    worldScene->getSpinner()->setVisible(true);
    step();
    EXPECT_EQ(worldScene->pendingCities.size(), 9u);
    for (size_t i = 0; i < pending.size(); ++i) EXPECT_EQ(isDrawn(pending[i]), i >= 9) << i;
    // The flag and the spinner stay on while tiles remain and are cleared in the frame that
    // empties the list.
    EXPECT_TRUE(worldScene->hasPendingCities);
    EXPECT_TRUE(worldScene->getSpinner()->isVisible());
    step();
    EXPECT_TRUE(worldScene->pendingCities.empty());
    for (unsigned index : pending) EXPECT_TRUE(isDrawn(index));
    EXPECT_FALSE(worldScene->hasPendingCities);
    EXPECT_FALSE(worldScene->getSpinner()->isVisible());
}

TEST_F(WorldTileDrawingTest, NothingIsDrawnBeforeTheClockAndTheMarchesCome) {
    // With marchViewActive false the frame leaves the pending list alone, so the tile is kept for
    // a later frame rather than lost.
    world()->marchViewActive = false;
    record(600, 600, 3);
    worldScene->pendingCities = {indexOf(600, 600)};
    worldScene->hasPendingCities = true;
    step();
    EXPECT_EQ(worldScene->pendingCities.size(), 1u);
}

TEST_F(WorldTileDrawingTest, AKingdomChangeClearsWhatWasDrawnBeforeTheNewTiles) {
    world()->marchViewActive = true;
    drawField(600, 600);
    drawField(602, 600);
    ASSERT_TRUE(isDrawn(indexOf(600, 600)));
    // The table is emptied during this call, while serverChanged stays set until the next frame
    // that draws pending tiles, which clears the flag.
    worldScene->changeServer(7);
    EXPECT_TRUE(worldScene->serverChanged);
    EXPECT_TRUE(world()->cityTable.empty());
    EXPECT_EQ(worldScene->getCoverLayer()->getChildrenCount(), 1u);  // another kingdom: the black cover
    // Written after changeServer on purpose: a record made earlier would have gone with the old
    // table.
    record(610, 600, 3);
    worldScene->pendingCities = {indexOf(610, 600)};
    worldScene->hasPendingCities = true;
    step();
    EXPECT_FALSE(worldScene->serverChanged);
    EXPECT_TRUE(picturesOf(HVRWorldScene::kLowerPicture, indexOf(600, 600)).empty());
    EXPECT_EQ(picturesOf(HVRWorldScene::kLowerPicture, indexOf(610, 600)).size(), 1u);
    // Kingdom 3 is the player's own, so going back to it takes the black cover away.
    worldScene->changeServer(3);
    EXPECT_EQ(worldScene->getCoverLayer()->getChildrenCount(), 0u);
}

// A hero id is built into a frame name, so it is used just when it can be part of one. Ids with %,
// / or a space give the blank leader picture instead.
TEST_F(WorldTileDrawingTest, OtherPlayersTextsNeverBecomePictureNames) {
    struct Case {
        const char* heroId;
        const char* picture;
    };
    const Case cases[] = {{"310001", "leader_310001_N_0.png"}, {"%s%n", "leader_blank.png"}, {"../x", "leader_blank.png"},
                          {"", "leader_blank.png"}, {"a b", "leader_blank.png"}};
    int x = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroId);
        record(x, 600, 1);
        Dictionary* params = Dictionary::create();
        params->setObject(String::create(c.heroId), "heroId");
        worldScene->addBatchItem(HVRWorldScene::kBatchLeader, indexOf(x, 600), params);
        EXPECT_EQ(picturesOf(HVRWorldScene::kLowerTroop4,
                             HVRWorldScene::getBatchTag(HVRWorldScene::kBatchLeader, indexOf(x, 600))),
                  std::vector<std::string>{c.picture});
        x += 2;
    }
    // A country code that is no picture name shows no flag; an alliance icon the same.
    HVRWorldCityInfo& city = record(620, 600, 1);
    city.ownerName = "rival";
    city.allianceShortName = "AB";
    // The tile finds its owner's data through ownerName, so the key here has to equal the name set
    // on the city.
    HVRPlayerTileInfo& owner = world()->playerTileTable["rival"];
    owner.countryFlag = "%x%x";
    owner.allianceIcon = "../../icon";
    worldScene->createCity(city);
    EXPECT_TRUE(lower(HVRWorldScene::kLowerNationalFlag)->getChildren().empty());
    EXPECT_EQ(picturesOf(HVRWorldScene::kLowerAllianceFlag,
                         HVRWorldScene::getBatchTag(HVRWorldScene::kBatchAllianceFlag, indexOf(620, 600))),
              std::vector<std::string>{""});
}

TEST_F(WorldTileDrawingTest, ActivityBuildingsCountDownByState) {
    world()->marchViewActive = true;
    const double now = world()->getTime();
    struct Case {
        const char* name;
        int type;
        double open, start, end;  ///< ms from now
        int shownSeconds;         ///< -1: no text
    };
    // Times are in milliseconds and the text in seconds. Before the start, the text counts down to
    // it: 60000 gives 60, and a day gives 86400. A start six days ahead shows nothing. During the
    // war the throne counts to the end, 30, and the trebuchet shows no text.
    const Case cases[] = {
        {"throne in peace: to the war", 10, -1000, 60000, 120000, 60},
        {"throne not open, a day ahead", 10, 1000, 86400000.0, 90000000.0, 86400},
        {"throne not open, six days ahead", 10, 1000, 6 * 86400000.0, 7 * 86400000.0, -1},
        {"throne at war: to its end", 10, -5000, -1000, 30000, 30},
        {"trebuchet at war", 12, -5000, -1000, 30000, -1},
        {"trebuchet in peace", 12, -1000, 45000, 90000, 45},
        {"no activity", 10, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Throne and trebuchet both read the throne activity's record, which each case overwrites
        // completely.
        WorldActivityRecord& activity = world()->activityTable[WORLD_ACT_THRONE];
        // Zero means that there is no activity, so it is stored as it stands; adding the current
        // time would turn it into an opening time.
        activity.openTime = c.open == 0 ? 0 : now + c.open;
        activity.startTime = now + c.start;
        activity.endTime = now + c.end;
        HVRWorldCityInfo& building = record(600, 600, c.type);
        worldScene->createCity(building);
        // createCity makes the label and the frame sets its text. The label is there even in the
        // cases that show no text.
        step();
        auto* label = dynamic_cast<HVRLabel*>(lower(HVRWorldScene::kLowerActivityLabel)->getChildByTag(static_cast<int>(indexOf(600, 600))));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shownSeconds < 0 ? std::string() : HVRCommonUtils::timeLeftToCountDown(c.shownSeconds, ":"));
    }
}

TEST_F(WorldTileDrawingTest, ParticlesShareBatchesByBlendFunction) {
    HVRParticleController::initParticle();
    const std::string page = HVRLoadSprite::loadResource(HVRParticleController::kBatchFrame)->getTextureName();
    // The systems share one texture page and differ in the destination blend alone, so the number
    // of batches depends on nothing else.
    auto particle = [&](uint32_t destination) {
        ParticleSystemQuad* system = ParticleSystemQuad::create();
        system->setTextureName(page);
        BlendFunc blend;
        blend.dst = destination;
        system->setBlendFunc(blend);
        return system;
    };
    struct Case {
        const char* name;
        std::vector<uint32_t> blends;
        size_t batches;
    };
    // A system joins an existing batch with its blend function, whichever came last: in {1,
    // 0x0303, 1} the third goes back to the first batch, which makes two.
    const Case cases[] = {
        {"one blend", {1, 1, 1}, 1},
        {"two blends", {1, 0x0303, 1}, 2},
        {"three blends", {1, 0x0303, 0x0301, 0x0303}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worldScene->flagBatches.clear();
        worldScene->flagParticles.clear();
        for (uint32_t blend : c.blends) worldScene->addFlagParticleToBatch(particle(blend), 31000007);
        EXPECT_EQ(worldScene->flagBatches.size(), c.batches);
        for (const auto& batch : worldScene->flagBatches) EXPECT_EQ(batch->getParent(), worldScene->getObjectChild(3));
        // The list under the tag counts systems and not batches, so it can be longer than
        // flagBatches.
        EXPECT_EQ(worldScene->flagParticles[31000007].size(), c.blends.size());
        // Clearing the vectors at the start of the next case does not take the batches off their
        // layer, so they are detached here.
        for (auto& batch : worldScene->flagBatches) batch->removeFromParent();
    }
    // The general pool puts new batches on the object layer at the running z.
    const int z = worldScene->zCounter;
    worldScene->addParticleToBatch(particle(1), 1000005);
    ASSERT_EQ(worldScene->generalBatches.size(), 1u);
    EXPECT_EQ(worldScene->generalBatches[0]->getParent(), worldScene->getObjectLayer());
    EXPECT_EQ(worldScene->generalBatches[0]->getLocalZOrder(), z);
    // The running z moves on by one for a new batch and stays put when a system joins an existing
    // one.
    EXPECT_EQ(worldScene->zCounter, z + 1);
    worldScene->addParticleToBatch(particle(1), 1000005);
    EXPECT_EQ(worldScene->generalBatches.size(), 1u);
    EXPECT_EQ(worldScene->zCounter, z + 1);
    // Removing the item takes its systems out.
    worldScene->delBatchItem(HVRWorldScene::kBatchFire, 5);
    EXPECT_EQ(worldScene->generalParticles.count(1000005), 0u);
    // The batch outlives its systems and stays in the pool, empty.
    EXPECT_EQ(worldScene->generalBatches[0]->getChildrenCount(), 0u);
}

}  // namespace
