/*
 * Builds the bar widgets from plain sprites and cached frames, then checks their sizes, scales,
 * parents and child counts after each setter. The fixture first writes a resource folder with four
 * glow effects, starts the particle controller and caches the frames that widgets look up by name.
 * Checks on timed behaviour add the widget to the scene and advance the clock with step(), so
 * their numbers are running totals from the moment an effect starts. The frame cache is shared by
 * the whole process and is emptied after each test.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "Ext/GUI/CCProgressBar.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/CCStarBar.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/MRProgressBar.h"
#include "animations/Frames.h"
#include "controller/HVRParticleController.h"
#include "support/EngineTest.h"
#include "support/ParticleFiles.h"

using namespace engine;

namespace {

// Gives a sprite a size without an image: the texture rectangle sets the content size, which is
// what the bars measure.
Sprite* picture(float width, float height) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, width, height));
    return sprite;
}

class BarsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string res = writableDir + "res/";
        // The written folder comes first, so its effect files win over files of the same name in
        // HVR_RESOURCES_DIR.
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
        particlefiles::writeEffects(res, {"UIGlowLoop_1", "UIGlowLoop_2", "UIGlow_1", "UIGlow_2"});
        HVRParticleController::initParticle();
        addFrame("bar_fill.png", 60, 20);
        addFrame("bar_cap.png", 10, 20);
        addFrame(CCStarBar::kGreyStar, 44, 44);
        addFrame(CCStarBar::kLitStar, 44, 44);
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // The stars whose nodes show.
    static std::vector<int> shownStars(CCStarBar* bar) {
        // Indices are collected rather than counted, so a gap in the row fails a comparison too.
        std::vector<int> shown;
        for (int i = 0; i < bar->getMaxStars(); ++i)
            if (bar->getStarNode(i)->isVisible()) shown.push_back(i);
        return shown;
    }
    // A child that is no particle system, or sits elsewhere than the centre of the 44 by 44 star,
    // is reported as a descriptive string instead of being skipped. The comparison then fails and
    // names the culprit.
    static std::vector<std::string> glowsOf(CCStarBar* bar, int i) {
        std::vector<std::string> names;
        for (Node* glow : bar->getGlowHolder(i)->getChildren()) {
            const bool effect = dynamic_cast<ParticleSystem*>(glow) && glow->getPosition() == Vec2(22, 22);
            names.push_back(effect ? glow->getName() : "not an effect at (22, 22): " + glow->getName());
        }
        return names;
    }
};

TEST_F(BarsTest, TheClippedBarShowsTheWidthAskedNeverMoreThanFull) {
    Node* bar = picture(200, 20);
    Node* back = picture(200, 16);
    Node* front = picture(210, 24);
    CCProgressBar* progress = CCProgressBar::create(bar, back, front, Size(200, 20));
    HVRClipNode* clip = progress->getClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getContentSize(), Size(0, 16)) << "nothing shows at first, as high as the lower part";
    EXPECT_EQ(bar->getParent(), clip);
    EXPECT_EQ(back->getParent(), clip);
    EXPECT_EQ(front->getParent(), progress);
    // The cases run in turn on one bar. 350 is cut to the full width of 200 and -10 is raised to
    // 0, while the height changes from the initial 16 to 20.
    const std::pair<float, Size> cases[] = {{50, {50, 20}}, {200, {200, 20}}, {350, {200, 20}}, {-10, {0, 20}}};
    for (const auto& [width, shown] : cases) {
        progress->changeProgressBar(width);
        EXPECT_EQ(clip->getContentSize(), shown) << width;
    }
    // Rebuilt with other parts: one clip, the old front gone.
    Node* newFront = picture(10, 10);
    // With no back part the clip holds just the new bar, so a count of 1 also proves that the
    // earlier bar and back were taken out.
    progress->setData(picture(100, 10), nullptr, newFront, Size(100, 10));
    EXPECT_EQ(progress->getClip(), clip);
    EXPECT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(front->getParent(), nullptr);
    // A bar without parts still gets a clip, and its size stays zero although a size of 10 by 10
    // was asked.
    EXPECT_EQ(CCProgressBar::create(nullptr, nullptr, nullptr, Size(10, 10))->getClip()->getContentSize(), Size(0, 0));
}

TEST_F(BarsTest, TheStretchedBarScalesBelowItsInsetAndAddsEachCapOnce) {
    Scale9Sprite* fill = Scale9Sprite::createWithSpriteFrameName("bar_fill.png");
    // The inset is the threshold between two ways of shrinking: from 10 points up the preferred
    // size changes, below it the sprite is scaled.
    fill->setInsetLeft(10);
    MRProgressBar* bar = MRProgressBar::create(fill, picture(300, 20), "bar_cap.png", Size(220, 20), true);
    // The two caps take 10 points each from the 220 asked: 220 - 10 - 10 = 200. Fractions are
    // later taken of this 200.
    EXPECT_EQ(bar->getBarSize(), Size(200, 20));
    EXPECT_EQ(bar->getStartCap()->getParent(), nullptr);

    // 0.5 * 200 = 100 points, above the inset, so the fill is resized at scale 1. The start cap
    // joins on this first change; the end cap waits for a full bar.
    bar->changeProgressBar(0.5f);
    EXPECT_EQ(fill->getPreferredSize(), Size(100, 20));
    EXPECT_EQ(fill->getScaleX(), 1);
    EXPECT_EQ(bar->getStartCap()->getParent(), bar);
    EXPECT_EQ(bar->getEndCap()->getParent(), nullptr);

    bar->changeProgressBar(0.025f);  // 5 points, under the 10-point inset
    EXPECT_EQ(fill->getPreferredSize(), Size(100, 20)) << "keeps its size";
    // The scale is the wanted width over the inset: 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(fill->getScaleX(), 0.5f);

    // The full value is set twice to prove that a repeated call adds no second end cap; the loop
    // below counts children by the cap's tag.
    bar->changeProgressBar(1);
    bar->changeProgressBar(1);
    EXPECT_EQ(fill->getPreferredSize(), Size(200, 20));
    EXPECT_EQ(bar->getEndCap()->getParent(), bar);
    int endCaps = 0;
    for (Node* child : bar->getChildren()) endCaps += child->getTag() == 4;
    EXPECT_EQ(endCaps, 1);
    // The end cap is the same picture mirrored, and it sits at the 200 points of the bar plus one
    // cap of 10.
    EXPECT_EQ(bar->getEndCap()->getScaleX(), -1);
    EXPECT_EQ(bar->getEndCap()->getPosition(), Vec2(210, 0));

    // The scale stops at 0; a negative one would draw the fill mirrored.
    bar->changeProgressBar(-0.5f);
    EXPECT_EQ(fill->getScaleX(), 0) << "a negative fraction shows nothing";
}

// The progress picture is 140 wide and the track 280, so a factor of 2 makes the picture span the
// track at full value.
TEST_F(BarsTest, TheSliderScalesItsProgressByPercentTimesTheFactor) {
    Scale9Sprite* track = Scale9Sprite::createWithSpriteFrameName("bar_fill.png");
    track->setPreferredSize(Size(280, 16));
    CCSliderBar* slider = CCSliderBar::createSlider(track, picture(140, 10), picture(20, 20));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(track->getParent(), slider);
    EXPECT_EQ(track->getLocalZOrder(), CCSliderBar::kTrackZOrder);
    slider->setValue(0.5f);
    EXPECT_EQ(slider->getProgressSprite()->getScaleX(), 0) << "no factor yet";
    // Setting the factor reapplies the current value: 0.5 * 2 = 1. The thumb follows the track
    // instead, at 0.5 * 280 = 140.
    slider->setProgressScaleX(2);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getScaleX(), 1);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 140);

    // With its anchor at the corner and x at 0, the slider's own x equals the scene's x. A touch
    // at 70 therefore means 70 / 280 = 0.25.
    slider->setAnchorPoint(Vec2::ZERO);
    slider->setPosition(0, 100);
    scene()->addChild(slider);
    view()->touchBegan(1, Vec2(70, 110));
    EXPECT_FALSE(slider->isTouchEnded());
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    view()->touchEnded(1, Vec2(70, 110));
    EXPECT_TRUE(slider->isTouchEnded());
    EXPECT_EQ(CCSliderBar::createSlider(nullptr, picture(1, 1), picture(1, 1)), nullptr);
}

TEST_F(BarsTest, StarsShowNothingForAFirstStarWithoutProgressAndBlinkTheStarBeingEarned) {
    CCStarBar* bar = CCStarBar::createStarBar(5, false);
    scene()->addChild(bar);
    // The first argument counts stars from one and the second is the progress within the last of
    // them. One star with no progress counts as no star at all.
    bar->setProgress(1, 0, false);
    EXPECT_EQ(shownStars(bar), std::vector<int>{});
    EXPECT_EQ(bar->getStars(), 0);

    // Two stars show as indices 0 and 1; index 1 is still being earned, so it carries the looping
    // glows.
    bar->setProgress(2, 0.3f, false);
    EXPECT_EQ(shownStars(bar), (std::vector<int>{0, 1}));
    EXPECT_EQ(glowsOf(bar, 1), (std::vector<std::string>{"UIGlowLoop_1", "UIGlowLoop_2"}));
    EXPECT_GT(bar->getLitStar(1)->getNumberOfRunningActions(), 0u) << "the star being earned blinks";

    // The third star: the second, just completed, plays the star-up; then the third blinks.
    bar->setProgress(3, 0.3f, false);
    EXPECT_EQ(glowsOf(bar, 1), (std::vector<std::string>{"UIGlow_1", "UIGlow_2"}));
    // Caught at the peak of the star-up, 0.2 s in, when the finished star is enlarged to 1.2.
    step(0.2f);
    EXPECT_NEAR(bar->getLitStar(1)->getScale(), 1.2f, 1e-4);
    // At 0.2 + 0.25 = 0.45 s the star-up is over: the finished star loses its glows and actions,
    // and the next star appears and takes over the blinking.
    step(0.25f);
    EXPECT_EQ(shownStars(bar), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(glowsOf(bar, 2), (std::vector<std::string>{"UIGlowLoop_1", "UIGlowLoop_2"}));
    EXPECT_TRUE(glowsOf(bar, 1).empty());
    EXPECT_EQ(bar->getLitStar(1)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(bar->getLitStar(2)->getNumberOfRunningActions(), 0u);
}

TEST_F(BarsTest, StarsWithoutEffectFilesGetNoGlowsAndStillPlay) {
    // The files go after the controller has started, so the effects are missing at the moment a
    // star asks for them.
    std::filesystem::remove_all(writableDir + "res/particle");
    CCStarBar* bar = CCStarBar::createStarBar(3, false);
    scene()->addChild(bar);
    bar->setProgress(2, 0.3f, false);
    EXPECT_TRUE(glowsOf(bar, 1).empty());
    bar->setProgress(3, 0.3f, false);
    // The same 0.45 s as with effects: the third star's appearance must not depend on the glows.
    step(0.45f);
    EXPECT_EQ(shownStars(bar), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(glowsOf(bar, 2).empty());
}

TEST_F(BarsTest, AFullBarAllLitReplaysTheStarUpOnlyWhenTheProgressChanges) {
    CCStarBar* bar = CCStarBar::createStarBar(3, true);
    scene()->addChild(bar);
    // With the last argument true every star gets looping glows, not just the last one.
    bar->setProgress(3, 0.5f, true);
    EXPECT_EQ(shownStars(bar), (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(glowsOf(bar, i), (std::vector<std::string>{"UIGlowLoop_1", "UIGlowLoop_2"}));
    bar->setProgress(3, 0.5f, true);
    EXPECT_EQ(glowsOf(bar, 2), (std::vector<std::string>{"UIGlowLoop_1", "UIGlowLoop_2"})) << "unchanged: nothing";
    // The same star count with another fraction is enough to replay the star-up.
    bar->setProgress(3, 0.7f, true);
    EXPECT_EQ(glowsOf(bar, 2), (std::vector<std::string>{"UIGlow_1", "UIGlow_2"}));
    EXPECT_EQ(bar->getProgress(), 0.7f);
    // Centred: the row is centred on the node's origin.
    EXPECT_FLOAT_EQ(bar->getStarNode(0)->getPositionX(), -(100 + 44) / 2.f);
}

TEST_F(BarsTest, TheLightSweepCrossesItsAreaAtFourHundredPointsPerSecondThenPauses) {
    HVRBtnLightEffect* sweep = HVRBtnLightEffect::create(Size(420, 60), Color3B::WHITE, true, 2, 0);
    ASSERT_NE(sweep, nullptr);
    scene()->addChild(sweep);
    // The area is 20 points narrower than the size asked. Its width sets the move time: 400 / 400
    // = 1 s.
    EXPECT_EQ(sweep->getEffBound(), Size(400, 60));
    EXPECT_FLOAT_EQ(sweep->getMoveTime(), 1);
    EXPECT_EQ(sweep->getLight()->getDisplayName(), "ButtonLight_6.png") << "from common sheet 102";
    EXPECT_FLOAT_EQ(sweep->getLight()->getScale(), 60.f / 80);
    EXPECT_EQ(sweep->getLight()->getOpacity(), HVRBtnLightEffect::kLightOpacity);
    // The clip is shifted by half the area so that the node's origin is its centre. Inside it the
    // light runs from one area width left to one area width right, -400 to 400, and is at 0
    // halfway.
    EXPECT_EQ(sweep->getClip()->getPosition(), Vec2(-200, -30));
    EXPECT_EQ(sweep->getLight()->getPosition(), Vec2(-400, 30));
    step(0.5f);
    EXPECT_FLOAT_EQ(sweep->getLight()->getPositionX(), 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(sweep->getLight()->getPositionX(), 400);
    // This stops 1.9 s into the 2 s pause; the next 0.2 s ends 0.1 s into the second sweep, with
    // the light still left of 0.
    step(1.9f);
    EXPECT_FLOAT_EQ(sweep->getLight()->getPositionX(), 400) << "the pause";
    step(0.2f);
    EXPECT_LT(sweep->getLight()->getPositionX(), 0) << "the next sweep";

    // The width of 120 gives an area of 100 and a move time of 100 / 400 = 0.25 s, so 0.125 s
    // after playEffect() the light is at 0.
    HVRBtnLightEffect* idle = HVRBtnLightEffect::create(Size(120, 40), Color3B::WHITE, false, 0, 1);
    scene()->addChild(idle);
    step(3);
    EXPECT_EQ(idle->getLight()->getPosition(), Vec2(-100, 20)) << "stays outside until played";
    EXPECT_EQ(idle->getLight()->getScale(), 1);
    EXPECT_EQ(idle->getLight()->getDisplayName(), "ButtonLight_7.png");
    idle->playEffect();
    step(0.125f);
    EXPECT_FLOAT_EQ(idle->getLight()->getPositionX(), 0);
    idle->setEffColor(Color3B::RED);
    EXPECT_EQ(idle->getLight()->getColor(), Color3B::RED);
}

}  // namespace
