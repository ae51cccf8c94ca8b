#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "net/CityRoadFixture.h"
#include "scene/world/HVRFakeWorld.h"

using namespace engine;

namespace {

// The tutorial world's return march through the real Java client to the development server.
class InitTroopsRoadTest : public CityRoadFixture {
protected:
    InitTroopsRoadTest() : CityRoadFixture(nullptr, nullptr) {}
    void TearDown() override {
        HVRFakeWorld::destoryInstance();
        CityRoadFixture::TearDown();
    }
};

TEST_F(InitTroopsRoadTest, TheReturnMarchSendsInitTroopsOnce) {
    HVRFakeWorld* world = HVRFakeWorld::getInstance();
    world->createRescueMarch();
    world->attackEnd();  // the attack's end turns the march home
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("init.troops").empty(); }, INT_MAX, std::chrono::seconds(20))) << "the server saw no init.troops";
    EXPECT_TRUE(world->isInitTroopSent());
    world->marchBack();
    world->attackEnd();
    pumpUntil([] { return idle(); }, INT_MAX, std::chrono::seconds(20));
    EXPECT_EQ(framesOf("init.troops").size(), 1u) << "once per tutorial world";
}

}  // namespace
