// The titan commands through the real Java client, TCP and the development server's scripted
// "get.hung", "change.hung" and purchase replies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/TitanCommands.h"
#include "controller/HVRSceneController.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "net/CityRoadFixture.h"
#include "titan/TitanFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each test starts in the titan scene with a fresh controller, which reports to a FakeTitanScene
// that the test can question.
class TitanRoadTest : public CityRoadFixture {
protected:
    TitanRoadTest() : CityRoadFixture("E000000=Something went wrong\n", kTitanTestDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The controller is a singleton, so an instance left by an earlier test goes first; the
        // next titan() call starts from empty state.
        HVRTitanController::destroyInstance();
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
        // Twelve steps of 0.1 s give the scene change 1.2 s to finish, and the assertion stops the
        // test if it has not.
        step(0.1f, 12);
        ASSERT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kTitanSceneId);
        // The controller is handed the address of a member of this test, so it must not outlive
        // the test; TearDown destroys it first.
        titan()->setTitanScene(&scene);
        titan()->setScrollDraw([] { return 1.0f; });  // no enemy scroll drops
    }
    void TearDown() override {
        HVRTitanController::destroyInstance();
        CityRoadFixture::TearDown();
    }

    static HVRTitanController* titan() { return HVRTitanController::getInstance(); }
    // The loop copies each frame by value, so erasing touches only the copy. cmdBaseTime goes
    // because it changes with the moment of sending, and the tests compare whole parameter
    // objects.
    std::vector<json> paramsOf(const std::string& cmd) const {
        std::vector<json> params;
        for (json frame : framesOf(cmd)) {
            frame["params"].erase("cmdBaseTime");
            params.push_back(frame["params"]);
        }
        return params;
    }
    // The count is cumulative for the test, not per step: a second change.hung is awaited with 2.
    // Requiring idle() as well keeps a frame that has merely been sent from passing as answered.
    bool answered(const std::string& cmd, size_t frames) {
        return pumpUntil([&] { return framesOf(cmd).size() >= frames && idle(); });
    }
    // damageEnemy takes a duration, so the time needed is the target's HP divided by the hero's
    // DPS: 220 HP at 110 DPS gives 2 s. The extra 0.001 s keeps float rounding from leaving a
    // sliver of HP.
    static void kill(int count) {
        for (int i = 0; i < count; ++i) {
            // A cleared wave has to sit out its pause before there is a target again. The pause is
            // run before a kill, not after, so the last kill can leave the wave cleared.
            if (titan()->isWaveCleared()) titan()->onEnterFrame(HVRTitanController::kWavePause);
            titan()->damageEnemy(static_cast<float>(titan()->getTargetHP() / titan()->getHeroInfo()->getDPS()) + 0.001f);
        }
    }

    FakeTitanScene scene;
};

TEST_F(TitanRoadTest, AGameFromTheServersStateToLeaving) {
    // The reply is scripted before the request goes out. Its numbers are strings, and the
    // expectations below show them read as numbers.
    server.setReply("get.hung", {{"currHungLevel", "1"}, {"hungLevel", "1"}, {"itemNum", "12"}, {"supplyNum", "1200"},
                                 {"remainKillNum", "300"}, {"currSupplyNum", "0"}, {"currItemNum", "3"},
                                 {"skills", json::array({{{"skillId", "2820001"}, {"skillLevel", "1"}}})},
                                 {"buffs", json::array()}});
    titan()->sendInit();
    ASSERT_TRUE(answered("get.hung", 1));
    EXPECT_EQ(titan()->getCurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 1200);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 110);
    EXPECT_TRUE(scene.called("tip 0 |3 "));

    // Waves beaten, the boss won: the next level asked with the counts picked up.
    kill(6);
    titan()->onEnterFrame(0.3f);
    // The second argument decides the counter: these 2 scrolls are reported as singleItemNum,
    // while the 5 collected with true are reported as bossItemNum.
    titan()->collectScroll(2, false);
    // This has to be in place before the boss falls, because the win itself sends the level
    // change; the test makes no call for it.
    server.setReply("change.hung", {{"currHungLevel", "2"}, {"itemNum", "14"}, {"supplyNum", "1300"}});
    titan()->startFightBoss();
    titan()->damageEnemy(10.0f);
    titan()->collectScroll(5, true);
    titan()->onEnterFrame(0.3f);
    ASSERT_TRUE(answered("change.hung", 2));
    EXPECT_EQ(paramsOf("change.hung"),
              (std::vector<json>{{{"status", 1}},
                                 {{"status", 2}, {"level", 2}, {"singleNum", 6}, {"bossNum", 1}, {"singleItemNum", 2},
                                  {"bossItemNum", 5}}}));
    EXPECT_EQ(titan()->getCurrentLevel(), 2);
    EXPECT_EQ(titan()->getMaxLevelReached(), 2);
    // The accepted change clears the kills and scrolls it reported, so they cannot be counted
    // again in the next request.
    EXPECT_EQ(titan()->getEnmeyKilled(), 0);
    EXPECT_DOUBLE_EQ(titan()->getScrollDropped(), 0);
    // The total is the server's itemNum of 14, not the first 12 plus the 7 scrolls collected here.
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 14);

    // A skill bought: the light balls settle against the baseline.
    titan()->setPurchaseLightBall(titan()->getLightBallNum());
    server.setReply("update.skill.hung", {{"supplyNum", "1100"}});
    (new HVRTitanSkillUpCommand("2820001", 2))->sendAndRelease();
    ASSERT_TRUE(answered("update.skill.hung", 1));
    // The balance ends at the reply's supplyNum, 200 below the 1300 that change.hung had set.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 1100);
    EXPECT_EQ(titan()->getHeroInfo()->getSkills().at("2820001")->getCurLevel(), 2u);

    kill(3);
    titan()->quit();
    server.setReply("change.hung", json::object());
    ASSERT_TRUE(answered("change.hung", 3));
    // Only the 3 kills since the level change are reported, as the earlier 6 were cleared with it.
    // Leaving sends no level and no boss counts.
    EXPECT_EQ(paramsOf("change.hung").back(), (json{{"status", 3}, {"singleNum", 3}, {"singleItemNum", 0}}));
    EXPECT_EQ(titan()->getEnmeyKilled(), 0);
}

// Refused by the server: one text, the counters kept, the game going on.
TEST_F(TitanRoadTest, RefusalsKeepTheCountersAndTheGameRunning) {
    server.setReply("get.hung", {{"currHungLevel", "1"}, {"hungLevel", "2"}, {"remainKillNum", "300"},
                                 {"supplyNum", "500"}});
    titan()->sendInit();
    ASSERT_TRUE(answered("get.hung", 1));
    kill(4);
    server.setReply("change.hung", {{"errorCode", "70000001"}});
    titan()->sendSwitchLevel(2);
    ASSERT_TRUE(answered("change.hung", 1));
    // A refusal has to end the switching state as an accepted change does.
    EXPECT_FALSE(titan()->isSwitching());
    EXPECT_EQ(titan()->getEnmeyKilled(), 4);
    // The wave's HP is read before one more frame of 0.1 s; a drop shows that the hero is still
    // attacking after the refusal.
    const double hp = titan()->getWaveHP();
    titan()->onEnterFrame(0.1f);
    EXPECT_LT(titan()->getWaveHP(), hp);

    // The baseline equals the balance of 500, so a refused purchase has to leave exactly that
    // amount.
    titan()->setPurchaseLightBall(500);
    server.setReply("update.buff.hung", {{"errorCode", "70000016"}});
    (new HVRTitanBuffUpCommand("2820001", "2830001"))->sendAndRelease();
    ASSERT_TRUE(answered("update.buff.hung", 1));
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 500);
    // get.hung listed no skills in this test, yet at() finds 2820001: the hero's skills are not
    // limited to those the server names.
    EXPECT_FALSE(titan()->getHeroInfo()->getSkills().at("2820001")->getBuff("2830001")->isUnlocked());
}

}  // namespace
