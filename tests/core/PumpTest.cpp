#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/EngineTest.h"
#include "support/Pump.h"

using namespace engine;

namespace {

// The frames and game time the director has stepped, seen from a per-frame timer.
class PumpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto count = [this](float dt) {
            gameTime = gameTime + dt;
            if (dt > 0) ++gameFrames;
        };
        Director::getInstance()->getScheduler()->schedule(count, this, 0, false, "gameTime");
    }
    void TearDown() override {
        if (answerer.joinable()) answerer.join();
        EngineTest::TearDown();
    }

    std::atomic<float> gameTime{0};
    std::atomic<int> gameFrames{0};
    std::atomic<bool> answered{false};  ///< set on the main thread by what the answerer hands over
    std::thread answerer;
};

TEST_F(PumpTest, AnAnswerAfterTheGameFramesStillArrivesAndNoMoreGameTimePasses) {
    // Another thread answers only once the wait's frames of game time are spent, as a starved
    // socket thread on a loaded machine would; the answer comes through the main-thread queue.
    answerer = std::thread([this] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (gameFrames < kPumpFrames && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Director::getInstance()->getScheduler()->runOnMainThread([this] { answered = true; });
    });
    EXPECT_TRUE(pumpUntil([this] { return answered.load(); }));
    EXPECT_EQ(gameFrames, kPumpFrames);
    EXPECT_NEAR(gameTime, kPumpFrames / 60.f, 0.01f);
}

TEST_F(PumpTest, AGivenFrameCountIsExact) {
    EXPECT_FALSE(pumpUntil([] { return false; }, 30));
    EXPECT_NEAR(gameTime, 0.5f, 0.001f);
    pumpFrames(12);
    EXPECT_NEAR(gameTime, 0.7f, 0.001f);
}

}  // namespace
