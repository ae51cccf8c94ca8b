#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using nlohmann::json;

namespace {

// The world's area through the Java client and the development server: the request, its reply
// in both forms of "points", a tile push and the leave.
class WorldAreaRoadTest : public CityRoadFixture {
protected:
    WorldAreaRoadTest() : CityRoadFixture(nullptr, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.uid = "u-1";
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        // The scene asks for its area on entering.
        ASSERT_TRUE(pumpUntil([] { return scene()->parsesApplied() > 0; }));
        world()->worldActive = true;
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    bool askAndWait(unsigned type) {
        const int before = scene()->parsesApplied();
        scene()->requestArea(Vec2(600, 600), type);
        return pumpUntil([before] { return scene()->parsesApplied() > before; });
    }
};

TEST_F(WorldAreaRoadTest, TheAreaComesInBothFormsThePushMovesAndTheBackKeyLeaves) {
    // The fixture's reply: wrapped elements, echoing the request's stamp and centre.
    ASSERT_TRUE(askAndWait(1));
    const std::vector<json> asked = framesOf("world.get");
    ASSERT_EQ(asked.size(), 2u) << "the entry's request and this one";
    EXPECT_EQ(asked[1]["params"]["x"], 600);
    EXPECT_EQ(asked[1]["params"]["timeStamp"], scene()->lastRequestTime);
    for (uint32_t index : {721201u, 721200u, 720000u, 719999u}) {
        ASSERT_EQ(world()->cityTable.count(index), 1u) << index;
        EXPECT_EQ(world()->cityTable[index].parentCityIndex, 721201) << index;
    }
    EXPECT_EQ(world()->cityTable[722405].cityType, 3);
    EXPECT_EQ(world()->cityTable[718801].cityType, 2);

    // One text of the whole array, on a refresh: the window blanked, then the tiles.
    server.setReply("world.get", {{"$echo", {"timeStamp", "x", "y"}},
                                  {"points", json::array({{{"i", 721210}, {"t", 2}, {"o", "Raider"}}}).dump()},
                                  {"m", json::array()}});
    ASSERT_TRUE(askAndWait(0));
    EXPECT_EQ(world()->cityTable[721210].cityType, 2);
    EXPECT_EQ(world()->cityTable[721201].cityType, 0) << "blanked by the refresh";

    server.push({{"cmd", "push.world.mv"}, {"params", {{"t", 2}, {"i", 5}, {"o", "Nomad"}}}});
    ASSERT_TRUE(pumpUntil([] { return scene()->lastTeleport().index == 5; }));
    EXPECT_EQ(world()->playerTileTable.count("Nomad"), 0u) << "only the map moves";

    scene()->clearPopupView();
    EXPECT_TRUE(server.waitForReceived("world.leave", 3000));
}

}  // namespace
