/*
 * Checks the city wall: how much defence a fire has burned, when the wall shows itself burning,
 * and how it reacts to highlights, touches and its unlock. The defence value, fire times and grid
 * type are set in the shared data, and onEnterFrame makes the wall compare the remaining defence
 * with its cap and switch its fire state and timeline. Tests of pure fire logic call onEnterFrame
 * on a wall that stands on no scene, while those for notifications, touches and unlocking need
 * wallOnScene, since a wall listens only while it is in the city.
 */
#include "Ext/HVRNotificationCenter.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRParticleController.h"
#include "scene/building/HVRWall.h"
#include "scene/world/HVRWorldController.h"
#include "support/ParticleFiles.h"
#include "view/dialog/HVRCityDefenseDlg.h"

using namespace engine;

namespace {

class WallTest : public CitySceneTest {
protected:
    static constexpr double kServerNow = 1700000000000.0;  ///< world-map clock, milliseconds

    // The world clock is set to kServerNow because the fire times in the tests are given relative
    // to it.
    void SetUp() override {
        CitySceneTest::SetUp();
        HVRWorldController::getInstance()->resetTime(kServerNow);
        putBuilding(419000, 1, 3, "walls").para2 = 100;  // the cap
        data()->gridType = 2;
        // The values are points an hour. Index 0 applies outside the centre, 3600 / 3600 = 1 a
        // second, and index 2 inside it, 7200 / 3600 = 2.
        data()->worldConfig.fire2Values = {3600, 0, 7200};  // one point a second outside the centre, two inside
        data()->worldConfig.fire1Values = {36000, 0, 500, 200};  // the defence view's values, not burn rates
    }

    // A wall on the running scene at the origin, made for the city of the mode.
    HVRWall* wallOnScene(int mode = 1) {
        // The mode is shared by all buildings and is read when a wall is made. It is put back to 1
        // at once so that walls created later are not affected; the wall made here keeps the mode
        // it was created with.
        HVRBuilding::setCityMode(mode);
        HVRWall* wall = HVRWall::create();
        HVRBuilding::setCityMode(1);
        // EXPECT is used because ASSERT cannot return from a function with a result; the null
        // check after it keeps addChild from getting a null node.
        EXPECT_NE(wall, nullptr);
        if (wall) scene()->addChild(wall);
        return wall;
    }
    static void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

TEST_F(WallTest, BurnedDefenceFollowsTheReceiptAndTheFiresEnd) {
    struct Case {
        double now, received, fireEnd;
        int burned;
    };
    // Burning runs from the receipt to now or the fire's end, whichever is earlier, at 3600 points
    // an hour. With 30000, 0 and 20000 that is 20 s and so 20 points. A receipt at or after that
    // point burns 0 instead of a negative amount, and a huge span is held at the largest int.
    for (const Case& c : {Case{10000, 0, 20000, 10}, Case{30000, 0, 20000, 20}, Case{30000, 20000, 20000, 0},
                          Case{30000, 25000, 20000, 0}, Case{1000, 5000, 20000, 0}, Case{1e300, 0, 1e300, 2147483647}})
        EXPECT_EQ(HVRWall::burnedDefence(c.now, c.received, c.fireEnd, 3600), c.burned)
            << c.now << " " << c.received << " " << c.fireEnd;
}

TEST_F(WallTest, OneBelowTheCapBurnsOnceAndAtTheCapReturnsToDefault) {
    HVRWall* wall = HVRWall::create();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getLayoutName(), "wall_1_1");
    EXPECT_EQ(HVRWall::defenceCap(), 100);

    // Already at the cap: nothing to show.
    data()->cityDefValue = 100;
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 0);
    EXPECT_TRUE(wall->getTimelinesRun().empty());

    data()->cityDefValue = 99;
    wall->onEnterFrame(1);
    // The second frame finds the same state, and the list below must still hold a single "Fire": a
    // timeline starts on a change, not on every frame.
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 1);
    EXPECT_EQ(wall->getTimelinesRun(), (std::vector<std::string>{"Fire"}));
    ASSERT_NE(wall->getFireTouchNode(), nullptr);
    EXPECT_TRUE(wall->getFireTouchNode()->isVisible());

    data()->cityDefValue = 100;
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 0);
    EXPECT_EQ(wall->getTimelinesRun(), (std::vector<std::string>{"Fire", "Default"}));
    EXPECT_FALSE(wall->getFireTouchNode()->isVisible());
}

TEST_F(WallTest, TheFireBurnsTheDefenceDownWhileItLasts) {
    HVRWall* wall = HVRWall::create();
    data()->cityDefValue = 130;
    data()->cityFireSyncTime = kServerNow - 20000;  // 20 s burned: 110 left
    data()->cityFireTime = kServerNow + 60000;
    wall->onEnterFrame(1);
    // 110 is still at or above the cap of 100, so a burning city does not yet show a burning wall.
    EXPECT_EQ(wall->getFireState(), 0);
    data()->cityFireSyncTime = kServerNow - 40000;  // 40 s burned: 90 left
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 1);
    // Burnt beyond the whole defence.
    HVRWall* ruined = HVRWall::create();
    data()->cityFireSyncTime = kServerNow - 400000;
    data()->cityFireTime = kServerNow;
    ruined->onEnterFrame(1);
    EXPECT_EQ(ruined->getFireState(), 1);
}

TEST_F(WallTest, TheBurnRateIsTheSecondFireTablesOfTheCitysZone) {
    // 130 received 20 s ago against a cap of 100: outside the centre 20 burn (110 left), inside 40 (90 left).
    data()->cityDefValue = 130;
    data()->cityFireSyncTime = kServerNow - 20000;
    data()->cityFireTime = kServerNow + 60000;
    struct Case {
        int gridType;
        double rate;
        int fireState;
    };
    // Grid types 1 and 2 share the outer rate and 0 takes the inner one. A new wall for each row
    // keeps the fire state of the row before from hiding a wrong result.
    for (const Case& c : {Case{2, 3600, 0}, Case{1, 3600, 0}, Case{0, 7200, 1}}) {
        data()->gridType = c.gridType;
        EXPECT_EQ(HVRWall::burnRate(), c.rate) << c.gridType;
        HVRWall* wall = HVRWall::create();
        wall->onEnterFrame(1);
        EXPECT_EQ(wall->getFireState(), c.fireState) << c.gridType;
    }
}

TEST_F(WallTest, TheWallFollowsThePressAndHighlightOfItsBuildingWhileInTheCity) {
    data()->playerInfo.buildingColor = 2;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const Color3B colour = controller->getBuildColor(true), blink = controller->getBuildBlinkColor(true);
    // If the two colours were equal, the checks below could not tell the normal look from the
    // highlight.
    ASSERT_NE(colour, blink);
    HVRWall* wall = wallOnScene();
    ASSERT_EQ(wall->getBackWalls().size(), 1u);
    ASSERT_EQ(wall->getFrontWalls().size(), 2u);
    ASSERT_EQ(wall->getColourParts().size(), 1u);
    Node* back = wall->getBackWalls()[0].get();
    Node* hidden = wall->getFrontWalls()[1].get();
    Node* part = wall->getColourParts()[0].get();
    ASSERT_FALSE(hidden->isVisible());
    EXPECT_EQ(part->getColor(), colour) << "entering the city sets the normal look";

    post(notice::kWallSetGray);
    EXPECT_EQ(back->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(part->getColor(), blink);
    post(notice::kWallSetWhite);
    EXPECT_EQ(back->getColor(), Color3B::WHITE);
    EXPECT_EQ(part->getColor(), colour);

    post(notice::kWallPlayShadow);
    EXPECT_EQ(back->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(part->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(hidden->getNumberOfRunningActions(), 0u) << "a hidden wall does not pulse";
    // Stopping in mid-pulse leaves the colours between two values, so the checks after the stop
    // prove that the normal look is restored and not merely left over.
    run(0.25f);
    EXPECT_GT(back->getColor().r, 166);
    EXPECT_LT(back->getColor().r, 255) << "half way to the grey";
    EXPECT_NE(part->getColor(), colour);
    post(notice::kWallStopShadow);
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(back->getColor(), Color3B::WHITE);
    EXPECT_EQ(part->getColor(), colour);

    // Out of the city it follows nothing and its clock stops.
    wall->retain();
    wall->removeFromParent();
    post(notice::kWallSetGray);
    EXPECT_EQ(back->getColor(), Color3B::WHITE);
    // A defence of 0 is far below the cap, so the fire state would turn to 1 within the run if the
    // wall were still being updated.
    data()->cityDefValue = 0;
    run(2);
    EXPECT_EQ(wall->getFireState(), 0);
    wall->release();
}

TEST_F(WallTest, TouchesTakeTheWallsAreasAndTheDefenceSignOpensTheDefenceViewInTheOwnCityOnly) {
    struct Case {
        int mode;
        bool burning;
        bool onSign;  ///< the touch on the defence sign, else on the first touch area
        bool taken;
        bool opened;
    };
    // The sign takes a touch only while the wall burns, and a touch on a plain wall area is taken
    // without opening the view. A wall made for mode 10 refuses both, although the shared mode is
    // back at 1 by the time of the touch.
    for (const Case& c : {Case{1, false, false, true, false}, Case{1, true, true, true, true},
                          Case{1, false, true, false, false}, Case{10, false, false, false, false},
                          Case{10, true, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.burning ? " burning" : "") + (c.onSign ? " on the sign" : ""));
        data()->cityDefValue = c.burning ? 0 : 100;
        HVRWall* wall = wallOnScene(c.mode);
        wall->onEnterFrame(1);
        ASSERT_NE(wall->getFireTouchNode(), nullptr);
        // The sign follows the fire in a visited city too; there it is shown but cannot be used.
        EXPECT_EQ(wall->getFireTouchNode()->isVisible(), c.burning);
        ASSERT_FALSE(wall->getTouchNodes().empty());
        Node* target = c.onSign ? wall->getFireTouchNode() : wall->getTouchNodes()[0].get();
        Touch touch;
        touch.setTouchInfo(0, target->convertToWorldSpace(Vec2(10, 10)), true);
        EXPECT_EQ(wall->onTouchBegan(&touch, nullptr), c.taken);
        HVRCityDefenseDlg* view = nullptr;
        for (HVRBaseDialog* open : dialogs()->getOpenDialogs())
            if (auto* defence = dynamic_cast<HVRCityDefenseDlg*>(open)) view = defence;
        ASSERT_EQ(view != nullptr, c.opened);
        if (view) {
            EXPECT_EQ(view->getBuildingKey(), HVRWall::kDefenseDialogKey);
            // The view is closed before the next row, which would otherwise find it still open and
            // take it for its own.
            dialogs()->removeDialog(view, true);
        }
        wall->removeFromParent();
        run(0.1f);
    }
}

TEST_F(WallTest, ATapGreysTheWallAndItTakesTheNextOnlyAfterItWasHandled) {
    HVRWall* wall = wallOnScene();
    Node* back = wall->getBackWalls()[0].get();
    Touch touch;
    wall->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(wall->canClick());
    EXPECT_EQ(back->getColor(), Color3B(166, 166, 166));
    wall->onTouchEnded(&touch, nullptr);  // dropped while the tap runs
    // The grey goes before the lock does: at 0.15 s the wall is white again but still refuses
    // taps, and by 0.4 s it accepts the next one.
    run(0.15f);
    EXPECT_EQ(back->getColor(), Color3B::WHITE);
    EXPECT_FALSE(wall->canClick());
    run(0.25f);
    EXPECT_TRUE(wall->canClick());
}

TEST_F(WallTest, TheUnlockPlaysItsTimelineThenTakesItsParticlesAway) {
    particlefiles::writeEffects(writableDir, {"unlock_a"});
    HVRParticleController::initParticle();
    auto* layer = Layer::create();
    scene()->addChild(layer);
    HVRWall* wall = wallOnScene();
    // The layer given here becomes the parent of the particle batches, so it has to be set before
    // the first particle is added.
    wall->setNamePos(300, 200, layer, nullptr, nullptr, 5);
    // Two blend functions make two batches on the particle layer; a third system joins its blend's batch.
    SelfParticle* first = HVRParticleController::createParticle("unlock_a");
    SelfParticle* other = HVRParticleController::createParticle("unlock_a");
    SelfParticle* third = HVRParticleController::createParticle("unlock_a");
    ASSERT_TRUE(first && other && third);
    // The batch is picked by blend function when a particle is added, so the change comes before
    // the loop. The first and third then share batch 0, and this one gets batch 1.
    other->setBlendFunc(BlendFunc{1, 1});
    for (SelfParticle* particle : {first, other, third}) wall->addParticleToBatch(particle);
    ASSERT_EQ(wall->getParticleBatches().size(), 2u);
    EXPECT_EQ(wall->getParticleBatches()[0]->getParent(), layer);
    EXPECT_EQ(first->getParent(), wall->getParticleBatches()[0].get());
    EXPECT_EQ(third->getParent(), wall->getParticleBatches()[0].get());
    EXPECT_EQ(other->getParent(), wall->getParticleBatches()[1].get());

    // The wall drops its batches when the timeline ends. This reference keeps the node alive so
    // that its missing parent can still be read.
    HVRSafeObject<Node> batch = wall->getParticleBatches()[0].get();
    wall->onPlayUnlock();
    EXPECT_FALSE(wall->canClick());
    ASSERT_NE(wall->getAnimationManager(), nullptr);
    EXPECT_EQ(wall->getAnimationManager()->getRunningSequenceName(), "Unlock");
    // The particles stay while the timeline plays, and are gone only after the run that follows.
    EXPECT_EQ(wall->getParticleBatches().size(), 2u);
    run(0.6f);
    EXPECT_TRUE(wall->getParticleBatches().empty());
    EXPECT_EQ(batch->getParent(), nullptr);
}

}  // namespace
