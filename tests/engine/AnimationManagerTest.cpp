/*
 * Runs timelines read from JSON layouts against the director's clock and checks node values,
 * callbacks and log lines after each step. The fixture has a LayoutReader turn a layout string
 * into a node tree and an AnimationManager, and puts the tree in the running scene so that step()
 * moves it forward. Tests start a timeline by name or id, step by fractions that a float holds
 * exactly, and compare with values worked out by hand. load() has to come before mover() and
 * glow(), as both search the root it stores.
 */
#include <string>
#include <vector>

#include "layout/AnimationManager.h"
#include "layout/LayoutReader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Two nodes under the root: "mover" at (0, 0) and "glow" at opacity 0.
std::string layoutWith(const std::string& timelines) {
    // The argument goes in as it stands, as the value of "timelines", so it must be a complete
    // JSON array; a broken one breaks the whole document.
    return R"({"root": {"class": "Node", "name": "root", "children": [
        {"class": "Node", "name": "mover"},
        {"class": "Node", "name": "glow", "properties": {"opacity": 0}}]},
      "timelines": )" +
           timelines + "}";
}

// Array order gives the ids: "Move" is 0 and "Fade" is 1. Each animates a node of its own, so a
// changed value tells which timeline wrote it. At time t "Move" is at (100t, 50t), so 0.25 s gives
// (25, 12.5); "Fade" climbs to 200 in half a second, so 0.25 s gives 100.
const char* const kMoveAndFade = R"([
    {"name": "Move", "duration": 1,
     "tracks": [{"node": "mover", "property": "position",
                 "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 50]}]}]},
    {"name": "Fade", "duration": 0.5,
     "tracks": [{"node": "glow", "property": "opacity",
                 "keyframes": [{"time": 0, "value": 0}, {"time": 0.5, "value": 200}]}]}])";

// Keeps the loaded root and the lines logged so far. The root is held as a plain pointer without a
// reference of its own, so it is valid only as long as something else, such as the scene, holds
// the tree.
class AnimationManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sink captures this fixture, so it must not outlive it; TearDown takes it out again.
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineTest::TearDown();
    }

    // Loads the layout, puts it in the running scene and answers its manager.
    AnimationManager* load(const std::string& document, bool addToScene = true) {
        // Answers null when the document gives no root, which is why the tests assert on the
        // manager before using it. With addToScene false nothing here keeps the root alive; the
        // caller has to.
        LayoutReader* reader = LayoutReader::create();
        root = reader->readNodeGraphFromString(document, nullptr, Size(200, 100));
        if (!root) return nullptr;
        if (addToScene) scene()->addChild(root);
        return reader->getAnimationManager();
    }
    // Looks the node up through root on each call, so it must not be used after a test has set
    // root to null.
    Node* mover() const { return root->getChildByName("mover"); }
    Node* glow() const { return root->getChildByName("glow"); }

    // Matches any part of a line. The list is not emptied within a test, so a match may stem from
    // an earlier step.
    bool logHas(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Node* root = nullptr;
    std::vector<std::string> logged;
};

// step(dt, n) runs n frames of dt. One frame of 0.25 s puts the mover at (25, 12.5), two more at
// (75, 37.5), and the fourth reaches the duration of 1, where the last value and the completion
// come in the same frame.
TEST_F(AnimationManagerTest, ATimelineRunByNameMovesOnTheDirectorsTimeAndCompletesOnce) {
    AnimationManager* manager = load(layoutWith(kMoveAndFade));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getSequenceDuration("Move"), 1);
    // An unknown name answers a duration of 0 instead of failing.
    EXPECT_EQ(manager->getSequenceDuration("Nope"), 0);
    EXPECT_EQ(manager->getSequenceId("Fade"), 1);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    std::vector<std::string> completed;
    // The callback asks for the name while it runs, so the manager has to record the completed
    // timeline before it calls back.
    manager->setAnimationCompletedCallback(
        [&completed, manager] { completed.push_back(manager->getLastCompletedSequenceName()); });

    ASSERT_TRUE(manager->runAnimationsForSequenceNamed("Move"));
    EXPECT_EQ(manager->getRunningSequenceName(), "Move");
    step(0.25f);
    EXPECT_EQ(mover()->getPosition(), Vec2(25, 12.5f));
    step(0.25f, 2);
    EXPECT_EQ(mover()->getPosition(), Vec2(75, 37.5f));
    EXPECT_TRUE(completed.empty());
    step(0.25f);
    EXPECT_EQ(mover()->getPosition(), Vec2(100, 50));
    EXPECT_EQ(completed, std::vector<std::string>{"Move"});
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    // Two more seconds of frames would show a second completion or a value that drifts past the
    // last keyframe.
    step(0.25f, 8);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(mover()->getPosition(), Vec2(100, 50));

    // Run again: it starts over from its first keyframe.
    ASSERT_TRUE(manager->runAnimationsForSequenceNamed("Move"));
    // No step has run since the call, so the first keyframe is applied by the run call itself.
    EXPECT_EQ(mover()->getPosition(), Vec2(0, 0));
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(50, 25));
}

// The callbacks are listed out of order, with the last one, "d", first. They have to fire by time,
// and "b" and "c", which share 0.5, in the order they are listed.
TEST_F(AnimationManagerTest, KeyframeCallbacksFireAtTheirTimesInTimeOrder) {
    AnimationManager* manager = load(layoutWith(R"([{"name": "T", "duration": 1, "callbacks": [
        {"time": 1, "selector": "d"}, {"time": 0.25, "selector": "a"}, {"time": 0.5, "selector": "b"},
        {"time": 0.5, "selector": "c"}, {"time": 0.75, "selector": "unset"}]}])"));
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> calls;
    double now = 0;  // the time at the end of the step under way
    auto record = [&calls, &now](const char* name) {
        return [&calls, &now, name] { calls.push_back(std::string(name) + "@" + std::to_string(now)); };
    };
    auto advance = [this, &now](float dt) {
        // The clock goes up before the step because the callbacks fire inside it and read now; the
        // other way round "a" would be noted at 0.125.
        now += dt;
        step(dt);
    };
    // "unset" gets no function on purpose, to reach the log line for a missing one.
    for (const char* name : {"a", "b", "c", "d"}) manager->setCallFunc(name, record(name));
    manager->setAnimationCompletedCallback(record("end"));
    // A later setCallFunc replaces the earlier one.
    manager->setCallFunc("b", record("b2"));

    ASSERT_TRUE(manager->runAnimationsForSequenceNamed("T"));
    advance(0.125f);
    EXPECT_TRUE(calls.empty());
    advance(0.125f);
    EXPECT_EQ(calls, std::vector<std::string>{"a@0.250000"});
    advance(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@0.250000", "b2@0.500000", "c@0.500000"}));
    advance(0.25f);
    // The missing function is only logged: the timeline runs on, and "d" and the completion still
    // come at 1.
    EXPECT_TRUE(logHas("no function for the timeline callback \"unset\""));
    advance(0.25f);
    // A callback placed exactly at the duration still fires, and before the completion.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a@0.250000", "b2@0.500000", "c@0.500000", "d@1.000000", "end@1.000000"}));
}

// A manager runs one timeline at a time. Starting "Fade" halfway through "Move" takes the mover
// from (50, 25) back to (0, 0) within the run call, before another frame.
TEST_F(AnimationManagerTest, ASecondTimelineStopsTheFirst) {
    AnimationManager* manager = load(layoutWith(kMoveAndFade));
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> completed;
    manager->setAnimationCompletedCallback(
        [&completed, manager] { completed.push_back(manager->getLastCompletedSequenceName()); });

    manager->runAnimationsForSequenceNamed("Move");
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(50, 25));
    ASSERT_TRUE(manager->runAnimationsForSequenceNamed("Fade"));
    EXPECT_EQ(manager->getRunningSequenceName(), "Fade");
    // "Fade" does not animate the mover: it is back at its layout value and stays there.
    EXPECT_EQ(mover()->getPosition(), Vec2(0, 0));
    step(0.25f);
    EXPECT_EQ(glow()->getOpacity(), 100);
    step(0.25f, 8);
    EXPECT_EQ(mover()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(glow()->getOpacity(), 200);
    // "Move" was cut short, so it is not reported as completed, even after the frames in which it
    // would have ended.
    EXPECT_EQ(completed, std::vector<std::string>{"Fade"});

    // Stopping leaves things where they are, without completion.
    manager->runAnimationsForSequenceNamed("Move");
    step(0.25f);
    // Unlike the start of another timeline, a stop does not restore layout values: the mover stays
    // at (25, 12.5), where 0.25 s of "Move" had put it.
    manager->stopAnimations();
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    step(0.25f, 8);
    EXPECT_EQ(mover()->getPosition(), Vec2(25, 12.5f));
    EXPECT_EQ(completed, std::vector<std::string>{"Fade"});
}

// The tween runs before the timeline's own time starts. From (0, 0) to the first keyframe at (100,
// 0) in 0.5 s gives 50 after 0.25 s; then the timeline needs its full second, so completion comes
// 1.5 s after the call.
TEST_F(AnimationManagerTest, ATweenLeadsIntoTheFirstKeyframe) {
    AnimationManager* manager = load(layoutWith(R"([{"name": "T", "duration": 1, "tracks": [
        {"node": "mover", "property": "position",
         "keyframes": [{"time": 0, "value": [100, 0]}, {"time": 1, "value": [200, 0]}]}]}])"));
    ASSERT_NE(manager, nullptr);
    int completions = 0;
    manager->setAnimationCompletedCallback([&completions] { ++completions; });

    ASSERT_TRUE(manager->runAnimationsForSequenceNamedTweenDuration("T", 0.5f));
    // With a tween the call itself moves nothing; the lead-in begins at the node's current value.
    EXPECT_EQ(mover()->getPosition(), Vec2(0, 0));
    step(0.25f);
    EXPECT_EQ(mover()->getPosition(), Vec2(50, 0));
    step(0.25f);
    EXPECT_EQ(mover()->getPosition(), Vec2(100, 0));
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(150, 0));
    // One second has passed, as long as the duration, but half of it went to the tween.
    EXPECT_EQ(completions, 0);
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(200, 0));
    EXPECT_EQ(completions, 1);

    // By id, without a tween: the first keyframe at once.
    ASSERT_TRUE(manager->runAnimationsForSequenceIdTweenDuration(0, 0));
    // A tween of 0 jumps from (200, 0) straight to the first keyframe, with no step needed.
    EXPECT_EQ(mover()->getPosition(), Vec2(100, 0));
}

// An easing stands on the keyframe that opens a stretch and shapes the way to the next one. A
// single scale number counts for both axes, while a pair sets x and y apart.
TEST_F(AnimationManagerTest, TracksFollowTheirEasingsAndProperties) {
    AnimationManager* manager = load(layoutWith(R"([{"name": "T", "duration": 1, "tracks": [
        {"node": "mover", "property": "position",
         "keyframes": [{"time": 0, "value": [0, 0], "easing": "in"}, {"time": 1, "value": [100, 0]}]},
        {"node": "mover", "property": "rotation", "keyframes": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]},
        {"node": "mover", "property": "scale",
         "keyframes": [{"time": 0, "value": 1, "easing": "instant"}, {"time": 1, "value": [2, 3]}]},
        {"node": "mover", "property": "visible",
         "keyframes": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
        {"node": "mover", "property": "color",
         "keyframes": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [200, 100, 50]}]},
        {"node": "glow", "property": "opacity",
         "keyframes": [{"time": 0.5, "value": 40}, {"time": 1, "value": 240}]}]}])"));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->runAnimationsForSequenceNamed("T"));
    // A track whose first keyframe comes later holds that value from the start.
    EXPECT_EQ(glow()->getOpacity(), 40);
    step(0.25f);
    // The color track ends at 0.5, so 0.25 s is its halfway point: half of (200, 100, 50).
    EXPECT_EQ(mover()->getColor(), Color3B(100, 50, 25));
    EXPECT_TRUE(mover()->isVisible());
    EXPECT_EQ(glow()->getOpacity(), 40);
    step(0.25f);
    EXPECT_NEAR(mover()->getPositionX(), 25, 1e-3);  // t^2 at half time
    EXPECT_NEAR(mover()->getRotation(), 180, 1e-3);  // a whole turn, not the short way
    // The change falls exactly on this frame's time, and a keyframe counts from its own time on.
    EXPECT_FALSE(mover()->isVisible());
    EXPECT_EQ(mover()->getScaleX(), 1);  // instant: holds until the next keyframe
    step(0.25f);
    EXPECT_EQ(mover()->getScaleX(), 1);
    // 0.75 lies halfway between the keyframes at 0.5 and 1: 40 + (240 - 40) / 2 = 140.
    EXPECT_EQ(glow()->getOpacity(), 140);
    step(0.25f);
    EXPECT_EQ(mover()->getPosition(), Vec2(100, 0));
    // The end angle is kept as 360 and not wrapped to 0.
    EXPECT_EQ(mover()->getRotation(), 360);
    EXPECT_EQ(mover()->getScaleX(), 2);
    EXPECT_EQ(mover()->getScaleY(), 3);
    EXPECT_EQ(glow()->getOpacity(), 240);
}

// "Intro" has neither tracks nor callbacks, so its duration alone drives it. "Loop" names itself
// as next and so repeats, reporting a completion at the end of each round.
TEST_F(AnimationManagerTest, NextTimelinesChainAndLoop) {
    AnimationManager* manager = load(layoutWith(R"([
        {"name": "Intro", "duration": 0.5, "next": "Loop"},
        {"name": "Loop", "duration": 0.5, "next": "Loop", "tracks": [
            {"node": "mover", "property": "rotation",
             "keyframes": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}]},
        {"name": "Other", "duration": 0.5}])"));
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> completed;
    manager->setAnimationCompletedCallback(
        [&completed, manager] { completed.push_back(manager->getLastCompletedSequenceName()); });

    manager->runAnimationsForSequenceNamed("Intro");
    step(0.5f);
    EXPECT_EQ(completed, std::vector<std::string>{"Intro"});
    // The next timeline starts in the frame that completes the one before, so no frame passes
    // without a running timeline.
    EXPECT_EQ(manager->getRunningSequenceName(), "Loop");
    step(0.25f);
    EXPECT_EQ(mover()->getRotation(), 45);
    step(0.25f);
    step(0.25f);
    EXPECT_EQ(mover()->getRotation(), 45);  // the second loop
    EXPECT_EQ(completed, (std::vector<std::string>{"Intro", "Loop"}));

    // A completion callback that starts another timeline takes the place of the chain.
    manager->setAnimationCompletedCallback([manager] {
        // At the end of a round the chain would start "Loop" again; since the callback has already
        // started "Other", that choice has to stand.
        if (manager->getLastCompletedSequenceName() == "Loop") manager->runAnimationsForSequenceNamed("Other");
    });
    step(0.25f);
    EXPECT_EQ(manager->getRunningSequenceName(), "Other");
}

TEST_F(AnimationManagerTest, NothingMovesWhileTheTreeIsNotRunning) {
    AnimationManager* manager = load(layoutWith(kMoveAndFade), false);
    ASSERT_NE(manager, nullptr);
    // The tree has no parent yet, so this reference keeps it alive through the step. It is given
    // back only after addChild, when the scene holds the root.
    root->retain();
    manager->runAnimationsForSequenceNamed("Move");
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(0, 0));
    scene()->addChild(root);
    root->release();
    step(0.5f);
    // The half second spent outside the scene is not made up: after 0.5 s in the scene the mover
    // is halfway, not at the end.
    EXPECT_EQ(mover()->getPosition(), Vec2(50, 25));
}

TEST_F(AnimationManagerTest, UnknownTimelinesAndRefusedTimelines) {
    AnimationManager* manager = load(layoutWith(kMoveAndFade));
    ASSERT_NE(manager, nullptr);
    manager->runAnimationsForSequenceNamed("Move");
    // A refused run must leave the running timeline alone, so each kind of refusal is tried while
    // "Move" is under way.
    EXPECT_FALSE(manager->runAnimationsForSequenceNamed("Nope"));
    EXPECT_FALSE(manager->runAnimationsForSequenceNamed(""));
    // The layout has two timelines, so 0 and 1 are the only valid ids.
    EXPECT_FALSE(manager->runAnimationsForSequenceIdTweenDuration(5, 0));
    EXPECT_TRUE(logHas("no timeline named \"Nope\""));
    EXPECT_EQ(manager->getRunningSequenceName(), "Move");  // unchanged
    step(0.5f);
    EXPECT_EQ(mover()->getPosition(), Vec2(50, 25));

    // Timelines made in code are checked the same way as those of files.
    AnimationManager* bare = AnimationManager::create();
    Node* node = Node::create();
    using T = AnimationManager::Timeline;
    // The one valid track: its keyframes rise in time and lie within the duration of 1. The four
    // after it each break a single rule, so a refusal can be traced to that rule.
    AnimationManager::Track track{node, AnimationManager::Property::Opacity, {{0, {}}, {0.5f, {}}}};
    AnimationManager::Track late{node, AnimationManager::Property::Opacity, {{2, {}}}};
    AnimationManager::Track backwards{node, AnimationManager::Property::Opacity, {{0.5f, {}}, {0.25f, {}}}};
    AnimationManager::Track nobody{nullptr, AnimationManager::Property::Opacity, {{0, {}}}};
    AnimationManager::Track empty{node, AnimationManager::Property::Opacity, {}};
    EXPECT_FALSE(bare->addTimeline(T{"", 1, {}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", -1, {}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", 1, {late}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", 1, {backwards}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", 1, {nobody}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", 1, {empty}, {}, ""}));
    EXPECT_FALSE(bare->addTimeline(T{"A", 1, {}, {{1.5f, "late"}}, ""}));
    // The name "A" was refused several times above and is still free, so a refused timeline leaves
    // nothing behind.
    EXPECT_TRUE(bare->addTimeline(T{"A", 1, {track}, {}, ""}));
    // A name may be used once; the second "A" is refused and the first one stays.
    EXPECT_FALSE(bare->addTimeline(T{"A", 2, {}, {}, ""}));
    EXPECT_EQ(bare->getTimelines().size(), 1u);
    // Without a root there is no clock to run on.
    EXPECT_FALSE(bare->runAnimationsForSequenceNamed("A"));
    EXPECT_TRUE(logHas("has no root node"));
}

TEST_F(AnimationManagerTest, CallbacksMayDropTheTree) {
    AnimationManager* manager = load(layoutWith(R"([{"name": "T", "duration": 1,
        "tracks": [{"node": "mover", "property": "position",
                    "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [10, 0]}]}],
        "callbacks": [{"time": 0.5, "selector": "drop"}, {"time": 0.75, "selector": "never"}]}])"));
    ASSERT_NE(manager, nullptr);
    int nevers = 0;
    int completions = 0;
    // The lambda copies this pointer, so it does not depend on the fixture's root, which is set to
    // null further down.
    Node* tree = root;
    manager->setCallFunc("drop", [tree] { tree->removeFromParent(); });
    manager->setCallFunc("never", [&nevers] { ++nevers; });
    manager->setAnimationCompletedCallback([&completions] { ++completions; });
    manager->runAnimationsForSequenceNamed("T");
    // The tree (and its manager) go during the callback's frame; nothing of them runs after.
    step(0.5f);
    // The tree has gone with its last reference; setting root to null keeps the helpers from
    // reaching it.
    root = nullptr;
    // Four more frames run past both 0.75 and the end at 1, so a callback or completion still
    // pending would show in the counts.
    step(0.25f, 4);
    EXPECT_EQ(nevers, 0);
    EXPECT_EQ(completions, 0);

    // The same from a completion callback.
    AnimationManager* second = load(layoutWith(kMoveAndFade));
    ASSERT_NE(second, nullptr);
    Node* secondTree = root;
    second->setAnimationCompletedCallback([secondTree] { secondTree->removeFromParent(); });
    second->runAnimationsForSequenceNamed("Fade");
    // "Fade" lasts 0.5 s, so this one step completes it and the tree is removed while the manager
    // is still calling back.
    step(0.5f);
    root = nullptr;
    step(0.25f, 4);
    // Both trees were removed by their own callbacks, so the scene has no children left.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
