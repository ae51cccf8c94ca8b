/*
 * Follows a city zombie from its configuration to a paid kill. The setup writes a small
 * configuration, fixes the random source and registers walking frames, so the test can predict how
 * many zombies appear and what a tap claims. The tap goes straight to the manager, the claim
 * travels to the server, and the reply changes the player's gold and reward counts, which then
 * hold back a second claim.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Ext/HVRMathUtils.h"
#include "controller/HVRZombieConfig.h"
#include "net/CityRoadFixture.h"
#include "scene/building/HVRZombieManager.h"

using namespace engine;
using nlohmann::json;

namespace {

// A city zombie killed and paid through the real Java client, TCP and the development server's
// scripted "zombie.event" reply (devserver/fixtures/replies.json).
class ZombieRoadTest : public CityRoadFixture {
protected:
    ZombieRoadTest() : CityRoadFixture("", "<tables/>") {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRMathUtils::resetRandomCounter();
        HVRZombieManager::setRandomSource([] { return 0.5; });
        std::filesystem::create_directories(writableDir + "local");
        // Written before the test creates the manager. Here max="2" gives the two walkers awaited
        // below, and the middle entries of the reward lists matter: rate 1, limit 1, largest
        // amount 30.
        std::ofstream(writableDir + HVRZombieConfig::kFile)
            << "<Database><Group name=\"zombie_event\">"
               "<ItemSpec id=\"1000\" delay=\"0\" groupcount=\"5\" max=\"2\" part1=\"0\" speed=\"40\""
               " resource=\"zombie1\" road1=\"3001\" reward_item=\"200001\" reward_limit=\"5,1,5\""
               " reward_rate=\"0,1,0\" reward_diamond=\"1,1,30\" reward_resources1=\"3|100\"/>"
               "<ItemSpec id=\"3001\" position=\"100,100|400,100|400,400\" action=\"move\"/>"
               "</Group></Database>";
        // Registers 27 names, from zombie1_N_move_0.png to zombie1_W_move_8.png, all showing the
        // same picture; the prefix matches resource="zombie1".
        for (const char* way : {"_N_move_", "_S_move_", "_W_move_"})
            for (int i = 0; i <= 8; ++i)
                SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 60, 80)),
                                                                std::string("zombie1") + way + std::to_string(i) + ".png");
        // Known starting values: gold of 1005 later can only come from the reply, as 20 plus the
        // claimed 15 would be 35.
        data()->playerInfo.gold = 20;
        data()->playerInfo.setClickZombieRw(nullptr);
    }
    void TearDown() override {
        HVRZombieManager::setRandomSource(nullptr);
        CityRoadFixture::TearDown();
    }

    bool tapFirst(HVRZombieManager* manager) {
        // Calling front() on an empty list is undefined, so no walkers means no tap.
        if (manager->getWalkers().empty()) return false;
        Node* zombie = manager->getWalkers().front().node.get();
        Touch touch;
        touch.setTouchInfo(0, manager->convertToWorldSpace(zombie->getPosition()), true);
        return manager->onClick(&touch);
    }
};

TEST_F(ZombieRoadTest, ZombiesWalkAndAKillIsPaidByTheServerUpToTheLimit) {
    HVRZombieManager* manager = HVRZombieManager::create();
    Director::getInstance()->getRunningScene()->addChild(manager);
    ASSERT_TRUE(pumpUntil([manager] { return manager->getWalkers().size() == 2; }, 10));
    const Vec2 start = manager->getWalkers().front().node->getPosition();
    pumpFrames(30);
    EXPECT_NE(manager->getWalkers().front().node->getPosition(), start);  // they walk

    ASSERT_TRUE(tapFirst(manager));
    // Both conditions are needed: idle may already hold before the claim is sent, and a received
    // frame alone does not mean its reply was handled.
    ASSERT_TRUE(pumpUntil([this] { return !framesOf("zombie.event").empty() && idle(); }));
    const json params = framesOf("zombie.event")[0]["params"];
    EXPECT_EQ(params["type"], 0);
    EXPECT_EQ(params["itemId"], "7");
    EXPECT_EQ(params["num"], 15);  // 0.5 x the largest gold, 30
    // The scripted reply pays: the gold count is raised and the gold set.
    EXPECT_EQ(data()->playerInfo.gold, 1005);
    Array* counts = data()->playerInfo.getClickZombieRw();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(static_cast<String*>(counts->objectAtIndex(1))->getString(), "1");

    // The gold limit of 1 is reached: the next kill claims nothing.
    ASSERT_TRUE(pumpUntil([manager] { return manager->getWalkers().size() == 2; }, 60));
    ASSERT_TRUE(tapFirst(manager));
    // No request is expected, so there is nothing to wait for; a fixed run of frames gives an
    // unwanted claim time to show up.
    pumpFrames(40);
    EXPECT_EQ(framesOf("zombie.event").size(), 1u);
    EXPECT_FALSE(manager->isRewardsOpen());
    EXPECT_EQ(manager->getTodayKills(), 2);
}

}  // namespace
