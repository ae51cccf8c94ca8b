/*
 * Drives the city's side of the tutorial's guide battle and checks that the city's flags, the
 * battle layer, the guide's current step and the shared drag lock change together. The first test
 * goes through one battle in order: play, a step inside it, the end of that step, finish and over.
 * The second runs the city's two screen effects, the shake and the red frame, frame by frame to
 * their end. The fixture starts the tutorial beforehand, as the battle's calls move its current
 * step.
 */
#include <gtest/gtest.h>

#include <string>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// The city's calls of the tutorial's guide battle, the tutorial running at its first step.
class CityBattleCallsTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        putBuilding(400000, 0, 5, "main");
        // The table holds the two steps that the battle test moves to, 14010050 and 14010100, and
        // is loaded before the tutorial starts.
        loadLocalTables(nullptr, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"guide\">\n"
                                 "    <ItemSpec id=\"14010100\"/>\n    <ItemSpec id=\"14010050\"/>\n"
                                 "  </Group>\n</tables>\n");
        HVRGuideController::share()->start();
        HVRGuideController::share()->setCurrentStepId("4070100");
    }
    // The holder is known by its z-order of 3000 among the map layer's children; null means that
    // the map has none.
    static Node* battleNode(HVRBuildingScene* city) {
        for (Node* child : city->getMapLayer()->getChildren())
            if (child->getLocalZOrder() == 3000) return child;
        return nullptr;
    }
};

TEST_F(CityBattleCallsTest, TheGuideBattleStandsOnTheMapUntilItsEndHandsBackToTheTutorial) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    Node* holder = battleNode(city);
    ASSERT_NE(holder, nullptr);
    city->onPlayBattle();
    auto* battle = dynamic_cast<HVRGuideBattleLayer*>(holder->getChildByTag(HVRGuideBattleLayer::kTag));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLocalZOrder(), 0);
    EXPECT_TRUE(city->getIsInStartFight());
    // The pointer is taken anew from the second call, as the layer under the tag may have been
    // replaced; the count then shows that battles do not pile up.
    battle = city->onPlayBattle();
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "one battle on the map";
    ASSERT_EQ(holder->getChildByTag(HVRGuideBattleLayer::kTag), battle);

    city->onFirstBattleGuide("14010050");
    EXPECT_EQ(HVRGuideController::share()->getCurrentId(), "14010050");
    EXPECT_TRUE(city->getIsInStartFightGuide());
    EXPECT_EQ(city->getGuideBattle(), battle);
    // The list of loops grows by one when the battle resumes, so its size before the call tells
    // how often that happened.
    const size_t loops = battle->getLoops().size();
    city->guideEnd(nullptr);
    EXPECT_FALSE(city->getIsInStartFightGuide()) << "the building step inside the battle ended";
    EXPECT_EQ(battle->getLoops().size(), loops + 1) << "the battle resumed with its machine gun";
    // The first call has cleared the flag of the step inside the battle, so this one finds nothing
    // to resume.
    city->guideEnd(nullptr);
    EXPECT_EQ(battle->getLoops().size(), loops + 1) << "only the end of a step inside the battle resumes it";
    EXPECT_TRUE(HVRGlobalData::shared()->cityDragLock);

    city->onFristBattleFinish();
    EXPECT_TRUE(city->getIsInStartFight()) << "the finish changes nothing";
    // Over, and not finish, is the call that clears the fight flag, lifts the drag lock and moves
    // the tutorial on to 14010100.
    city->onFristBattleOver();
    EXPECT_FALSE(city->getIsInStartFight());
    EXPECT_FALSE(HVRGlobalData::shared()->cityDragLock) << "the city may be dragged again";
    EXPECT_EQ(HVRGuideController::share()->getCurrentId(), "14010100");
}

TEST_F(CityBattleCallsTest, AShakeStartsOverFromRestAndTheRedFrameGoesAfterItsTime) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    city->shake();
    step(1 / 60.f, 2);
    EXPECT_NE(city->getPosition(), Vec2::ZERO) << "shaking";
    city->shake();  // again while shaking: back to rest first
    // Checked with no frame in between, so it is the call itself that puts the city back. The
    // single running action shows that the old shake was stopped and not joined by the new one.
    EXPECT_EQ(city->getPosition(), Vec2::ZERO);
    EXPECT_EQ(city->getNumberOfRunningActions(), 1u);
    step(1 / 60.f, 60);
    EXPECT_EQ(city->getPosition(), Vec2::ZERO) << "at rest after the shake";

    city->showBlinkRed(1.5f);
    Node* red = scene()->getChildByTag(HVRBuildingScene::kBlinkRedTag);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getContentSize(), Director::getInstance()->getWinSize());
    city->showBlinkRed(1.5f);
    int frames = 0;
    for (Node* child : scene()->getChildren()) frames += child->getTag() == HVRBuildingScene::kBlinkRedTag;
    EXPECT_EQ(frames, 1) << "one frame at a time";
    // 100 frames of 1/60 s are about 1.67 s, just past the frame's 1.5 s.
    step(1 / 60.f, 100);
    EXPECT_EQ(scene()->getChildByTag(HVRBuildingScene::kBlinkRedTag), nullptr);
}

}  // namespace
