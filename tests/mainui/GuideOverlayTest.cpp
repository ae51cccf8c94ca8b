/*
 * Exercises the guide's overlay directly: the darkened cover and its hole, the arrow, dialogues,
 * explanation cards and the fire border. Tests put an overlay on the scene, call its methods and
 * read back the resulting nodes, without a target search. The cover is shared state: framing,
 * dialogues and cards change, detach or bring back the same one, so the order of calls matters.
 * What a tap does depends on the guide's mode, the hole, the lock and whether a cover is shown.
 * Notifications reach the overlay only while it is on the scene.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRArrowAni.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRViewport.h"
#include "scene/building/HVRBuildingScene.h"
#include "support/ParticleFiles.h"
#include "mainui/GuideSupport.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRGuidePlotTip.h"
#include "view/guide/HVRPlotView.h"

using namespace engine;

namespace {

class GuideOverlayTest : public GuideViewTest {
protected:
    // A new overlay on the scene container's level 8, as the guide puts it.
    HVRGuideLayer* addOverlay() {
        // The returned pointer is borrowed from the level node. Removing the overlay may destroy
        // it, so a test that goes on using it afterwards has to retain it first.
        HVRGuideLayer* layer = HVRGuideLayer::create();
        levelLayer(8)->addChild(layer);
        return layer;
    }
    void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

TEST_F(GuideOverlayTest, CoverIsTheWindowDarkenedWithOneHoleOverTheLatestRectangle) {
    HVRGuideLayer* layer = addOverlay();
    // The cover is made on first use; a new overlay has none and an empty hole.
    EXPECT_EQ(layer->getCover(), nullptr);
    EXPECT_EQ(layer->getHole().size.width, 0);

    layer->addCover(Rect(100, 200, 0, 50), false);
    RenderTexture* cover = layer->getCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), layer);
    // A negative order puts the cover behind the overlay's other children. Its position is the
    // middle of the window: 640 / 2 and 852 / 2.
    EXPECT_EQ(cover->getLocalZOrder(), -1);
    EXPECT_EQ(cover->getContentSize(), Size(640, 852));
    EXPECT_EQ(cover->getPosition(), Vec2(320, 426));
    // Takes 0.7 of 255, about 178.5, to the nearest byte by adding 0.5 before the cast cuts off
    // the fraction.
    EXPECT_EQ(cover->getClearColor().a, static_cast<uint8_t>(0.7f * 255 + 0.5f));
    EXPECT_EQ(layer->getHole(), Rect(100, 200, 1, 50)) << "a zero width becomes 1";
    ASSERT_EQ(cover->getDrawings().size(), 1u);
    EXPECT_EQ(cover->getDrawings()[0].description, "LayerColor");
    EXPECT_EQ(cover->getDrawings()[0].position, Vec2(100, 200));

    // Framed again: the same cover, the old hole closed.
    layer->addCover(Rect(10, 20, 30, 40), false);
    EXPECT_EQ(layer->getCover(), cover);
    EXPECT_EQ(layer->getHole(), Rect(10, 20, 30, 40));
    // Still one drawing after the second framing: the cover is cleared and drawn anew, so holes do
    // not pile up.
    ASSERT_EQ(cover->getDrawings().size(), 1u);
    EXPECT_EQ(cover->getDrawings()[0].position, Vec2(10, 20));
    EXPECT_EQ(layer->getTestPanel(), nullptr) << "never on a production server";
}

TEST_F(GuideOverlayTest, CoverIsLighterOverAnOpenDialogUnlessItsOwnDialogueShows) {
    struct Case {
        bool dialogOpen;
        bool dialogue;
        int opacity;
    };
    // The lighter 100 applies in just one of the four combinations, a dialog open without a
    // dialogue of the overlay's own; the others give 180.
    const Case cases[] = {{false, false, 180}, {false, true, 180}, {true, false, 100}, {true, true, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialogOpen << ", dialogue " << c.dialogue);
        HVRYesNoDlg* dialog = nullptr;
        if (c.dialogOpen) {
            dialog = HVRYesNoDlg::create("A message", "OK");
            ASSERT_GE(dialogs()->addDialog(dialog, false, true), 0);
        }
        HVRGuideLayer* layer = addOverlay();
        // The dialogue must start before addCover, which chooses the opacity from what is shown at
        // that moment.
        if (c.dialogue) layer->doPlot("3010100", false);
        layer->addCover(Rect(100, 100, 50, 50), false);
        EXPECT_EQ(layer->getModelLayerOpacity(), c.opacity);
        layer->removeFromParent();
        if (dialog) dialogs()->removeDialog(dialog);
        // Lets time pass so that a dialog still closing does not count as open in the next case.
        run(0.5f);
    }
}

TEST_F(GuideOverlayTest, ModelLayerOpacityMakesAttachesAndIsRemoved) {
    HVRGuideLayer* layer = addOverlay();
    // Setting an opacity makes the cover if there is none, and 300 is limited to 255.
    layer->setModelLayerOpacity(300);
    ASSERT_NE(layer->getCover(), nullptr);
    EXPECT_EQ(layer->getCover()->getParent(), layer);
    EXPECT_EQ(layer->getModelLayerOpacity(), 255);
    layer->setModelLayerOpacity(0);
    EXPECT_EQ(layer->getModelLayerOpacity(), 0);

    layer->removeModelLayer();
    EXPECT_EQ(layer->getCover(), nullptr);
    // -1 means that there is no cover, as distinct from 0 for a fully transparent one. Removing it
    // again changes nothing, and the next setting makes a new one.
    EXPECT_EQ(layer->getModelLayerOpacity(), -1);
    layer->removeModelLayer();
    layer->setModelLayerOpacity(60);
    EXPECT_EQ(layer->getModelLayerOpacity(), 60);
}

TEST_F(GuideOverlayTest, TapInTheHoleReachesTheTargetOnlyOutsideTheNewPlayerTutorial) {
    struct Case {
        const char* name;
        bool newPlayer;
        bool withHole;
        Vec2 point;
        bool reachesBelow;
    };
    const Case cases[] = {
        {"quest guide, in the hole", false, true, Vec2(150, 150), true},
        {"quest guide, on the hole's edge", false, true, Vec2(100, 100), true},
        {"quest guide, outside", false, true, Vec2(50, 50), false},
        {"quest guide, no hole", false, false, Vec2(150, 150), false},
        {"new player, in the hole", true, true, Vec2(150, 150), false},
        {"new player, outside", true, true, Vec2(50, 50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in each case, so none carries over from the case before.
        guide->setInQuestGuide(!c.newPlayer);
        guide->setInNewGuide(c.newPlayer);
        HVRGuideLayer* layer = addOverlay();
        if (c.withHole) layer->addCover(Rect(100, 100, 100, 100), false);
        step();
        // The counter runs on through all cases, so only the difference across the tap is
        // compared. The hole covers 100 to 200 in both directions, which puts (100, 100) on its
        // edge.
        const int before = below->began;
        view()->tap(c.point);
        EXPECT_EQ(below->began - before, c.reachesBelow ? 1 : 0);
        layer->removeFromParent();
        step();
    }
}

TEST_F(GuideOverlayTest, TapDuringTheNewPlayerTutorialMakesTheStepsAutomaticClick) {
    // The step's automatic click presses the open build list; the tap never reaches it itself.
    HVRBuildListDlg* list = HVRBuildListDlg::create(5);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(dialogs()->addDialog(list, false, true), 0);
    guide->setInNewGuide(true);
    guide->setCurrentStepId("3099100");
    HVRGuideLayer* layer = addOverlay();
    // No target search has made an overlay here, so this one is handed to the guide by hand.
    guide->setGView(layer);
    layer->addCover(Rect(100, 100, 100, 100), false);
    step();

    // A locked overlay ignores the tap instead of saving it up: the count is still 0 here and is
    // exactly 1 after the first tap once unlocked.
    layer->setLocked(true);  // the camera still moves to the target
    view()->tap(Vec2(150, 150));
    EXPECT_EQ(list->guideAutoBuilds(), 0);

    layer->setLocked(false);
    const int before = below->began;
    view()->tap(Vec2(150, 150));
    EXPECT_EQ(list->guideAutoBuilds(), 1) << "in the hole";
    view()->tap(Vec2(20, 20));
    EXPECT_EQ(list->guideAutoBuilds(), 2) << "anywhere on the cover";
    // Both taps were swallowed, even the one in the hole; the build list was pressed by the guide,
    // not by the touch.
    EXPECT_EQ(below->began, before);

    // Outside the new-player tutorial the tap in the hole is the player's own.
    guide->setInNewGuide(false);
    guide->setInQuestGuide(true);
    view()->tap(Vec2(150, 150));
    EXPECT_EQ(list->guideAutoBuilds(), 2);

    // Without a cover on screen nothing is clicked.
    guide->setInNewGuide(true);
    layer->removeModelLayer();
    view()->tap(Vec2(150, 150));
    EXPECT_EQ(list->guideAutoBuilds(), 2);
    dialogs()->removeDialog(list, false);
}

TEST_F(GuideOverlayTest, GoingToTheEndSetsTheEndStep) {
    guide->setInNewGuide(true);
    guide->setCurrentStepId("3099100");
    HVRGuideLayer* layer = addOverlay();
    layer->gotoEnd();
    EXPECT_EQ(guide->getCurrentId(), HVRGuideLayer::kEndStep);
}

TEST_F(GuideOverlayTest, ArrowPointsAndHidesForDirectionZero) {
    HVRGuideLayer* layer = addOverlay();
    // Direction 0 still makes the arrow but hides it, and the next call with a direction shows the
    // same object again.
    layer->setArrow(Vec2(100, 120), 50, 60, 0, false);
    HVRArrowAni* arrow = layer->getArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), layer->getContentNode());
    EXPECT_FALSE(arrow->isVisible());

    layer->setArrow(Vec2(200, 220), 50, 60, 2, false);
    EXPECT_EQ(layer->getArrow(), arrow) << "made once";
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getTargetPoint(), Vec2(200, 220));
    EXPECT_EQ(arrow->getDirection(), 2);

    for (const char* name : {notice::kClearArrow, notice::kPopupViewClose}) {
        SCOPED_TRACE(name);
        // Set anew for each notice, because a notice removes the arrow altogether instead of
        // hiding it.
        layer->setArrow(Vec2(200, 220), 50, 60, 1, false);
        ASSERT_NE(layer->getArrow(), nullptr);
        HVRArrowAni* shown = layer->getArrow();
        post(name);
        EXPECT_EQ(layer->getArrow(), nullptr);
        EXPECT_EQ(shown->getParent(), nullptr);
    }
    // Off the scene the overlay hears nothing.
    layer->setArrow(Vec2(200, 220), 50, 60, 1, false);
    // Without this retain, leaving the level could destroy the overlay, and the arrow could not be
    // checked after the notice.
    layer->retain();
    layer->removeFromParent();
    post(notice::kClearArrow);
    EXPECT_NE(layer->getArrow(), nullptr);
    layer->release();
}

TEST_F(GuideOverlayTest, OnlyAShownArrowLocksTheCityCamera) {
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(city);
    ASSERT_NE(city->getCamera(), nullptr);
    HVRGuideLayer* layer = addOverlay();
    // The hidden arrow comes first, while the camera is still free, so the check shows that it
    // sets no lock; direction 3 then does.
    layer->setArrow(Vec2(100, 120), 50, 60, 0, false);
    EXPECT_FALSE(city->getCamera()->touchMoveLocked);
    layer->setArrow(Vec2(100, 120), 50, 60, 3, false);
    EXPECT_TRUE(city->getCamera()->touchMoveLocked);
}

TEST_F(GuideOverlayTest, DialogueIsCentredAndTheEndOfItClearsTheOverlay) {
    HVRGuideLayer* layer = addOverlay();
    // An empty id starts no dialogue and leaves no guide node.
    layer->doPlot("", true);
    EXPECT_EQ(layer->getCurrentPlot(), nullptr);
    EXPECT_EQ(layer->getGuideNode(), nullptr);

    // Cover, dialogue and arrow are all put in place so that the end of the dialogue has each of
    // them to clear.
    layer->addCover(Rect(10, 10, 10, 10), false);
    layer->doPlot("3010100", true);
    layer->setArrow(Vec2(1, 1), 10, 10, 1, false);
    HVRPlotView* plot = layer->getCurrentPlot();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->getParent(), layer->getContentNode());
    EXPECT_EQ(plot->getPositionX(), (640 - plot->getContentSize().width) / 2);
    EXPECT_EQ(layer->getGuideNode(), plot->getMainNode());

    // Has to exist before the click, since both notices are posted while autoClick runs.
    PostLog posts({notice::kPlotPlayOver, notice::kPopupViewOut});
    plot->autoClick();
    EXPECT_EQ(posts.count(notice::kPlotPlayOver), 1);
    EXPECT_EQ(posts.count(notice::kPopupViewOut), 1) << "the dialogue left the screen";
    EXPECT_EQ(layer->getCurrentPlot(), nullptr);
    EXPECT_TRUE(layer->getContentNode()->getChildren().empty());
    EXPECT_EQ(layer->getArrow(), nullptr);
    ASSERT_NE(layer->getCover(), nullptr);
    EXPECT_EQ(layer->getCover()->getParent(), nullptr) << "detached, kept";

    // The next dialogue with the cover brings it back above.
    layer->buildingGuideDoPlot("3010100", true);
    EXPECT_EQ(layer->getCover()->getParent(), layer);
    // The kept cover returns with order 1 instead of -1, so it now lies in front of children of
    // order 0.
    EXPECT_EQ(layer->getCover()->getLocalZOrder(), 1);
    ASSERT_NE(layer->getCurrentPlot(), nullptr);
    EXPECT_TRUE(layer->getCurrentPlot()->isBuildingGuide());
}

TEST_F(GuideOverlayTest, ExplanationCardsArePlacedByKey) {
    struct Case {
        const char* key;
        float y;
        int coverOpacity;
    };
    // Cards stand at 320 - 852 / 2; two keys raise theirs; the battle's last card clears the cover.
    const Case cases[] = {{"t_alpha", -106, 180}, {"3110113", 244, 180}, {"3110114", 104, 180}, {"3070710", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HVRGuideLayer* layer = addOverlay();
        layer->addCover(Rect(10, 10, 10, 10), false);
        layer->doPlot1(c.key, false);
        // Checked before front() is called, which needs a child to be there.
        ASSERT_EQ(layer->getContentNode()->getChildren().size(), 1u);
        auto* tip = dynamic_cast<HVRGuidePlotTip*>(layer->getContentNode()->getChildren().front());
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->getPositionY(), c.y);
        EXPECT_EQ(layer->getModelLayerOpacity(), c.coverOpacity);
        EXPECT_EQ(layer->getGuideNode(), nullptr) << "a card is no dialogue";
        layer->removeFromParent();
    }
    HVRGuideLayer* layer = addOverlay();
    layer->doPlot1("", true);
    EXPECT_TRUE(layer->getContentNode()->getChildren().empty());
}

TEST_F(GuideOverlayTest, FireBorderLinesTheHoleInOneBatch) {
    HVRGuideLayer* layer = addOverlay();
    // Without the particle files the border is left out.
    layer->addCover(Rect(100, 100, 120, 60), true);
    EXPECT_TRUE(layer->getParticleBatches().empty());

    const std::string res = writableDir + "res/";
    FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
    // The files are written and the search path set before initParticle, so the effects can be
    // found when the border is built.
    particlefiles::writeEffects(res, {"ShowFire_1", "ShowFire_2", "ShowFireUp_1", "ShowFireUp_2"});
    HVRParticleController::initParticle();
    layer->addCover(Rect(100, 100, 120, 60), true);
    ASSERT_EQ(layer->getParticleBatches().size(), 1u) << "one blend function, one batch";
    ParticleBatchNode* batch = layer->getParticleBatches()[0].get();
    EXPECT_EQ(batch->getParent(), layer->getParticleNode());
    std::vector<std::pair<Vec2, Vec2>> placed;  // position, spread
    for (Node* child : batch->getChildren()) {
        auto* fire = dynamic_cast<ParticleSystem*>(child);
        ASSERT_NE(fire, nullptr);
        placed.emplace_back(fire->getPosition(), fire->getPosVar());
    }
    // Per n = 1, 2: bottom and top edges (3 below each), then left and right.
    const std::pair<Vec2, Vec2> edges[] = {{Vec2(160, 97), Vec2(60, 0)},
                                           {Vec2(160, 157), Vec2(60, 0)},
                                           {Vec2(100, 130), Vec2(0, 30)},
                                           {Vec2(220, 130), Vec2(0, 30)}};
    // The hole spans 100 to 220 across and 100 to 160 up. Its middle is (160, 130) and the spreads
    // are half its sides, 60 and 30; the horizontal edges sit at 100 - 3 = 97 and 160 - 3 = 157.
    // Four edges for each of two values of n make eight emitters.
    ASSERT_EQ(placed.size(), 8u);
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        // The four edges repeat in the same order for the second n, so emitter 5 is compared with
        // edge 1, the top.
        EXPECT_EQ(placed[i].first, edges[i % 4].first);
        EXPECT_EQ(placed[i].second, edges[i % 4].second);
    }
}

}  // namespace
