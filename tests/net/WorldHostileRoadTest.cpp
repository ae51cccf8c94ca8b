/*
 * Feeds the world map oversized texts, floods of city moves and bursts of refresh pushes, and
 * checks that its records, labels and requests stay bounded. Area data takes the path of a
 * scripted "world.get" reply, requested by the scene and parsed into the world controller's
 * cityTable; moves and refreshes arrive as server pushes. Tests wait on the scene's parse counter
 * for replies and on a stamina marker for pushes, so they look at the tables only after the input
 * has been handled. The world scene must be up and its first area parsed before a test starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using nlohmann::json;

namespace {

// A tile's index is x + y * 1201 + 1, so the centre (600, 600) is 721201 and this tile, (604,
// 600), is 721205.
constexpr uint32_t kNearTile = 604 + 600 * 1201 + 1;  // four tiles beside the window's centre

// A hostile server's area replies and tile pushes, through the Java client and the development
// server, with the world shown around (600, 600).
class WorldHostileRoadTest : public CityRoadFixture {
protected:
    WorldHostileRoadTest() : CityRoadFixture(nullptr, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.uid = "u-1";
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        // The scene requests an area by itself on entering. Its reply has to be counted before a
        // test starts, or askAndWait() could take it for the answer to its own request.
        ASSERT_TRUE(pumpUntil([] { return scene()->parsesApplied() > 0; }));
        world()->worldActive = true;
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    bool askAndWait(unsigned type) {
        // The count is taken before the request, so a parse applied at any moment after it ends
        // the wait.
        const int before = scene()->parsesApplied();
        scene()->requestArea(Vec2(600, 600), type);
        return pumpUntil([before] { return scene()->parsesApplied() > before; });
    }
    // The server pushes the messages, then a stamina push as a marker; true once the marker is
    // applied, so every push before it has been handled.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& message : messages) server.push(message);
        // m_marker keeps growing over the calls of a test, giving 1001, 1002 and so on, so a value
        // left by an earlier call cannot end the wait too soon.
        const int marker = 1000 + ++m_marker;
        server.push({{"cmd", "push.stamina.rollback"}, {"params", {{"stamina", marker}}}});
        return pumpUntil([&] { return world()->staminaValue == marker; });
    }
    static json teleport(int type, uint32_t index, const std::string& owner) {
        return {{"cmd", "push.world.mv"}, {"params", {{"t", type}, {"i", index}, {"o", owner}, {"l", 9}}}};
    }
    // The children of the lower layer under the tag (the moving cities).
    static int lowerTagged(int tag) {
        const auto& children = scene()->getLowerLayer()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [tag](Node* n) { return n->getTag() == tag; }));
    }

    int m_marker = 0;
};

TEST_F(WorldHostileRoadTest, TheTextsOfAnAreaAreCutToWhatTheMapShows) {
    // 1 << 20 is 1,048,576 bytes, far beyond any of the lengths expected below.
    const std::string megabyte(1 << 20, 'N');
    std::string accented;
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";  // "é", two bytes each
    const json tiles = json::array({
        {{"i", 721201}, {"t", 1}, {"o", megabyte}, {"asn", std::string(4096, 'A')}, {"l", 9}},
        {{"i", 721210}, {"t", 1}, {"o", accented}, {"afn", megabyte}, {"tdirection", megabyte}},
    });
    // dump() sends "points" as one text holding the whole array, and "$echo" returns the request's
    // own stamp and centre.
    server.setReply("world.get", {{"$echo", {"timeStamp", "x", "y"}}, {"points", tiles.dump()}, {"m", json::array()}});
    ASSERT_TRUE(askAndWait(1));

    // The expected cuts are 64 characters for an owner's name and 16 for an abbreviation.
    const std::string name(64, 'N'), abbreviation(16, 'A');
    const HVRWorldCityInfo& big = world()->cityTable.at(721201);
    EXPECT_EQ(big.ownerName, name);
    EXPECT_EQ(big.allianceShortName, abbreviation);
    // A city also covers the tiles at index - 1, - 1201 and - 1202, and 721200 is the first of
    // these.
    EXPECT_EQ(world()->cityTable.at(721200).ownerName, name) << "the building's other tiles alike";
    const HVRWorldCityInfo& other = world()->cityTable.at(721210);
    // The cut counts characters, not bytes: 64 of the 100 accented letters remain, which makes 128
    // bytes, whereas the plain name above ends at 64 bytes.
    EXPECT_EQ(other.ownerName.size(), 128u) << "64 characters of two bytes, none split";
    EXPECT_EQ(other.ownerName.substr(0, 2), "\xC3\xA9");
    EXPECT_EQ(other.allianceFullName.size(), 64u);
    EXPECT_EQ(other.tdirection.size(), 64u);
    // The owner's name is also the key of this table, so an uncut name would live on here even
    // with the city record cut.
    for (const auto& owner : world()->playerTileTable) EXPECT_LE(owner.first.size(), 128u);

    // The city's name under it: the abbreviation and the name, as cut.
    // The scene draws the parsed tiles frame by frame once the clock is known.
    world()->timeSynced = true;
    ASSERT_TRUE(pumpUntil([] { return !scene()->hasPendingCities; }));
    Node* labels = scene()->getLowerChild(HVRWorldScene::kLowerActivityLabel);
    auto* label = dynamic_cast<HVRLabel*>(labels->getChildByTag(721201));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "(" + abbreviation + ")" + name);

    // A moving city's owner the same way.
    ASSERT_TRUE(pushAll({teleport(1, kNearTile, megabyte)}));
    EXPECT_EQ(world()->cityTable.at(kNearTile).ownerName, name);
    EXPECT_EQ(scene()->lastTeleport().owner, name);
    EXPECT_EQ(world()->playerTileTable.count(megabyte), 0u);
}

TEST_F(WorldHostileRoadTest, MovesOfFarCitiesMakeNoRecordsAndANearTileIsHeldOnce) {
    std::vector<json> pushes;
    std::vector<uint32_t> far;
    for (int i = 0; i < 200; ++i) {
        // For i = 0 this is tile (10, 10), index 12021. x runs from 10 to 209 and y from 10 to 16,
        // so all 200 tiles differ and lie far from the window around (600, 600).
        far.push_back(static_cast<uint32_t>(10 + i + (10 + i % 7) * 1201 + 1));
        pushes.push_back(teleport(1 + i % 2, far.back(), "Nomad" + std::to_string(i)));
    }
    for (int i = 0; i < 3; ++i) pushes.push_back(teleport(1, kNearTile, "Ann"));
    const size_t before = world()->cityTable.size();
    ASSERT_TRUE(pushAll(pushes));

    for (uint32_t index : far)
        for (uint32_t back : {0u, 1u, 1201u, 1202u}) ASSERT_EQ(world()->cityTable.count(index - back), 0u) << index - back;
    // The bound is an upper one, because the area reply may already have made records for some of
    // the four tiles.
    EXPECT_LE(world()->cityTable.size(), before + 4) << "only the near city's four tiles";
    EXPECT_EQ(scene()->clickedTiles, std::vector<uint32_t>{kNearTile}) << "held once however often it moves";
    EXPECT_EQ(lowerTagged(static_cast<int>(kNearTile)), 1) << "the newest move's city alone";
    for (uint32_t tile : {kNearTile, kNearTile - 1, kNearTile - 1201, kNearTile - 1202}) {
        EXPECT_EQ(world()->cityTable.at(tile).cityType, 1) << tile;
        EXPECT_EQ(world()->cityTable.at(tile).ownerName, "Ann") << tile;
    }

    // About 282 frames, enough for the hold on the moved city's tile to run out and its temporary
    // node to be removed.
    pumpFrames(static_cast<int>(4.7f * 60));
    EXPECT_TRUE(scene()->clickedTiles.empty());
    EXPECT_EQ(lowerTagged(static_cast<int>(kNearTile)), 0);
    EXPECT_EQ(world()->cityTable.at(kNearTile).cityType, 1) << "drawn as the city it is";
}

TEST_F(WorldHostileRoadTest, RefreshPushesMakeOneRequestInFlightAndOneAfterIt) {
    // A request still in flight from entering the scene would otherwise be answered during the
    // test and upset the count taken next.
    ASSERT_TRUE(pumpUntil(idle));
    const size_t before = framesOf("world.get").size();
    // The delay keeps the first refresh unanswered while the other 99 pushes come in, so that they
    // have to share one follow-up request.
    server.setDelay("world.get", 400);
    std::vector<json> refreshes(100, json{{"cmd", "world.refresh"}, {"params", json::object()}});
    ASSERT_TRUE(pushAll(refreshes));
    ASSERT_TRUE(pumpUntil([&] { return framesOf("world.get").size() == before + 2 && idle(); }, 900));
    // The wait above ends as soon as the second request is answered; these frames give a surplus
    // third one the time to show up.
    pumpFrames(60);
    EXPECT_EQ(framesOf("world.get").size(), before + 2) << "the first refresh, then one for all the others";
    const std::vector<json> asked = framesOf("world.get");
    for (size_t i = before; i < asked.size(); ++i) EXPECT_EQ(asked[i]["params"]["type"], 0) << "a refresh where the map is";

    // Answered, a refresh goes out again at once.
    server.setDelay("world.get", 0);
    // The total rises from before + 2 to before + 3, which shows that the shared follow-up left
    // nothing blocked.
    ASSERT_TRUE(pushAll({{{"cmd", "world.refresh"}, {"params", json::object()}}}));
    EXPECT_TRUE(pumpUntil([&] { return framesOf("world.get").size() == before + 3; }));
}

}  // namespace
