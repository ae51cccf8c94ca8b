#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "animations/Frames.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "support/DialogFixture.h"
#include "support/ParticleFiles.h"
#include "view/guiExt/DropSacrificeAnim.h"
#include "view/guiExt/FlyCBuildView.h"
#include "view/guiExt/MailPaperList.h"
#include "view/guiExt/NpcTalkView.h"

using namespace engine;

namespace {

class SmallViewsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const std::string res = writableDir + "res/";
        // The test's folder comes first, so its files are found before shipped ones of the same
        // name. The effects are written before initParticle() is called, and the names must match
        // those the tests expect as children.
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
        std::vector<std::string> effects{"UIGlowLoop_1", "UIGlowLoop_2"};
        for (int i = 1; i <= 8; ++i) effects.push_back("Construction_" + std::to_string(i));
        particlefiles::writeEffects(res, effects);
        HVRParticleController::initParticle();
        addFrame("cell_bg_7.png", 60, 60);
        addFrame("guide_woman_1.png");
        addFrame("guide_woman_2.png");
    }
    void TearDown() override {
        // Removes the frames from the shared cache so that the next test starts without them.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        DialogTest::TearDown();
    }
    // Keeps the order of the children, so a comparison with a list also checks the order in which
    // the effects were added.
    static std::vector<std::string> childNames(Node* node) {
        std::vector<std::string> names;
        for (Node* child : node->getChildren()) names.push_back(child->getName());
        return names;
    }
};

TEST_F(SmallViewsTest, TheConstructionGainShowsEachItemThatGainedAndPlacesThemTogether) {
    struct Case {
        int exp;
        int power;
        bool expShown;
        float expY;
        bool powerShown;
        float powerY;
        std::string expText;
        std::string powerText;
    };
    // One gain alone moves its item to the middle, y 0; two gains stand at 30 and -30. An item
    // without a gain is hidden and keeps its place and its text +999, which is why those values
    // appear in the rows with a zero.
    const Case cases[] = {
        {0, 0, false, 30, false, -30, "+999", "+999"},
        {10, 0, true, 0, false, -30, "+10", "+999"},
        {0, 5, false, 30, true, 0, "+999", "+5"},
        {10, 5, true, 30, true, -30, "+10", "+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exp) + ", " + std::to_string(c.power));
        FlyCBuildView* view = FlyCBuildView::create();
        ASSERT_NE(view, nullptr);
        scene()->addChild(view);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(childNames(view->getExpNode()), (std::vector<std::string>{"UIGlowLoop_1", "UIGlowLoop_2"}));
        view->onShowInfo(c.exp, c.power);
        // Even with both gains at 0 the view shows itself, runs its timeline and later makes the
        // burst; only the two items stay hidden.
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), FlyCBuildView::kShowTimeline);
        EXPECT_EQ(view->getExpItemNode()->isVisible(), c.expShown);
        EXPECT_EQ(view->getPowerItemNode()->isVisible(), c.powerShown);
        EXPECT_EQ(view->getExpItemNode()->getPositionY(), c.expY);
        EXPECT_EQ(view->getPowerItemNode()->getPositionY(), c.powerY);
        EXPECT_EQ(view->getExpValue()->getString(), c.expText);
        EXPECT_EQ(view->getPowerValue()->getString(), c.powerText);
        // The burst is delayed: the node is still empty right after the call, and 0.45 s later it
        // holds all eight effects.
        EXPECT_EQ(view->getParticleNode()->getChildrenCount(), 0u);
        run(0.45f);
        EXPECT_EQ(childNames(view->getParticleNode()),
                  (std::vector<std::string>{"Construction_1", "Construction_2", "Construction_3", "Construction_4",
                                            "Construction_5", "Construction_6", "Construction_7", "Construction_8"}))
            << "the burst after 0.4 s";
        view->removeFromParent();
    }
}

TEST_F(SmallViewsTest, TheMailPaperHangsFromItsPositionAndASecondSizeReplacesTheFirst) {
    MailPaperList* paper = MailPaperList::create(300, 500);
    // The height comes first: setData(120, 400) gives a sheet 400 wide and 120 high. The single
    // child shows that the sheet made by create() was taken out and not covered by a second one.
    paper->setData(120, 400);
    ASSERT_EQ(paper->getChildrenCount(), 1u);
    auto* sheet = dynamic_cast<Scale9Sprite*>(paper->getChildren().front());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getPreferredSize(), Size(400, 120));
    // With the anchor at the middle of the top edge, a taller sheet grows downwards and its top
    // stays in place.
    EXPECT_EQ(sheet->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(sheet->getDisplayName(), MailPaperList::kPaperFrame);
}

TEST_F(SmallViewsTest, TheGuideFadesInWhileTheTextSlidesBackAndAnyTouchCloses) {
    for (int force : {1, 2}) {
        SCOPED_TRACE(force);
        // The force has to be set before create(), which picks the picture: it is checked before
        // the view is even added.
        HVRGlobalData::shared()->setPlayerForce(force);
        NpcTalkView* talk = NpcTalkView::create("Build a farm.");
        ASSERT_NE(talk, nullptr);
        // Closing takes the view off the tree, and its parent is read after that.
        talk->retain();
        EXPECT_EQ(talk->getWomanSp()->getDisplayName(), force == 1 ? "guide_woman_1.png" : "guide_woman_2.png");
        EXPECT_EQ(talk->getContentText()->getString(), "Build a farm.");
        EXPECT_EQ(talk->getContentSize(), Size(640, 300));
        EXPECT_EQ(talk->getMainNode()->getPositionY(), 0) << "300 down from the layout's place";
        // Before the view is added, the text already stands kTextSlide away from its place. The
        // place is worked out here because the slide changes the position once the dialog is open.
        const float placed = talk->getTxtNode()->getPositionX() + NpcTalkView::kTextSlide;
        ASSERT_GE(dialogs()->addDialog(talk, false, false), 0);
        EXPECT_EQ(talk->getWomanSp()->getOpacity(), 0);
        // By 0.25 s both the fade and the slide must have finished.
        run(0.25f);
        EXPECT_EQ(talk->getWomanSp()->getOpacity(), 255);
        EXPECT_FLOAT_EQ(talk->getTxtNode()->getPositionX(), placed);
        // The point lies near the screen's corner, so the touch needs no button to close the view.
        // The run that follows leaves time for the closing.
        view()->touchBegan(1, Vec2(10, 10));
        view()->touchEnded(1, Vec2(10, 10));
        run(0.5f);
        EXPECT_EQ(talk->getParent(), nullptr) << "closed by the touch";
        talk->release();
    }
}

TEST_F(SmallViewsTest, TheSacrificeBurstFollowsItsMultiplierAndItsIconsFlyToTheCounter) {
    struct Case {
        int multiple;
        size_t icons;
        std::string timeline;
    };
    // The number of icons is not the multiplier: 1, 2, 5 and 10 give 3, 6, 10 and 15. A multiplier
    // of 3 has no burst, yet create() still returns a node, with no icons in it.
    const Case cases[] = {{1, 3, "x1"}, {2, 6, "x2"}, {5, 10, "x5"}, {10, 15, "x10"}, {3, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiple);
        DropSacrificeAnim* drop = DropSacrificeAnim::create(0, c.multiple);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->getDropNodes().size(), c.timeline.empty() ? 0u : c.icons);
        EXPECT_EQ(drop->getSprites()->count(), c.timeline.empty() ? 0u : c.icons);
        // Each drop node must hold just the icon at half size; a second child would be the
        // placeholder left beside it.
        for (Node* node : drop->getDropNodes()) {
            EXPECT_EQ(node->getChildrenCount(), 1u) << "the placeholder went, the icon came";
            EXPECT_FLOAT_EQ(node->getChildren().front()->getScale(), 0.5f);
        }
        EXPECT_EQ(drop->getSound(), "harvest_wood");
        scene()->addChild(drop);
        EXPECT_EQ(drop->getAnimationManager()->getRunningSequenceName(), c.timeline);
        drop->removeFromParent();
    }
    // The sound depends on the resource type, and types 1 and 4 share one.
    const std::pair<int, const char*> sounds[] = {
        {0, "harvest_wood"}, {1, "harvest_mithril"}, {4, "harvest_mithril"}, {2, "harvest_iron"}, {3, "harvest_farm"},
        {7, ""}};
    for (const auto& [type, sound] : sounds) EXPECT_EQ(DropSacrificeAnim::create(type, 1)->getSound(), sound);
}

TEST_F(SmallViewsTest, TheLastSacrificeIconLandsThreeQuartersOfASecondAfterTheTimelineAndTheNodeGoesAtOne) {
    // The icons fly to the resource icon of the game's GUI, so the GUI is added before the drop is
    // created and its counter's place is read.
    HVRSceneController::getInstance()->addGUI();
    HVRGameUI* display = HVRGameUI::getInstance();
    DropSacrificeAnim* drop = DropSacrificeAnim::create(1, 10);
    drop->retain();
    scene()->addChild(drop);
    const float timeline = drop->getAnimationManager()->getSequenceDuration("x10");
    // This pointer holds no reference. It is used only before the final run, after which the list
    // of sprites is empty.
    Node* last = static_cast<Node*>(drop->getSprites()->lastObject());
    // The icon and the counter have different parents, so both places are turned into world
    // coordinates before they are compared.
    const Vec2 counter = display->getResourceIcon(1)->convertToWorldSpace(Vec2::ZERO);
    // The extra 0.02 s makes sure that the timeline has completed; the waits below count on from
    // here.
    run(timeline + 0.02f);
    EXPECT_EQ(drop->getAnimationManager()->getLastCompletedSequenceName(), "x10");
    run(0.25f + 0.5f);
    const Vec2 at = last->getParent()->convertToWorldSpace(last->getPosition());
    EXPECT_NEAR(at.x, counter.x, 1);
    EXPECT_NEAR(at.y, counter.y, 1);
    // In all 0.02 + 0.75 + 0.3 = 1.07 s have passed since the timeline's end, just beyond the 1 s
    // at which the node removes itself.
    run(0.3f);
    EXPECT_EQ(drop->getParent(), nullptr) << "gone 1 s after the timeline";
    EXPECT_EQ(drop->getSprites()->count(), 0u);
    drop->release();
}

}  // namespace
