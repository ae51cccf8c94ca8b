/*
 * Runs actions on nodes of a scene, moves time forward with step(), and checks what each step did
 * to the node or what order of events it caused. Effects on a node are compared as whole looks
 * against a table. Timing and ordering are read from a text log that probe actions and logging
 * calls write into, usually cleared between steps so that each expectation covers one step. Step
 * sizes are mostly binary fractions such as 0.25, which keeps the accumulated time exact. Tests
 * that read an action or node after the engine may have let go of it hold their own reference with
 * retain() and drop it at the end.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// An interval action that writes what it is told into a log: "<name> start", "<name> <t>", "<name> stop".
class Probe : public ActionInterval {
public:
    // The log may be null, in which case the probe only collects its updates. The log is not owned
    // and has to outlive the probe.
    static Probe* create(float duration, std::string name, Log* log) {
        auto* probe = new Probe();
        probe->_name = std::move(name);
        probe->_log = log;
        return autoreleasedOrNull(probe, probe->initWithDuration(duration));
    }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        write("start");
    }
    // t is the fraction of the duration, not seconds: a 5 s probe stepped by 0.25 s logs "0.05".
    // The stream's default format prints 0.5 as "0.5" and 1 as "1", which is the form the expected
    // logs use.
    void update(float t) override {
        updates.push_back(t);
        std::ostringstream text;
        text << t;
        write(text.str());
    }
    // The line is written before onStop runs, so when the hook stops further actions their lines
    // come after this one.
    void stop() override {
        write("stop");
        ActionInterval::stop();
        if (onStop) onStop();
    }

    // The exact floats, kept beside the rounded text of the log for tests that compare values
    // numerically.
    std::vector<float> updates;
    // Empty unless a test sets it; called last in stop().
    std::function<void()> onStop;

private:
    void write(const std::string& what) {
        if (_log) _log->push_back(_name + " " + what);
    }

    std::string _name;
    Log* _log = nullptr;
};

// A node that reports its destruction.
class TrackedNode : public Node {
public:
    static TrackedNode* create(bool* destroyed) {
        auto* node = new TrackedNode();
        // Set before init() because the destructor writes through this pointer without a check.
        // The flag must outlive the node.
        node->_destroyed = destroyed;
        return autoreleasedOrNull(node, node->init());
    }
    ~TrackedNode() override { *_destroyed = true; }

    // Stores the bare pointer and takes no reference, so received is good for comparing, not for
    // keeping the object alive.
    void onCallback(Ref* object) { received = object; }
    void onPlainCallback() { ++plainCalls; }

    Ref* received = nullptr;
    int plainCalls = 0;

private:
    bool* _destroyed = nullptr;
};

CallFunc* logCall(Log& log, const std::string& text) {
    // The text is copied because the call runs in a later step, when the caller's temporary string
    // is gone. The log is captured by reference and must still exist then.
    return CallFunc::create([&log, text] { log.push_back(text); });
}

// What actions change on a node.
struct Look {
    Vec2 position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    bool visible = true;
};

void applyLook(Node* node, const Look& look) {
    node->setPosition(look.position);
    node->setScale(look.scaleX, look.scaleY);
    node->setRotation(look.rotation);
    node->setOpacity(look.opacity);
    node->setColor(look.color);
    node->setVisible(look.visible);
}

void expectLook(const Node* node, const Look& look) {
    // Floats are compared with a tolerance of a few units in the last place, since halves and sums
    // may round.
    EXPECT_FLOAT_EQ(node->getPositionX(), look.position.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), look.position.y);
    EXPECT_FLOAT_EQ(node->getScaleX(), look.scaleX);
    EXPECT_FLOAT_EQ(node->getScaleY(), look.scaleY);
    EXPECT_FLOAT_EQ(node->getRotation(), look.rotation);
    // Opacity and colour are compared exactly, so rounding matters: FadeIn is at 127.5 halfway and
    // 128 is expected, and FadeTo from 255 to 100 is at 177.5 and expects 178.
    EXPECT_EQ(node->getOpacity(), look.opacity);
    EXPECT_EQ(node->getColor(), look.color);
    EXPECT_EQ(node->isVisible(), look.visible);
}

Look at(float x, float y) {
    Look look;
    look.position = Vec2(x, y);
    return look;
}
Look scaled(float sx, float sy) {
    Look look;
    look.scaleX = sx;
    look.scaleY = sy;
    return look;
}
Look rotated(float degrees) {
    Look look;
    look.rotation = degrees;
    return look;
}
Look faded(uint8_t opacity) {
    Look look;
    look.opacity = opacity;
    return look;
}
Look tinted(uint8_t r, uint8_t g, uint8_t b) {
    Look look;
    look.color = Color3B(r, g, b);
    return look;
}
Look shown(bool visible) {
    Look look;
    look.visible = visible;
    return look;
}

}  // namespace

class ActionTest : public EngineTest {
protected:
    // The node is a child of the fixture's scene, so its actions advance with step(), and the
    // scene holds it after the autorelease pool lets go.
    Node* addNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }

    // A member, so that probes still running when the director ends can write their stop.
    Log log;
};

TEST_F(ActionTest, MoveToReachesEachQuarterExactlyAndClampsPastTheEnd) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1, Vec2(100, 40)));
    // Quarters add up to 1 without rounding error, which is why the positions can be compared with
    // EXPECT_EQ.
    const Vec2 expected[] = {{25, 10}, {50, 20}, {75, 30}, {100, 40}};
    for (const Vec2& position : expected) {
        step(0.25f);
        EXPECT_EQ(node->getPosition(), position);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* other = addNode();
    other->runAction(MoveTo::create(1, Vec2(100, 40)));
    step(0.75f);
    // Brings the elapsed time to 1.5 s of a 1 s move; the position must stop at the target instead
    // of running on to 150, 60.
    step(0.75f);
    EXPECT_EQ(other->getPosition(), Vec2(100, 40));
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    // The finished action must have no further effect on the node.
    step(0.25f);
    EXPECT_EQ(other->getPosition(), Vec2(100, 40));
}

TEST_F(ActionTest, IntervalAndInstantActionsAtHalfTimeAndEnd) {
    struct Case {
        const char* name;
        Look start;
        // A factory rather than an action, so each row's action is created just before it runs.
        std::function<FiniteTimeAction*()> make;
        // The look after 0.5 s. Instant actions are complete after the first step, so their half
        // and end looks are the same.
        Look half;
        Look end;
    };
    // Halfway, JumpBy with one jump is at its peak of 40, while JumpTo with two jumps is touching
    // down between them, leaving just the straight line's 15, 15. The Bezier x is 0.375 * 100 +
    // 0.125 * 100 = 50 and its y is 0.375 * 100 + 0.375 * 100 = 75. RotateTo from 350 to 10 takes
    // the short way of 20 degrees through 360, yet ends on 10, not 370. Going to 720 from 0 passes
    // 180 halfway, a single turn. TintBy's green would reach 220 + 50 = 270 and is held at 255.
    const Case cases[] = {
        {"MoveTo", at(20, 0), [] { return MoveTo::create(1, Vec2(100, 40)); }, at(60, 20), at(100, 40)},
        {"MoveBy", at(5, 5), [] { return MoveBy::create(1, Vec2(10, -20)); }, at(10, -5), at(15, -15)},
        {"JumpBy", at(0, 0), [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); }, at(50, 40), at(100, 0)},
        {"JumpTo", at(0, 0), [] { return JumpTo::create(1, Vec2(30, 30), 10, 2); }, at(15, 15), at(30, 30)},
        {"BezierTo", at(0, 0),
         [] { return BezierTo::create(1, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}); }, at(50, 75),
         at(100, 0)},
        {"BezierBy", at(10, 10),
         [] { return BezierBy::create(1, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}); },
         at(60, 85), at(110, 10)},
        {"ScaleTo", scaled(1, 1), [] { return ScaleTo::create(1, 2, 3); }, scaled(1.5f, 2), scaled(2, 3)},
        {"ScaleBy", scaled(2, 2), [] { return ScaleBy::create(1, 3); }, scaled(4, 4), scaled(6, 6)},
        {"RotateTo through 360", rotated(350), [] { return RotateTo::create(1, 10); }, rotated(360), rotated(10)},
        {"RotateTo back through 0", rotated(10), [] { return RotateTo::create(1, 350); }, rotated(0), rotated(350)},
        {"RotateTo a turn beyond", rotated(0), [] { return RotateTo::create(1, 720); }, rotated(180), rotated(720)},
        {"RotateBy", rotated(30), [] { return RotateBy::create(1, -90); }, rotated(-15), rotated(-60)},
        {"FadeTo", faded(255), [] { return FadeTo::create(1, 100); }, faded(178), faded(100)},
        {"FadeIn", faded(0), [] { return FadeIn::create(1); }, faded(128), faded(255)},
        {"FadeOut", faded(255), [] { return FadeOut::create(1); }, faded(128), faded(0)},
        {"TintTo", tinted(255, 255, 255), [] { return TintTo::create(1, 0, 100, 255); }, tinted(128, 178, 255),
         tinted(0, 100, 255)},
        {"TintBy clamps", tinted(200, 220, 10), [] { return TintBy::create(1, -100, 50, 0); },
         tinted(150, 245, 10), tinted(100, 255, 10)},
        {"DelayTime", at(3, 4), [] { return DelayTime::create(1); }, at(3, 4), at(3, 4)},
        {"Place", at(0, 0), [] { return Place::create(Vec2(7, 8)); }, at(7, 8), at(7, 8)},
        {"Show", shown(false), [] { return Show::create(); }, shown(true), shown(true)},
        {"Hide", shown(true), [] { return Hide::create(); }, shown(false), shown(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // The start look has to be in place before the action runs, since the relative actions and
        // the interpolations begin from it.
        applyLook(node, c.start);
        node->runAction(c.make());
        step(0.5f);
        expectLook(node, c.half);
        step(0.5f);
        expectLook(node, c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, SequenceStepSpanningABoundaryFinishesTheEarlierActionFirst) {
    Node* node = addNode();
    node->runAction(Sequence::create({Probe::create(1, "A", &log), Probe::create(1, "B", &log)}));
    step(0.5f);
    EXPECT_EQ(log, (Log{"A start", "A 0.5"}));
    log.clear();
    // Time goes from 0.5 s to 1.5 s, across the boundary at 1 s. A gets its final update and its
    // stop before B starts, and B receives the 0.5 s that is left over.
    step(1.0f);
    EXPECT_EQ(log, (Log{"A 1", "A stop", "B start", "B 0.5"}));
    log.clear();
    step(1.0f);  // past the end
    EXPECT_EQ(log, (Log{"B 1", "B stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceRunsInstantActionsWhenTheirSlotIsReached) {
    Node* node = addNode();
    // The calls take no time, so the sequence lasts 1 s: A fills 0 to 0.5 s and B fills 0.5 to 1
    // s.
    node->runAction(Sequence::create({logCall(log, "first"), Probe::create(0.5f, "A", &log), logCall(log, "second"),
                                      logCall(log, "third"), Probe::create(0.5f, "B", &log), logCall(log, "last")}));
    step(0.25f);
    EXPECT_EQ(log, (Log{"first", "A start", "A 0.5"}));
    log.clear();
    // Lands exactly on the boundary at 0.5 s. Both calls between A and B run, and B is started and
    // updated at 0 in this same step instead of waiting for the next.
    step(0.25f);
    EXPECT_EQ(log, (Log{"A 1", "A stop", "second", "third", "B start", "B 0"}));
    log.clear();
    // The trailing call has no time of its own either and must run in the step that finishes B.
    step(0.5f);
    EXPECT_EQ(log, (Log{"B 1", "B stop", "last"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceOfNoDurationCompletesInItsFirstStep) {
    Node* node = addNode();
    node->runAction(Sequence::create(
        {logCall(log, "a"), Place::create(Vec2(5, 6)), DelayTime::create(0), logCall(log, "b")}));
    // Even a step of no time completes it, because none of the four parts has any duration to wait
    // for.
    step(0);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsItsActionsInOrderAndFinishesEachAtItsOwnEnd) {
    Node* node = addNode();
    auto* spawn = Spawn::create(
        {logCall(log, "call"), Probe::create(0.5f, "short", &log), Probe::create(1, "long", &log)});
    // Checked fatally because the next line dereferences the pointer.
    ASSERT_NE(spawn, nullptr);
    // A spawn lasts as long as its longest action.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    step(0.25f);
    EXPECT_EQ(log, (Log{"call", "short start", "short 0.5", "long start", "long 0.25"}));
    log.clear();
    // At 0.75 s the short probe is past its own 0.5 s, so it gets a last update of exactly 1, not
    // 1.5, and is stopped while the long one goes on.
    step(0.5f);
    EXPECT_EQ(log, (Log{"short 1", "short stop", "long 0.75"}));
    log.clear();
    // The log shows that the short probe, already finished, is neither updated nor stopped again.
    step(0.5f);
    EXPECT_EQ(log, (Log{"long 1", "long stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    struct Case {
        const char* name;
        float delay;  // before each call; 0 for a call alone
        unsigned int times;
        float dt;
        int frames;
        int calls;
        bool done;
    };
    // Three loops of 0.5 s need 1.5 s. Six steps of 0.25 s reach that, five stop at 1.25 s after
    // two calls, and a single step of 10 s still makes three calls, not more. An instant action
    // makes its four calls in the first step. The last row is done after one step, and its second
    // step must not add a call.
    const Case cases[] = {
        {"stepped through every loop", 0.5f, 3, 0.25f, 6, 3, true},
        {"one step short", 0.5f, 3, 0.25f, 5, 2, false},
        {"one step over all loops", 0.5f, 3, 10, 1, 3, true},
        {"instant action", 0, 4, 0.1f, 1, 4, true},
        {"once", 0.5f, 1, 0.5f, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        auto* call = CallFunc::create([&calls] { ++calls; });
        // The cast gives both branches a common pointer type; Sequence* and CallFunc* do not
        // convert to each other.
        FiniteTimeAction* inner = c.delay > 0 ? static_cast<FiniteTimeAction*>(
                                                    Sequence::create({DelayTime::create(c.delay), call}))
                                              : call;
        Node* node = addNode();
        node->runAction(Repeat::create(inner, c.times));
        step(c.dt, c.frames);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.done ? 0u : 1u);
        // One row leaves its Repeat running, and its call refers to this iteration's counter.
        // Removing the node with its actions keeps later steps from writing to a variable that is
        // gone.
        node->removeFromParent();
    }
}

TEST_F(ActionTest, RepeatFinishesEachLoopBeforeTheNextStarts) {
    Node* node = addNode();
    node->runAction(Repeat::create(Probe::create(1, "P", &log), 2));
    // One and a half loops in one step: the first loop gets its final update and its stop, then
    // the same probe is started again for the remaining 0.5 s.
    step(1.5f);
    EXPECT_EQ(log, (Log{"P start", "P 1", "P stop", "P start", "P 0.5"}));
    log.clear();
    step(1);
    EXPECT_EQ(log, (Log{"P 1", "P stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesTimeOverIntoTheNextLoop) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));
    // At 10 units a second, the totals of 0.75, 1.5 and 3.5 s give 7.5, 15 and 35. The last step
    // ends the second loop, runs the whole third and goes half into the fourth, and each loop's
    // move builds on where the one before ended.
    const float expectedX[] = {7.5f, 15, 35};
    const float steps[] = {0.75f, 0.75f, 2};
    for (int i = 0; i < 3; ++i) {
        step(steps[i]);
        EXPECT_FLOAT_EQ(node->getPositionX(), expectedX[i]);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // The loading spinner: a whole turn every half second.
    Node* spinner = addNode();
    // Each loop ends on 720, and the next one starts there. That start has to count as 0 for
    // another full turn to follow: 0.75 s in, halfway through the second loop, the rotation is 180
    // again rather than 720 or 900.
    spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    step(0.25f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 180);
    step(0.5f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 180);

    // No time to carry: one loop per step.
    int calls = 0;
    Node* caller = addNode();
    // A loop without duration uses up no time, so repeating until the step's time is spent would
    // not end. Three steps give three calls.
    caller->runAction(RepeatForever::create(CallFunc::create([&calls] { ++calls; })));
    step(0.1f, 3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, BlinkGivesBackTheVisibilityAtStart) {
    struct Case {
        const char* name;
        bool visibleAtStart;
        float stopAfter;  // 0: runs to its end
        // Read just by the rows that stop early.
        bool visibleWhileBlinking;
    };
    // Two blinks in 1 s take 0.5 s each, hidden for the first half and shown for the second. So
    // 0.125 s finds the node hidden and 0.375 s finds it shown, whatever its visibility was at the
    // start.
    const Case cases[] = {
        {"visible, to the end", true, 0, false},
        {"visible, stopped while hidden", true, 0.125f, false},
        {"hidden, stopped while shown", false, 0.375f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setVisible(c.visibleAtStart);
        Action* blink = node->runAction(Blink::create(1, 2));
        if (c.stopAfter > 0) {
            step(c.stopAfter);
            EXPECT_EQ(node->isVisible(), c.visibleWhileBlinking);
            // Stopping must restore the visibility just as running to the end does; both paths
            // meet in the check below.
            node->stopAction(blink);
        } else {
            step(0.125f);
            EXPECT_FALSE(node->isVisible());
            step(0.25f);
            EXPECT_TRUE(node->isVisible());
            step(1);
        }
        EXPECT_EQ(node->isVisible(), c.visibleAtStart);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutOfItsParent) {
    bool destroyed = false;
    auto* node = TrackedNode::create(&destroyed);
    scene()->addChild(node);
    node->runAction(Sequence::create({DelayTime::create(0.5f), RemoveSelf::create()}));
    // A move far from finished, there to show that the clean-up drops the node's other actions
    // too; a reference left through it would keep the node alive.
    node->runAction(MoveBy::create(10, Vec2(100, 0)));
    step(0.25f);
    EXPECT_EQ(node->getParent(), scene());
    // The node is destroyed inside this step, so the pointer must not be used after it.
    step(0.25f);
    EXPECT_TRUE(destroyed);  // with clean-up nothing holds it any more
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheOtherActionsPaused) {
    Node* node = addNode();
    // Removal drops the parent's reference, and the node is still needed to be added back.
    node->retain();
    node->runAction(RemoveSelf::create(false));
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    step(0.25f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // RemoveSelf ran first and paused the node before the move's step.
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    // Entering the running scene resumes the move from its beginning: the time spent paused was
    // not counted, so one step of 0.25 s gives 25.
    scene()->addChild(node);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    node->release();
}

TEST_F(ActionTest, ActionsArePausedOffTheRunningTreeAndResumeOnReentry) {
    Node* node = Node::create();
    node->retain();
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    // The node is not in the scene yet, so this half second must not count towards the move.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);

    scene()->addChild(node);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    // Keeping the actions is what lets the move continue later; a removal with clean-up would stop
    // it.
    node->removeFromParentAndCleanup(false);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    Node* parent = Node::create();
    parent->retain();
    parent->addChild(node);  // a tree that is not running
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    // Adding an ancestor is enough to resume the node's actions. The move is now at 0.5 + 0.25 s.
    scene()->addChild(parent);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);

    // An explicit pause holds the move in the same way while the node stays in the running scene.
    node->pause();
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    node->resume();
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    parent->release();
    node->release();
}

TEST_F(ActionTest, StoppingActionsByTagAllOrOneStopsThemAtOnce) {
    Node* node = addNode();
    Action* move = node->runAction(Probe::create(1, "move", &log));
    // The tag may be set after the action was started; the lookup below finds it by its current
    // tag.
    move->setTag(7);
    Action* fade = node->runAction(Probe::create(1, "fade", &log));
    fade->setTag(8);
    Action* scale = node->runAction(Probe::create(1, "scale", &log));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    step(0.25f);
    log.clear();

    // The log is checked without a step in between, so the stop has to happen inside the call, not
    // at the next update.
    node->stopActionByTag(7);
    EXPECT_EQ(log, (Log{"move stop"}));
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopAction(scale);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"fade 0.5"}));

    log.clear();
    node->stopAllActions();
    EXPECT_EQ(log, (Log{"fade stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(0.25f);
    // Just the "fade stop" from before: stopped actions receive no further updates.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ActionTest, StoppingAContainerStopsOnlyTheInnerActionsThatRun) {
    Node* node = addNode();
    Action* sequence =
        node->runAction(Sequence::create({Probe::create(1, "A", &log), Probe::create(1, "B", &log)}));
    Action* spawn = node->runAction(Spawn::create({Probe::create(1, "C", &log), logCall(log, "call")}));
    Action* forever = node->runAction(RepeatForever::create(Probe::create(1, "D", &log)));
    Action* eased = node->runAction(EaseSineOut::create(Probe::create(1, "E", &log)));
    // Running an ease starts its inner action at once, whereas the sequence, the spawn and the
    // repeat wait for their first step to start theirs.
    EXPECT_EQ(log, (Log{"E start"}));
    log.clear();
    // Stopped before any step: only the eased action had started its inner action.
    node->stopAction(sequence);
    node->stopAction(spawn);
    node->stopAction(forever);
    node->stopAction(eased);
    EXPECT_EQ(log, (Log{"E stop"}));

    // Never run at all, stopped twice.
    for (Action* idle : std::vector<Action*>{Sequence::create({Probe::create(1, "F", &log)}),
                                             Spawn::create({Probe::create(1, "G", &log)}),
                                             Repeat::create(Probe::create(1, "H", &log), 2),
                                             RepeatForever::create(Probe::create(1, "I", &log)),
                                             EaseIn::create(Probe::create(1, "J", &log), 2)}) {
        // The inner probes were not started, so stopping the containers must not reach them, and a
        // second stop must be harmless too. The log staying as it was shows both.
        idle->stop();
        idle->stop();
    }
    EXPECT_EQ(log, (Log{"E stop"}));
}

TEST_F(ActionTest, AnActionRemovingItsOwnTargetDuringTheStep) {
    bool destroyed = false;
    bool laterCall = false;
    auto* node = TrackedNode::create(&destroyed);
    scene()->addChild(node);
    node->runAction(Probe::create(5, "other", &log));
    // The capture is a bare pointer and holds no reference, so removing the node from its parent
    // can destroy it within this step.
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                                      CallFunc::create([&laterCall] { laterCall = true; }),
                                      Probe::create(1, "after", &log)}));
    node->runAction(Probe::create(5, "third", &log));
    step(0.25f);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(laterCall);  // the sequence was stopped by the clean-up
    // The probes run for 5 s, so 0.25 s is logged as 0.05. "other" is stepped before the removal;
    // "third" is stopped by it before its turn and has no update. "after" appears nowhere, since a
    // sequence's later action that was not started is not stopped either.
    EXPECT_EQ(log, (Log{"other start", "third start", "other 0.05", "other stop", "third stop"}));
    // A further step must cope with the target that was destroyed during the last one.
    step(0.25f);
}

TEST_F(ActionTest, AnActionStoppingOtherActionsDuringTheStep) {
    Node* first = addNode();
    Node* second = addNode();
    first->runAction(Probe::create(1, "first", &log));
    // Runs after first's probe and before second's.
    first->runAction(CallFunc::create([first, second] {
        // This also stops the very call that is executing, while the engine is still going through
        // the node's actions.
        first->stopAllActions();
        second->stopAllActions();
    }));
    first->runAction(Probe::create(1, "never stepped", &log));
    second->runAction(Probe::create(1, "second", &log));
    // Drops the start lines that runAction() wrote, leaving what the step itself causes.
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"first 0.25", "first stop", "never stepped stop", "second stop"}));
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    step(0.25f);
}

TEST_F(ActionTest, AnActionWhoseStopStopsOtherActions) {
    Node* first = addNode();
    Node* second = addNode();
    Probe* x = Probe::create(1, "x", &log);
    Probe* y = Probe::create(1, "y", &log);
    // The two hooks form a cycle: stopping x stops y, whose hook asks for first's actions to be
    // stopped again while x is still inside its own stop(). Each probe must be stopped just once,
    // or the calls would go round without end.
    x->onStop = [second] { second->stopAllActions(); };
    y->onStop = [first] { first->stopAllActions(); };
    first->runAction(x);
    second->runAction(y);
    step(0.25f);
    log.clear();
    first->stopAllActions();
    EXPECT_EQ(log, (Log{"x stop", "y stop"}));
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    step(0.25f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ActionTest, ActionsRunDuringTheStepWaitForTheNextOne) {
    Node* node = addNode();
    Node* other = Node::create();
    scene()->addChild(other);
    // The new actions start right away inside runAction(), but get no update in the current step,
    // neither on the node being stepped nor on one that comes later. Their first update then
    // covers just the following step: 0.25, not 0.5.
    node->runAction(CallFunc::create([this, node, other] {
        node->runAction(Probe::create(1, "same node", &log));
        other->runAction(Probe::create(1, "other node", &log));
    }));
    step(0.25f);
    EXPECT_EQ(log, (Log{"same node start", "other node start"}));
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"same node 0.25", "other node 0.25"}));
}

TEST_F(ActionTest, AnActionAlreadyRunningIsNotRunTwice) {
    Node* node = addNode();
    Node* other = addNode();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    node->runAction(move);
    // Running it again is ignored, on the same node as well as on another. Twice the speed, or a
    // position of 10 after half a second, would show that it had been added twice.
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);

    // Once stopped it may run again.
    move->retain();
    node->stopAction(move);
    other->runAction(move);
    move->release();
    // The rerun starts from zero elapsed time: half of the 10 units gives 5, where continuing the
    // old run would have finished the move.
    step(0.5f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 5);
}

TEST_F(ActionTest, EasesAtStartHalfwayAndEnd) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> make;
        // The linear fraction of the time; eased is the fraction the inner action should receive.
        // The latter may lie outside 0 to 1, as with the Back and Elastic rows.
        float t;
        float eased;
    };
    // At half time, EaseIn gives 0.5^2 = 0.25 and EaseOut gives 0.5^(1/2) = 0.7071. EaseInOut
    // applies the power to each half: rate 2 at 0.25 gives 0.5 * 0.5^2 = 0.125, and rate 3 at 0.75
    // gives 1 - 0.5 * 0.5^3 = 0.9375. EaseSineIn is 1 - cos(45 degrees) and EaseExponentialOut is
    // 1 - 2^-5 = 0.96875.
    const Case cases[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
        {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125f},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f, 0.70710678f},
        {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
        {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.75f, 0.9375f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 0.29289322f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, 0.70710678f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, 0.14644661f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* probe = Probe::create(2, "P", nullptr);
        // The probe's updates are read after the ease has finished and been removed, so the test
        // needs its own reference.
        probe->retain();
        Node* node = addNode();
        node->runAction(c.make(probe));
        step(0);
        // The probe lasts 2 s, so fractions are doubled into seconds. The three steps land on 0,
        // c.t and 1.
        step(c.t * 2);
        step((1 - c.t) * 2);
        ASSERT_EQ(probe->updates.size(), 3u);
        // The two ends must be exact, without the tolerance allowed in between, so that an eased
        // action starts and finishes precisely where a plain one does.
        EXPECT_EQ(probe->updates[0], 0.0f);
        EXPECT_NEAR(probe->updates[1], c.eased, 1e-5);
        EXPECT_EQ(probe->updates[2], 1.0f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        probe->release();
    }
}

TEST_F(ActionTest, AnEaseDrivesASequenceByEasedTime) {
    Node* node = addNode();
    auto* sequence = Sequence::create({Probe::create(1, "A", &log), Probe::create(1, "B", &log)});
    sequence->retain();
    node->runAction(EaseIn::create(sequence, 2));
    step(1);  // half the time, a quarter of the way
    EXPECT_EQ(log, (Log{"A start", "A 0.5"}));
    log.clear();
    step(0.5f);  // 0.75^2 of 2 s = 1.125 s
    EXPECT_EQ(log, (Log{"A 1", "A stop", "B start", "B 0.125"}));
    // The sequence is driven by the ease's updates, and its own isDone() has to agree with them:
    // 1.125 s of 2 s is not done, although 1.5 s have passed.
    EXPECT_FALSE(sequence->isDone());
    log.clear();
    step(0.5f);
    EXPECT_EQ(log, (Log{"B 1", "B stop"}));
    EXPECT_TRUE(sequence->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    sequence->release();
}

TEST_F(ActionTest, CallFunctionsReachTheirTargets) {
    Node* node = addNode();
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&seen](Node* n) { seen = n; }));

    bool destroyed = false;
    // Not added to any parent: after the step it lives by the references of the two actions that
    // call it.
    auto* target = TrackedNode::create(&destroyed);
    Integer* value = Integer::create(5);
    CallFuncO* withObject = CallFuncO::create(target, &TrackedNode::onCallback, value);
    CallFunc* plain = CallFunc::create(target, &TrackedNode::onPlainCallback);
    ASSERT_NE(withObject, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(withObject->getTargetCallback(), target);
    EXPECT_EQ(withObject->getObject(), value);
    withObject->retain();
    plain->retain();
    node->runAction(plain);
    step(0);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(target->plainCalls, 1);
    plain->release();
    EXPECT_FALSE(destroyed);  // still held by the call-with-object action

    // Calls the function directly, without the action being run on a node.
    withObject->execute();
    EXPECT_EQ(target->received, value);
    withObject->setObject(nullptr);
    withObject->execute();
    EXPECT_EQ(target->received, nullptr);
    // Gives up the last reference to the target as well, so target must not be used from here on.
    withObject->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, CreateRefusesBadArguments) {
    auto* valid = DelayTime::create(1);
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    // Each factory must return null rather than an action that fails later. The null target in the
    // last row is cast to TrackedNode* because a bare nullptr would not tell create() the class of
    // the target.
    const Case cases[] = {
        {"empty sequence", [] { return Sequence::create({}); }},
        {"null in sequence", [valid] { return Sequence::create({valid, nullptr}); }},
        {"empty spawn", [] { return Spawn::create({}); }},
        {"same action twice in spawn", [valid] { return Spawn::create({valid, valid}); }},
        {"null in spawn", [valid] { return Spawn::create({nullptr, valid}); }},
        {"repeat of null", [] { return Repeat::create(nullptr, 2); }},
        {"repeat zero times", [valid] { return Repeat::create(valid, 0); }},
        {"repeat forever of null", [] { return RepeatForever::create(nullptr); }},
        {"ease of null", [] { return EaseSineOut::create(nullptr); }},
        {"rate of zero", [valid] { return EaseIn::create(valid, 0); }},
        {"blink zero times", [] { return Blink::create(1, 0); }},
        {"call of no function", [] { return CallFunc::create(std::function<void()>()); }},
        {"call with node of no function", [] { return CallFuncN::create(std::function<void(Node*)>()); }},
        {"call with object of no target",
         [] { return CallFuncO::create(static_cast<TrackedNode*>(nullptr), &TrackedNode::onCallback, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(), nullptr);
    }
    // Refusals took no reference: only the pool's remains.
    EXPECT_EQ(valid->getReferenceCount(), 1u);
    // The same action may follow itself in a sequence, and a negative time counts as none.
    int calls = 0;
    auto* call = CallFunc::create([&calls] { ++calls; });
    // A spawn refuses the same action twice, since it would run alongside itself; in a sequence
    // the first run is over before the second begins.
    auto* twice = Sequence::create({call, DelayTime::create(-1), call});
    ASSERT_NE(twice, nullptr);
    EXPECT_FLOAT_EQ(twice->getDuration(), 0);
    addNode()->runAction(twice);
    // With the delay of -1 taken as 0, a step of no time runs both calls.
    step(0);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, ManyTargetsKeepTheirOrderThroughRemovalsAndReruns) {
    std::vector<Node*> nodes;
    std::vector<Probe*> probes;
    for (int i = 0; i < 300; ++i) {
        nodes.push_back(addNode());
        probes.push_back(Probe::create(1, std::to_string(i), &log));
        nodes.back()->runAction(probes.back());
    }
    for (int i = 0; i < 300; i += 2) nodes[i]->stopAction(probes[i]);  // by the action itself
    // Covers 1, 4, 7 and so on. The even ones among them were already stopped above, so this also
    // asks nodes without actions to stop all.
    for (int i = 1; i < 300; i += 3) nodes[i]->stopAllActions();
    // A node that comes back joins at the end instead of regaining its old first place, so its
    // line is expected last.
    nodes[0]->runAction(Probe::create(1, "again", &log));
    log.clear();
    step(0.25f);
    Log expected;
    // The survivors are the odd numbers that do not leave 1 when divided by 3: 3, 5, 9, 11 and so
    // on, still in the order in which they were added.
    for (int i = 1; i < 300; i += 2)
        if (i % 3 != 1) expected.push_back(std::to_string(i) + " 0.25");
    expected.push_back("again 0.25");
    EXPECT_EQ(log, expected);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), i == 0 || (i % 2 && i % 3 != 1) ? 1u : 0u);
}
