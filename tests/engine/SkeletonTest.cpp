/*
 * Checks skeleton data, atlases, animation tracks and the nodes that play them, using either the
 * knight fixture files or small JSON texts built in memory. Objects a test must release go into a
 * list that the fixture empties in TearDown, so the test can go on using the raw pointers. Time is
 * fed by hand, through update on a bare state or through step once a node is in the scene, which
 * makes pass counts and track times predictable.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

const std::string kKnightJson = std::string(HVR_FIXTURES_DIR) + "/skeleton/knight.json";
const std::string kKnightAtlas = std::string(HVR_FIXTURES_DIR) + "/skeleton/knight.atlas";

// A skeleton of one-bone animations of the given durations.
std::string skeletonText(const std::vector<std::pair<std::string, float>>& animations) {
    std::string text = R"({"bones": [{"name": "root"}], "animations": {)";
    for (size_t i = 0; i < animations.size(); ++i) {
        if (i) text += ",";
        // The second key's time becomes the duration, since the latest key decides it.
        // std::to_string writes six decimals: 0.5 becomes 0.500000 and 1e-6 still survives as
        // 0.000001, but a much shorter time would turn into 0.
        text += "\"" + animations[i].first + R"(": {"bones": {"root": {"rotate": [{"time": 0}, {"time": )" +
                std::to_string(animations[i].second) + "}]}}}";
    }
    return text + "}}";
}

class SkeletonTest : public EngineTest {
protected:
    void TearDown() override {
        // Each entry stands for one reference the test holds, so an object must be listed once per
        // reference.
        for (Ref* ref : owned) ref->release();
        EngineTest::TearDown();
    }
    SkeletonData* data(const std::vector<std::pair<std::string, float>>& animations) {
        SkeletonData* read = SkeletonData::createFromText(skeletonText(animations), 1);
        // Refused text gives null, which must stay out of the list because TearDown calls release
        // on every entry.
        if (read) owned.push_back(read);
        return read;
    }
    std::vector<Ref*> owned;
};

TEST_F(SkeletonTest, DataGivesEachAnimationItsLatestKeyTimeFromAnyTimeline) {
    SkeletonData* knight = SkeletonData::createFromFile(kKnightJson, 1);
    ASSERT_NE(knight, nullptr);
    owned.push_back(knight);
    EXPECT_EQ(knight->getBoneCount(), 3u);
    const std::pair<const char*, float> expected[] = {{"yd_0", 0.8f}, {"gj_0", 1.25f}, {"sw", 2}, {"still", 0}};
    ASSERT_EQ(knight->getAnimations().size(), 4u);
    for (const auto& [name, duration] : expected) {
        const SkeletonData::AnimationInfo* animation = knight->findAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_FLOAT_EQ(animation->duration, duration) << name;
    }
    EXPECT_EQ(knight->findAnimation("fly"), nullptr);
}

TEST_F(SkeletonTest, DataThatIsNotASkeletonIsRefused) {
    // The cases fail at different depths: no JSON at all, a wrong top-level type, bones missing or
    // not an array, animations not an object, and text cut off inside a key.
    const char* bad[] = {"",
                         "not json",
                         "[1, 2]",
                         R"({"animations": {}})",
                         R"({"bones": {}, "animations": {}})",
                         R"({"bones": [], "animations": []})",
                         R"({"bones": [], "animations": {"a": {"bones": {"root": {"rotate": [{"time": )"};
    for (const char* text : bad) EXPECT_EQ(SkeletonData::createFromText(text, 1), nullptr) << text;
    EXPECT_EQ(SkeletonData::createFromFile("no/such.json", 1), nullptr);
    // Times that are not numbers or not finite count as 0.
    SkeletonData* odd = SkeletonData::createFromText(
        R"({"bones": [], "animations": {"a": {"x": [{"time": "5"}, {"time": -3}, {"time": 1e400}]}}})", 1);
    // Both outcomes pass: the text may be refused as a whole, or accepted with a bounded duration.
    // An infinite or NaN duration would fail the comparison.
    if (odd) {
        owned.push_back(odd);
        ASSERT_NE(odd->findAnimation("a"), nullptr);
        EXPECT_LE(odd->findAnimation("a")->duration, 1e9f);
    }
}

TEST_F(SkeletonTest, AtlasListsItsPagesWithTheirSizesAndItsRegions) {
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(kKnightAtlas);
    ASSERT_NE(atlas, nullptr);
    owned.push_back(atlas);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0].name, "World_3.png");
    EXPECT_EQ(atlas->getPages()[0].width, 1024);
    EXPECT_EQ(atlas->getPages()[0].height, 512);
    EXPECT_EQ(atlas->getPages()[1].name, "World_3_2.png");
    EXPECT_EQ(atlas->getPages()[1].width, 256);
    EXPECT_EQ(atlas->getRegions(), (std::vector<std::string>{"body", "bow", "arrow"}));
    EXPECT_EQ(SkeletonAtlas::createFromText("\n\n  \n"), nullptr);
    EXPECT_EQ(SkeletonAtlas::createFromFile("no/such.atlas"), nullptr);
    SkeletonAtlas* huge = SkeletonAtlas::createFromText("page.png\nsize: 99999999999999999999,-7\n");
    ASSERT_NE(huge, nullptr);
    owned.push_back(huge);
    // Page sizes are clamped instead of overflowing: the oversized width ends at 65536 and -7 at
    // 0.
    EXPECT_EQ(huge->getPages()[0].width, 65536);
    EXPECT_EQ(huge->getPages()[0].height, 0);
}

TEST_F(SkeletonTest, TracksReportEachCompletedPassWithItsCount) {
    struct Case {
        const char* what;
        bool loop;
        float timeScale;
        float seconds;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"a loop reports every pass", true, 1, 2.1f, {1, 2, 3, 4}},
        {"once reports one pass", false, 1, 2.1f, {1}},
        {"twice as fast", true, 2, 1.1f, {1, 2, 3, 4}},
        {"not yet through", true, 1, 0.4f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is a local, so it is gone before TearDown releases the data it plays.
        AnimationState state(data({{"walk", 0.5f}}));
        std::vector<int> reported;
        state.setCompleteListener([&](int track, int loops) {
            EXPECT_EQ(track, 0);
            reported.push_back(loops);
        });
        TrackEntry* entry = state.setAnimation(0, "walk", c.loop);
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->getDuration(), 0.5f);
        entry->setTimeScale(c.timeScale);
        // Subtracting 1e-4 keeps rounding in t from adding a step: 2.1 seconds means 21 steps.
        // That total lies a full step past the fourth 0.5 second pass, so rounding cannot lose
        // that pass either. At double speed, 1.1 seconds play 2.2, again four passes.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.1f) state.update(0.1f);
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(SkeletonTest, AnUnknownNameLeavesTheTrackAsItWasAndAListenerMayReplaceTheEntry) {
    AnimationState state(data({{"walk", 0.5f}, {"die", 1}}));
    TrackEntry* walk = state.setAnimation(0, "walk", true);
    EXPECT_EQ(state.setAnimation(0, "fly", true), nullptr);
    // kMaxTracks is the first index out of range; like the unknown name, it yields null and leaves
    // track 0 alone.
    EXPECT_EQ(state.setAnimation(AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(state.getCurrent(0), walk);

    std::vector<std::string> heard;
    state.setCompleteListener([&](int track, int loops) {
        // During the callback the track still holds the entry that finished, so its name can be
        // read before it is replaced.
        heard.push_back(state.getCurrent(track)->getAnimationName() + std::to_string(loops));
        if (state.getCurrent(track)->getAnimationName() == "walk") state.setAnimation(track, "die", false);
    });
    // One step spans three passes of the walk; the walk is replaced after the first.
    state.update(1.6f);
    // The walk's second and third passes are dropped with its entry. The 1.1 seconds left after
    // its first pass are not handed on either, or the one second "die" would already have been
    // reported.
    EXPECT_EQ(heard, (std::vector<std::string>{"walk1"}));
    state.update(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"walk1", "die1"}));
}

TEST_F(SkeletonTest, AHugeStepOverAShortLoopEndsAtOnce) {
    AnimationState state(data({{"blink", 1e-6f}}));
    int reports = 0;
    state.setCompleteListener([&](int, int) { ++reports; });
    TrackEntry* entry = state.setAnimation(0, "blink", true);
    state.update(1e6f);
    EXPECT_EQ(reports, AnimationState::kMaxReportsPerUpdate);
    // The step covers about 1e12 passes. Only the listener calls are capped; the loop count goes
    // on past the cap.
    EXPECT_GT(entry->getCompletedLoops(), AnimationState::kMaxReportsPerUpdate);
    // NaN and negative steps must add no reports.
    state.update(std::numeric_limits<float>::quiet_NaN());
    state.update(-1);
    EXPECT_EQ(reports, AnimationState::kMaxReportsPerUpdate);
}

TEST_F(SkeletonTest, NodesShareTheirDataAndAdvanceOnlyWhileRunning) {
    SkeletonData* shared = data({{"walk", 1}});
    SkeletonAnimation* first = SkeletonAnimation::createWithData(shared);
    SkeletonAnimation* second = SkeletonAnimation::createWithData(shared);
    ASSERT_NE(first, nullptr);
    owned.push_back(first);
    owned.push_back(second);
    // Nodes come from create with a reference that belongs to the pool, so each needs a retain to
    // match its release in TearDown. The data needs none, as its create call leaves the caller a
    // reference.
    first->retain();
    second->retain();
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    // One reference is the test's and one belongs to each node.
    EXPECT_EQ(shared->getReferenceCount(), 3u);
    first->setAnimation(0, "walk", true);
    second->setAnimation(0, "walk", true);
    scene()->addChild(first);
    step(0.5f, 3);
    // Track time keeps growing across loops: three steps of 0.5 give 1.5 on a one second
    // animation, with one pass completed. At half speed the next second adds 0.5, making 2.
    EXPECT_FLOAT_EQ(first->getCurrent()->getTrackTime(), 1.5f);
    EXPECT_EQ(first->getCurrent()->getCompletedLoops(), 1);
    EXPECT_FLOAT_EQ(second->getCurrent()->getTrackTime(), 0) << "not in the tree";
    first->setTimeScale(0.5f);
    step(1);
    EXPECT_FLOAT_EQ(first->getCurrent()->getTrackTime(), 2);

    // A missing atlas fails the whole creation, even though the skeleton file is good.
    EXPECT_EQ(SkeletonAnimation::createWithFile(kKnightJson, "no/such.atlas", 1), nullptr);
    SkeletonAnimation* own = SkeletonAnimation::createWithFile(kKnightJson, kKnightAtlas, 1);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->getAtlas(), nullptr);
    EXPECT_EQ(own->getAtlas()->getPages().size(), 2u);
}

}  // namespace
