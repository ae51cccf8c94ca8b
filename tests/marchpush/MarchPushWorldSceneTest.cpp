#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRSceneController.h"
#include "marchpush/MarchPushFixture.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using nlohmann::json;

namespace {

// The march pushes while the world is the current scene.
class MarchPushWorldSceneTest : public MarchPushTest {
protected:
    void SetUp() override {
        MarchPushTest::SetUp();
        world()->setOwnCityPoint(Vec2(100, 100));
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_NE(HVRWorldScene::instance(), nullptr);
    }
    static int mapRelays() { return HVRWorldScene::instance()->dynamicMapCount(); }
};

// An own attack set out while the player's city is shielded: the map is laid again around the view.
TEST_F(MarchPushWorldSceneTest, AnOwnAttackSetOutUnderTheShieldLaysTheMapAgain) {
    struct Case {
        const char* what;
        json march;
        double ownShieldEnd;
        int relays;
    };
    const Case cases[] = {
        {"own attack, shielded", own("a", {{"mType", 0}, {"sType", 0}}), kNow + 60000.0, 1},
        {"own attack, shield ended", own("b", {{"mType", 0}, {"sType", 0}}), 1.0, 0},
        {"own scout, shielded", own("c", {{"mType", 3}, {"sType", 0}}), kNow + 60000.0, 0},
        {"own attack at its target, shielded", own("d", {{"mType", 0}, {"sType", 1}}), kNow + 60000.0, 0},
        {"another's attack, shielded", other("e", {{"mType", 0}, {"sType", 0}}), kNow + 60000.0, 0},
    };
    for (const Case& c : cases) {
        world()->playerTileTable["Me"].protectEndTime = c.ownShieldEnd;
        const int before = mapRelays();
        push("push.world.march", c.march);
        EXPECT_EQ(mapRelays() - before, c.relays) << c.what;
    }
}

// A march arriving at a throne or another area object lays the map again once the marches of the
// world data are in.
TEST_F(MarchPushWorldSceneTest, AnArrivalAtAThroneLaysTheMapAgainOnceTheMarchesAreIn) {
    for (bool loaded : {false, true}) {
        world()->marchViewActive = loaded;
        push("push.world.march", other("t", {{"tType", 10}}));
        const int before = mapRelays();
        push("push.world.march.win", {{"uuid", "t"}});
        EXPECT_EQ(mapRelays() - before, loaded ? 1 : 0) << (loaded ? "marches in" : "marches not in yet");
        EXPECT_EQ(march("t")->state, 1);
    }
}

}  // namespace
