#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "command/PushBase.h"
#include "world/WorldSceneFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// The recall of a march staying at a territory or super mine, with the world scene shown.
class MarchRecallSceneTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        data()->initFinished = true;
        data()->playerInfo.name = "Me";
    }
    static void push(const std::string& cmd, const json& params) {
        PushBase::handleResponse(makeReply({{"cmd", cmd}, {"params", params}}));
    }
};

struct AreaCase {
    int targetType;    // of the march
    int tileType;
    int state;         // the tile's build state before the recall
    bool ownerless;
    int marchState;    // of the march before the recall
    int expected;      // the tile's build state after it
};

TEST_F(MarchRecallSceneTest, LeavingATerritoryOrSuperMineSetsItsBuildState) {
    const AreaCase cases[] = {
        // territories
        {14, 14, 0, true, 1, 1},  {14, 14, 0, false, 1, 0}, {14, 14, 2, true, 1, 3}, {14, 14, 2, false, 1, 2},
        {14, 14, 5, true, 1, 4},  {14, 14, 5, false, 1, 5}, {14, 14, 6, true, 1, 4}, {14, 14, 6, false, 1, 6},
        {14, 14, 1, true, 1, 1},  {14, 14, 3, true, 1, 3},
        // super mines
        {18, 18, 0, true, 1, 1},  {18, 18, 0, false, 1, 0}, {18, 18, 6, true, 1, 3}, {18, 18, 6, false, 1, 6},
        {18, 18, 2, true, 1, 2},
        // the tile is of another kind, or the march was not there yet
        {14, 18, 2, true, 1, 2},  {18, 14, 6, true, 1, 6},  {14, 14, 2, true, 0, 2}, {18, 18, 6, true, 2, 6},
    };
    const int x = 604, y = 602;
    const unsigned tile = indexOf(x, y);
    for (const AreaCase& c : cases) {
        world()->marchs.clear();
        HVRWorldCityInfo& info = record(x, y, c.tileType);
        info.territoryState = aAreaStateOf(c.state);
        info.superMineState = aAreaStateOf(c.state);
        info.areaOwnerName = c.ownerless ? "" : "Ally";
        push("push.world.march", {{"uuid", "m"}, {"oType", 0}, {"o", "Me"}, {"sp", indexOf(600, 600)}, {"dp", tile},
                                  {"sType", c.marchState}, {"tType", c.targetType}, {"st", kNowMs}, {"et", kNowMs}});
        push("push.world.march.retreat",
             {{"uuid", "m"}, {"sp", tile}, {"dp", indexOf(600, 600)}, {"st", kNowMs}, {"et", kNowMs + 9000}});
        const HVRWorldCityInfo& after = world()->cityTable.at(tile);
        const int state = c.tileType == 18 ? after.superMineState : after.territoryState;
        EXPECT_EQ(state, c.expected) << "march to " << c.targetType << " at a tile of type " << c.tileType
                                     << ", state " << c.state << (c.ownerless ? ", no owner" : ", owned")
                                     << ", march state " << c.marchState;
        EXPECT_EQ(march("m")->state, 2);
    }
}

}  // namespace
