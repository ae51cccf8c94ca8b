// The small city views: the unlock tip, the harvest animation and the how-to-play guide.
#include <gtest/gtest.h>

#include <algorithm>

#include "Ext/GUI/HVRLabelTTF.h"
#include "buildingdialogs/InfoFixture.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "view/dialog/HVRHowToPlayDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/guiExt/HVRHarvestSkillAni.h"

using namespace engine;

namespace {

// Builds three small views from the player's data and checks what they show and when they close.
// The unlock tip and the guide are opened through the dialog manager and touched by direct handler
// calls, the harvest animation is run frame by frame against the history of the audio engine, and
// the guide's rows are asked for through its table callbacks. Objects that may leave the scene
// during a test are retained by it, or only their address is compared afterwards.
class SmallViewsTest : public InfoTest {
protected:
    // Sends a began and an ended touch at one point, in the order the engine would. Only the tip
    // and the guide are known here; another target is passed over in silence, so a further view
    // needs its own branch.
    static void touchEnd(Node* target, const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(0, at, true);
        if (auto* tip = dynamic_cast<HVRUnlockBuildingTipDlg*>(target)) {
            EXPECT_TRUE(tip->onTouchBegan(&touch, nullptr)) << "every touch is taken";
            tip->onTouchEnded(&touch, nullptr);
        } else if (auto* guide = dynamic_cast<HVRHowToPlayDlg*>(target)) {
            EXPECT_TRUE(guide->onTouchBegan(&touch, nullptr));
            guide->onTouchEnded(&touch, nullptr);
        }
    }
    // Compares addresses only, so it can be asked about a dialog that has already closed.
    bool isOpen(HVRBaseDialog* dialog) const { return dialogs()->getCurrentDialog() == dialog; }
};

// --- the unlock tip ---

TEST_F(SmallViewsTest, TheTipListsTheUnmetConditionsOfATroopBuildingInTheLayoutOfTheForce) {
    struct Case {
        const char* name;
        int type, force;
        // The first building type needs Castle 5, Barracks 3 and Farm 1. Levels 6 and 0 meet the
        // castle alone, which leaves two entries; levels 4 and 2 meet none. No case puts a farm,
        // so that entry shows whenever this type is asked for.
        int mainLevel, barracksLevel;
        const char* layout;
        const char* lock;
    } cases[] = {
        {"two unmet of three", 424000, 1, 6, 0, "showBingyingUnlockTipDialog_1",
         "Requirements Barracks Lv 3,Farm Lv 1"},
        {"the other force", 424000, 2, 6, 0, "showBingyingUnlockTipDialog_2", "Requirements Barracks Lv 3,Farm Lv 1"},
        {"all three unmet", 424000, 1, 4, 2, "showBingyingUnlockTipDialog_1",
         "Requirements Castle Lv 5,Barracks Lv 3,Farm Lv 1"},
        {"every condition met keeps the layout's text", 426000, 1, 6, 0, "showBingyingUnlockTipDialog_1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The force picks the layout, whose name ends in its number, so it has to be set before
        // the tip is created.
        HVRRecordHelpers::ownPlayer().shili = c.force;
        // Without this the barracks of an earlier case would still count towards the conditions of
        // the next.
        data()->buildings.clear();
        putBuilding(400000, 0, c.mainLevel);
        // A level of 0 means that no barracks stands at all, not one of level 0.
        if (c.barracksLevel > 0) putBuilding(423000, 20, c.barracksLevel);
        HVRUnlockBuildingTipDlg* tip = HVRUnlockBuildingTipDlg::create(c.type);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getLayoutName(), c.layout);
        ASSERT_NE(tip->getLockLabel(), nullptr);
        EXPECT_EQ(tip->getLockLabel()->getString(), c.lock);
        // Both types use the same layout, which holds a picture for each, so the picture of the
        // other type must be hidden.
        const int other = c.type == 424000 ? 426000 : 424000;
        EXPECT_FALSE(tip->getPicture(other)->isVisible()) << "only its own picture";
        EXPECT_TRUE(tip->getPicture(c.type)->isVisible());
        if (c.type == 424000) {
            EXPECT_EQ(tip->getDescriptionLabel()->getString(), "Trains riflemen.");
        }
    }
}

TEST_F(SmallViewsTest, TheMerchantTipDropsItsColourMarkAndOnlyATouchOutsideThePanelCloses) {
    HVRUnlockBuildingTipDlg* tip = HVRUnlockBuildingTipDlg::create(HVRUnlockBuildingTipDlg::kMerchant);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLayoutName(), "merchantTipDialog");
    EXPECT_EQ(tip->getDescriptionLabel()->getString(), "The merchant comes at 6");
    ASSERT_GE(dialogs()->addDialog(tip, false, true), 0);
    // The point is 10 units inside the panel's corner, turned into world coordinates because
    // touches are given in those.
    const Vec2 inside = tip->getPanel()->convertToWorldSpace(Vec2(10, 10));
    touchEnd(tip, inside);
    EXPECT_TRUE(isOpen(tip)) << "a touch on the panel leaves it open";
    touchEnd(tip, Vec2(2, 2));
    EXPECT_FALSE(isOpen(tip));
}

TEST_F(SmallViewsTest, AForceWithoutItsLayoutGivesAnEmptyTipThatAnyTouchCloses) {
    HVRRecordHelpers::ownPlayer().shili = 7;
    HVRUnlockBuildingTipDlg* tip = HVRUnlockBuildingTipDlg::create(424000);
    ASSERT_NE(tip, nullptr);
    // With no layout for force 7 the tip has no name, label or panel, yet it is still created.
    // Without a panel no touch can fall inside one, so any point closes it and the player isn't
    // stuck behind an empty dialog.
    EXPECT_EQ(tip->getLayoutName(), "");
    EXPECT_EQ(tip->getLockLabel(), nullptr);
    ASSERT_GE(dialogs()->addDialog(tip, false, true), 0);
    touchEnd(tip, Vec2(320, 480));
    EXPECT_FALSE(isOpen(tip));
}

// --- the harvest animation ---

TEST_F(SmallViewsTest, TheHarvestPlaysItsSoundNineTimesItsTenParticlesAndLeavesAtTheEnd) {
    std::vector<std::string> names;
    for (int n = 1; n <= 10; ++n) names.push_back("Harvest_" + std::to_string(n));
    // The effect files have to be on disk before initParticle() runs, as the harvest's ten
    // particles are looked up by these names.
    particlefiles::writeEffects(writableDir, names);
    HVRParticleController::initParticle();
    struct Case {
        int kind;
        const char* layout;
        const char* sound;
    } cases[] = {{0, "HarvestWood", "harvest_wood"},
                 {1, "HarvestStone", "harvest_mithril"},
                 {2, "HarvestIron", "harvest_iron"},
                 {3, "HarvestFood", "harvest_farm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The history is shared by all cases; clearing it lets the count of heard entries start
        // from 0 each time.
        AudioEngine::getInstance()->clearHistory();
        EXPECT_EQ(HVRHarvestSkillAni::layoutOf(c.kind), c.layout);
        HVRHarvestSkillAni* harvest = HVRHarvestSkillAni::create(c.kind);
        ASSERT_NE(harvest, nullptr);
        EXPECT_EQ(harvest->getSoundName(), c.sound);
        ASSERT_NE(harvest->getAnimationManager(), nullptr) << "its layout is loaded";
        // Walks three levels down, from the layout's children to their drops to the nodes in
        // these, and expects no placeholder children left in the last.
        for (Node* child : harvest->getChildren())
            for (Node* drop : child->getChildren())
                for (Node* node : drop->getChildren()) EXPECT_EQ(node->getChildrenCount(), 0u) << "drop nodes emptied";
        // The harvest removes itself from the scene at its end. This reference keeps it valid for
        // the getParent() calls in the loop and after it, and is given back at the end of the
        // case.
        harvest->retain();
        scene()->addChild(harvest);

        // Frame by frame: the times of the plays after the timeline started.
        std::vector<int> playFrames;
        // Stays -1 until the timeline is first seen running, which also makes the check of the
        // particles happen just once.
        int startFrame = -1;
        size_t heard = 0;
        // Runs for five seconds at most, but stops as soon as the harvest has left the scene.
        for (int frame = 0; frame < 60 * 5 && harvest->getParent(); ++frame) {
            step(1.0f / 60);
            AnimationManager* manager = harvest->getAnimationManager();
            if (startFrame < 0 && manager && manager->getRunningSequenceName() == "Harvest") {
                startFrame = frame;
                std::vector<std::string> particles;
                for (Node* child : harvest->getChildren())
                    if (dynamic_cast<ParticleSystem*>(child)) {
                        particles.push_back(child->getName());
                        EXPECT_EQ(child->getPosition(), Vec2::ZERO);
                    }
                EXPECT_EQ(particles, names);
            }
            const std::vector<std::string>& history = AudioEngine::getInstance()->history();
            // The position in the history lasts across frames, so each entry is looked at once, in
            // the frame it appeared. The rfind at 0 is a test for the prefix and skips entries
            // that aren't plays.
            for (; heard < history.size(); ++heard)
                if (history[heard].rfind("playEffect ", 0) == 0) {
                    EXPECT_NE(history[heard].find(c.sound), std::string::npos) << history[heard];
                    playFrames.push_back(frame);
                }
        }
        ASSERT_GE(startFrame, 0);
        // One second is 60 frames, with one more allowed for the frame in which the start is
        // noticed.
        EXPECT_LE(startFrame, 61) << "a delay of 0 or 1 s";
        ASSERT_EQ(playFrames.size(), 9u);
        // Plays come every 12 frames, or 0.2 s at 60 frames a second, and the ninth about 108
        // frames into the timeline. One frame either way is allowed because a play can only fall
        // on a whole frame.
        EXPECT_NEAR(playFrames.front() - startFrame, 12, 1) << "the first one interval into the timeline";
        for (size_t k = 1; k < playFrames.size(); ++k) EXPECT_NEAR(playFrames[k] - playFrames[k - 1], 12, 1);
        EXPECT_EQ(harvest->getParent(), nullptr) << "gone at the end of the timeline";
        harvest->release();
    }
}

TEST_F(SmallViewsTest, AHarvestRemovedEarlyPlaysNothingMore) {
    HVRHarvestSkillAni* harvest = HVRHarvestSkillAni::create(0);
    ASSERT_NE(harvest, nullptr);
    scene()->addChild(harvest);
    harvest->retain();
    harvest->removeFromParent();
    // Cleared after the removal, so that only sounds from a timer that outlived the removal would
    // be found.
    AudioEngine::getInstance()->clearHistory();
    run(3);
    for (const std::string& entry : AudioEngine::getInstance()->history())
        EXPECT_NE(entry.rfind("playEffect ", 0), 0u) << entry;
    // Only the test's own reference may remain; a count above 1 would mean that something still
    // holds the removed harvest.
    EXPECT_EQ(harvest->getReferenceCount(), 1u);
    harvest->release();
}

// --- the how-to-play guide ---

TEST_F(SmallViewsTest, RowHeightsAreKeptByIndexWhateverOrderTheyAreAskedIn) {
    HVRHowToPlayDlg* guide = HVRHowToPlayDlg::create();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->getRowCount(), 5);
    // heading 90; 100 bytes: 3 lines of 28.5 + 40; 10 bytes: 1 line; no content: 40; level 7: 0
    const std::map<int, float> expected = {{0, 90}, {1, 125}, {2, 68}, {3, 40}, {4, 0}};
    // Indices come out of order and some twice, so a height stored by order of asking would turn
    // up at the wrong row. Fractions are dropped: 3 x 28.5 + 40 is 125.5 and gives 125, and 28.5 +
    // 40 gives 68.
    for (int index : {2, 1, 4, 0, 3, 1, 2, 0}) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(guide->tableCellSizeForIndex(nullptr, index).height, expected.at(index));
        EXPECT_FLOAT_EQ(guide->tableCellSizeForIndex(nullptr, index).width, 640);
    }
}

TEST_F(SmallViewsTest, ThePanelGrowsInStepsOfAHundredThenSnapsToTheWindow) {
    HVRHowToPlayDlg* guide = HVRHowToPlayDlg::create();
    ASSERT_NE(guide, nullptr);
    ASSERT_GE(dialogs()->addDialog(guide, false, true), 0);
    const float windowHeight = Director::getInstance()->getWinSize().height;
    // The first entry is the height before any frame has run; after that a height is added only
    // when it differs from the last, which leaves the bare sequence of steps.
    std::vector<float> heights = {guide->getPanel()->getPreferredSize().height};
    for (int frame = 0; frame < 60 * 3; ++frame) {
        step(1.0f / 60);
        const float height = guide->getPanel()->getPreferredSize().height;
        if (height != heights.back()) heights.push_back(height);
    }
    // The steps go from 240 to 840, and the last value is taken from the window instead of being
    // one more hundred. The list and the bottom are checked after that, at their final places.
    EXPECT_EQ(heights, (std::vector<float>{240, 340, 440, 540, 640, 740, 840, windowHeight - 140}));
    EXPECT_FLOAT_EQ(guide->getList()->getPositionY(), -120);
    EXPECT_FLOAT_EQ(guide->getBottom()->getPositionY(), 280 - windowHeight);
}

TEST_F(SmallViewsTest, ATouchEndingInTheBottomStripClosesTheGuide) {
    struct Case {
        float y;
        // The edge is exclusive: 139 lies in the strip and closes, while 140 is already outside
        // it.
        bool closes;
    } cases[] = {{139, true}, {140, false}, {600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        HVRHowToPlayDlg* guide = HVRHowToPlayDlg::create();
        ASSERT_NE(guide, nullptr);
        ASSERT_GE(dialogs()->addDialog(guide, false, true), 0);
        touchEnd(guide, Vec2(320, c.y));
        EXPECT_EQ(isOpen(guide), !c.closes);
        // Guides that stayed open have to go before the next case, or isOpen() would be asked with
        // an old dialog still in the manager.
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(SmallViewsTest, RowsShowHeadingsParagraphsAndTheStripeOfEverySecondParagraph) {
    HVRHowToPlayDlg* guide = HVRHowToPlayDlg::create();
    ASSERT_NE(guide, nullptr);
    ASSERT_GE(dialogs()->addDialog(guide, false, true), 0);
    TableView* table = guide->getTableView();
    ASSERT_NE(table, nullptr);
    struct Case {
        int index;
        bool heading;
        // A null text means that the case doesn't check the text, unlike "", which demands an
        // empty one.
        const char* text;
        bool stripe;
    } cases[] = {{0, true, "Basics", false}, {1, false, nullptr, false}, {2, false, "0123456789", true},
                 {3, false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* cell = dynamic_cast<HVRHowToPlayCell*>(guide->tableCellAtIndex(table, c.index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTitleNode()->isVisible(), c.heading);
        EXPECT_EQ(cell->getContextNode()->isVisible(), !c.heading);
        if (c.heading) {
            EXPECT_EQ(cell->getTitleText()->getString(), c.text);
        } else {
            if (c.text) {
                EXPECT_EQ(cell->getContextText()->getString(), c.text);
            }
            EXPECT_EQ(cell->getStripe()->isVisible(), c.stripe);
            // The text sits 20 above the row's lower edge and the stripe is 40 taller than the
            // text, which leaves 20 on both sides.
            EXPECT_FLOAT_EQ(cell->getContextText()->getPositionY(), 20);
            EXPECT_FLOAT_EQ(cell->getStripe()->getContentSize().height,
                            cell->getContextText()->getContentSize().height + 40);
        }
        EXPECT_FALSE(cell->onTouchBegan(nullptr, nullptr)) << "rows take no touch";
        EXPECT_TRUE(guide->getBottom()->isVisible());
    }
    EXPECT_EQ(guide->tableCellAtIndex(table, 5), nullptr) << "no row past the count";
    // Asking for the last row hides the bottom and asking for an earlier one shows it again, so
    // the visibility follows the row asked for most recently.
    ASSERT_NE(guide->tableCellAtIndex(table, 4), nullptr);
    EXPECT_FALSE(guide->getBottom()->isVisible()) << "the last row hides the bottom";
    guide->tableCellAtIndex(table, 1);
    EXPECT_TRUE(guide->getBottom()->isVisible());
}

}  // namespace
