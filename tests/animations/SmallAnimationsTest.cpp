/*
 * Drives small animation widgets by stepping time by hand, then checks what they show, where they
 * stand and whether they still run. The fixture puts walk_0.png to walk_7.png into the shared
 * sprite frame cache before each test and empties it afterwards; a test that needs other pictures
 * adds them itself before creating its widget. Ends are checked with a small margin, or sampled
 * shortly before and after, because time advances in whole steps. A test that reads a node after
 * it has left the tree retains it first and releases it when done.
 */
#include <cstring>
#include <string>
#include <vector>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/GUI/HVRCheckBox.h"
#include "Ext/GUI/HVRShake.h"
#include "Ext/GUI/HVRSpriteSheetAni.h"
#include "Ext/HVRWidgetNotifications.h"
#include "animations/Frames.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

class SmallAnimationsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < 8; ++i) addFrame("walk_" + std::to_string(i) + ".png");
    }
    void TearDown() override {
        // The cache is a singleton that outlives the test, so it is emptied here, before the base
        // class takes its own set-up down.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // Steps in frames of 1/120 s until the animation stops or the time is up; the seconds it played.
    float playUntilStopped(HVRAnimationFrame* animation, float limit) {
        // The limit ends the loop for an animation that never stops. The sum grows by whole steps,
        // so the result can lie up to one step past the real end; callers need a tolerance of more
        // than 1/120 s.
        float played = 0;
        while (animation->isPlaying() && played < limit) {
            step(1.0f / 120);
            played += 1.0f / 120;
        }
        return played;
    }
};

TEST_F(SmallAnimationsTest, FrameRatesOutsideOneToFortyAreReplaced) {
    // Zero and negative rates fall back to 12, while rates that are too high are cut to 40. The
    // pairs 41 and 40, and 0 and 1, sit on either side of the limits.
    const std::pair<int, int> cases[] = {{0, 12}, {-3, 12}, {100, 40}, {41, 40}, {40, 40}, {1, 1}, {25, 25}};
    for (const auto& [given, kept] : cases) {
        HVRAnimationFrame* animation = HVRAnimationFrame::create();
        animation->setFPS(given);
        EXPECT_EQ(animation->getFPS(), kept) << given;
    }
}

TEST_F(SmallAnimationsTest, ACountedRunLastsItsLoopsOfAllFramesAndEndsOnTheLastFrame) {
    struct Case {
        int frames;
        int loops;
        int fps;
        float seconds;  // loops x frames / fps
    };
    // The first row is 2 x 6 / 12 = 1 s. The last row shows that a loop count of 0 still plays one
    // pass: 4 frames / 8 = 0.5 s, not nothing and not an endless run.
    const Case cases[] = {{6, 2, 12, 1.0f}, {3, 2, 12, 0.5f}, {8, 1, 40, 0.2f}, {4, 3, 24, 0.5f}, {4, 0, 8, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.loops) + " loops at " +
                     std::to_string(c.fps));
        HVRAnimationFrame* animation = HVRAnimationFrame::create();
        scene()->addChild(animation);
        animation->setAnimFrames("walk_%d.png", 0, c.frames - 1);
        animation->setFPS(c.fps);
        animation->setLoopCount(c.loops);
        animation->play();
        ASSERT_TRUE(animation->isPlaying());
        EXPECT_NEAR(animation->getLifecycle(), c.seconds, 1e-6);
        EXPECT_NEAR(playUntilStopped(animation, 10), c.seconds, 2.0 / 120);
        // Frame indexes count from 0, so a run of 6 frames rests on index 5 instead of going back
        // to the first.
        EXPECT_EQ(animation->getCurrentFrame(), c.frames - 1);
        EXPECT_EQ(animation->getSpriteFrame(), animation->getCurrentSpriteFrame());
        // The finished run must leave no action behind on the node, or the animation would go on
        // costing time after isPlaying() turned false.
        EXPECT_EQ(animation->getNumberOfRunningActions(), 0u);
        animation->removeFromParent();
    }
}

TEST_F(SmallAnimationsTest, AnEndlessRunKeepsPlayingUntilStoppedOrTakenOffTheTree) {
    HVRAnimationFrame* animation = HVRAnimationFrame::create();
    scene()->addChild(animation);
    // No loop count is set in this test, and the run is then endless, unlike a count of 0.
    animation->setAnimFrames({"walk_0.png", "missing.png", "walk_2.png", "walk_3.png"});
    EXPECT_EQ(animation->getAnimFrameCount(), 3) << "missing names are skipped";
    EXPECT_EQ(animation->getDisplayName(), "walk_0.png");
    animation->play();
    // One frame at the default 12 per second, plus 0.01 s to be past the change. The second kept
    // frame is walk_2.png because the missing name takes up no time.
    step(1.0f / 12 + 0.01f);
    EXPECT_EQ(animation->getDisplayName(), "walk_2.png");
    step(0.5f, 20);
    EXPECT_TRUE(animation->isPlaying());
    animation->setFPS(20);
    EXPECT_FALSE(animation->isPlaying()) << "a new rate stops it";
    animation->play();
    // Leaving the parent gives up the parent's reference. This one keeps the animation alive for
    // the checks below, up to the release at the end of the test.
    animation->retain();
    animation->removeFromParent();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getDisplayName(), "walk_3.png");

    HVRAnimationFrame* empty = HVRAnimationFrame::create();
    // Without frames play() does nothing, and the current sprite frame is null, which callers have
    // to expect.
    empty->play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_EQ(empty->getCurrentSpriteFrame(), nullptr);
    // An index past the end is held to the last frame: three frames were kept, so 99 becomes 2.
    // This works off the tree as well.
    animation->gotoAndStop(99);
    EXPECT_EQ(animation->getCurrentFrame(), 2);
    animation->release();
}

TEST_F(SmallAnimationsTest, ASheetAnimationPlaysTheFramesUpToTheFirstMissingOneAndMayRemoveItself) {
    // The prefix comes from a buffer that changes afterwards: the animation keeps its own copy.
    char prefix[16];
    std::strcpy(prefix, "walk_");
    int calls = 0;
    struct Counter : public Ref {
        int* calls = nullptr;
        void onEnd() { ++*calls; }
    };
    // The counter starts with the reference that new gives it. It is released only after the sheet
    // has made its call, so the callback's target is alive at that moment.
    auto* counter = new Counter();
    counter->calls = &calls;
    HVRSpriteSheetAni* sheet = HVRSpriteSheetAni::create(prefix, 2, true, 0, 0.1f, 10);
    std::strcpy(prefix, "gone_");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getAniNamePrefix(), "walk_");
    ASSERT_NE(sheet->getAnimation(), nullptr);
    EXPECT_EQ(sheet->getAnimation()->getFrames().size(), 8u) << "frames 0 to 7 exist of 0 to 10";
    sheet->setCallback(counter, &Counter::onEnd);
    // The sheet was created to remove itself when it ends, so the test needs its own reference to
    // read the parent and the picture afterwards.
    sheet->retain();
    scene()->addChild(sheet);
    sheet->play(0.5f);

    // Each frame lasts 0.3 units of 0.1 s; two loops of eight frames after half a second.
    const float end = 0.5f + 2 * 8 * 0.03f;
    // The end is at 0.5 + 16 x 0.03 = 0.98 s. The two steps look at 0.93 s, when the sheet is
    // still in the scene, and at 1.03 s, when it is gone.
    step(end - 0.05f);
    EXPECT_EQ(sheet->getParent(), scene());
    step(0.1f);
    EXPECT_EQ(sheet->getParent(), nullptr);
    EXPECT_EQ(sheet->getDisplayName(), "walk_7.png");
    EXPECT_EQ(calls, 1);
    counter->release();
    sheet->release();

    // The last number is included and bounds the run even though walk_7.png exists: 0 to 6 gives
    // seven frames.
    HVRSpriteSheetAni* seven = HVRSpriteSheetAni::create("walk_", 1, false, 0, 0.1f, 6);
    EXPECT_EQ(seven->getAnimation()->getFrames().size(), 7u);
    HVRSpriteSheetAni* nameless = HVRSpriteSheetAni::create("", 1, false, 0, 0.1f, 6);
    EXPECT_EQ(nameless->getAnimation(), nullptr);
    // A sheet may exist without an animation; playing it must then start no action.
    nameless->play(0);
    EXPECT_EQ(nameless->getNumberOfRunningActions(), 0u);
}

TEST_F(SmallAnimationsTest, TheCheckBoxPostsOnceForEveryChangeAndMayBeClearedWhenItMayNotBeSelected) {
    addFrame("ui_checkbox_bg.png", 44, 44);
    addFrame(HVRCheckBox::kTickFrame, 30, 30);
    // The log has to exist before the first tap, since the whole order of posts is compared at the
    // end.
    PostLog posts({notice::kCheckBoxSelect, notice::kCheckBoxUnselect});
    HVRCheckBox* box = HVRCheckBox::create(false, "ui_checkbox_bg.png");
    ASSERT_NE(box, nullptr);
    box->setPosition(300, 300);
    scene()->addChild(box);
    EXPECT_FALSE(box->getTick()->isVisible());
    auto tap = [&] {
        view()->touchBegan(1, Vec2(300, 300));
        view()->touchEnded(1, Vec2(300, 300));
    };
    tap();
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->getTick()->isVisible());
    // This blocks only the way from clear to ticked by touch; a tap on a ticked box still clears
    // it.
    box->setCanSelect(false);
    tap();
    EXPECT_FALSE(box->isSelected()) << "a selected box still clears";
    tap();
    EXPECT_FALSE(box->isSelected()) << "but does not tick again";
    box->setSelect(true);
    // Four operations give three posts: the tap that was refused changed nothing and posts
    // nothing, while setSelect(true) ticks and posts in spite of setCanSelect(false).
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kCheckBoxSelect, notice::kCheckBoxUnselect,
                                                     notice::kCheckBoxSelect}));
}

TEST_F(SmallAnimationsTest, AShakeGrowsAroundItsStartAndEndsExactlyThere) {
    Node* target = Node::create();
    target->setPosition(100, 200);
    scene()->addChild(target);
    // With strength 0 the target must stay put during the shake. The later step of 1 s runs this
    // action out, so it cannot overlap the next shake.
    target->runAction(HVRShake::create(1, 0));
    step(0.25f, 2);
    EXPECT_EQ(target->getPosition(), Vec2(100, 200));
    step(1);

    target->runAction(HVRShake::createWithStrength(1, 10, 4));
    float largestX = 0;
    // 40 steps of 1/48 s make about 0.83 s, so every sample falls inside the shake's 1 s. The two
    // axes have their own bounds, 10 and 4.
    for (int i = 0; i < 40; ++i) {
        step(1.0f / 48);
        const Vec2 offset = target->getPosition() - Vec2(100, 200);
        EXPECT_LE(std::abs(offset.x), 10.f);
        EXPECT_LE(std::abs(offset.y), 4.f);
        largestX = std::max(largestX, std::abs(offset.x));
    }
    // The upper bounds alone would also hold for a target that never moved.
    EXPECT_GT(largestX, 1.f);
    step(0.5f);
    // The comparison is exact: the shake must put the start position back, not leave a last small
    // offset.
    EXPECT_EQ(target->getPosition(), Vec2(100, 200));
    EXPECT_EQ(HVRShake::create(std::numeric_limits<float>::quiet_NaN(), 1), nullptr);
}

TEST_F(SmallAnimationsTest, TheArrowPointsAtTheRectangleFromEachSideAndMovesFiftyPointsToAndFro) {
    addFrame(HVRArrowAni::kArrowFrame, 40, 60);
    struct Case {
        // Directions 0 and 1 give the same result, below the rectangle: the turn at 170 is its
        // lower edge 200 less half the arrow's height, 30. Direction 2 mirrors this above the
        // upper edge: 250 + 30 = 280.
        int direction;
        float rotation;
        Vec2 start;
        Vec2 turn;
    };
    // The rectangle (100, 200) of 81 x 50: w2 40, h2 25; the arrow 40 x 60.
    const Case cases[] = {
        {0, 0, {140, 120}, {140, 170}},   {1, 0, {140, 120}, {140, 170}},   {2, 180, {140, 330}, {140, 280}},
        {3, -90, {180, 225}, {230, 225}}, {4, 90, {80, 225}, {30, 225}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        HVRArrowAni* arrow = HVRArrowAni::create(1);
        ASSERT_NE(arrow, nullptr);
        scene()->addChild(arrow);
        arrow->play(Vec2(100, 200), 81, 50, c.direction);
        EXPECT_EQ(arrow->getArrow()->getRotation(), c.rotation);
        EXPECT_EQ(arrow->getArrow()->getPosition(), c.start);
        // Each way takes half a second, so after a full second the arrow is back at its start.
        step(0.5f);
        EXPECT_EQ(arrow->getArrow()->getPosition(), c.turn);
        step(0.5f);
        EXPECT_EQ(arrow->getArrow()->getPosition(), c.start);
        arrow->removeFromParent();
    }
    HVRArrowAni* arrow = HVRArrowAni::create(1);
    // A direction outside 0 to 4 hides the arrow instead of choosing a side.
    arrow->play(Vec2(0, 0), 0, 0, 5);
    EXPECT_FALSE(arrow->getArrow()->isVisible());
}

}  // namespace
