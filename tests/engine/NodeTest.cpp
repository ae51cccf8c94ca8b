/*
 * Exercises nodes in a live scene: child order, ownership, entering and leaving, transforms, and
 * sprites with their frames. The fixture's step() advances callbacks and actions and also drains
 * the autorelease pool, so tests that need a parent to be the sole owner of a node call it before
 * the removal they examine. The helper classes report into counters and logs that belong to the
 * test, which must outlive whatever still writes to them. Expected orders, coordinates and
 * reference counts are mostly worked out by hand, while long runs of reordering are compared with
 * a small model of the rule.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/EndProbe.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts its steps; runs for its whole duration.
class CountingAction : public ActionInterval {
public:
    static CountingAction* create(float duration, int* steps) {
        auto* action = new CountingAction(steps);
        return autoreleasedOrNull(action, action->initWithDuration(duration));
    }
    // The progress argument is ignored: what counts is how often the action is driven, not how far
    // it has come. With a duration of 100 and steps of a fraction of a second it does not finish
    // within a test.
    void update(float) override { ++*_steps; }

private:
    explicit CountingAction(int* steps) : _steps(steps) {}
    // Not owned; the test's counter has to stay alive for as long as the action can still be
    // stepped.
    int* _steps;
};

// Records its life cycle into a shared log and runs optional hooks after the base behaviour.
class HookNode : public Node {
public:
    static HookNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new HookNode(log);
        node->setName(name);
        return autoreleasedOrNull(node, node->init());
    }
    // The line is logged before Node::onEnter passes the event on to the children, so a parent's
    // entry precedes those of its subtree. The hooks bracket the base call: beforeEnter sees the
    // node before its children enter, afterEnter sees it once they have.
    void onEnter() override {
        if (_log) _log->push_back(getName() + " enter");
        if (beforeEnter) beforeEnter(this);
        Node::onEnter();
        if (afterEnter) afterEnter(this);
    }
    // Mirrors onEnter: logged first, then the base call between the two hooks. A hook may remove
    // the node from its parent, so afterExit comes last and no member is used once it returns.
    void onExit() override {
        if (_log) _log->push_back(getName() + " exit");
        if (beforeExit) beforeExit(this);
        Node::onExit();
        if (afterExit) afterExit(this);
    }

    // An empty hook is skipped. Each one receives the node itself, so a lambda can act on it
    // without capturing a pointer.
    std::function<void(HookNode*)> beforeEnter, afterEnter, beforeExit, afterExit;

private:
    explicit HookNode(std::vector<std::string>* log) : _log(log) {}
    // May be null, in which case nothing is recorded; otherwise it must outlive the node's last
    // enter or exit.
    std::vector<std::string>* _log;
};

std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Compares with a tolerance because sines and cosines in floats leave small remainders, for
// example at 90 degrees, where one of them should be exactly zero.
void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

using NodeTest = EngineTest;

TEST_F(NodeTest, SceneRunsAndPoolDrains) {
    Node* node = Node::create();
    // Three references exist after the next line: the pool's, this one and the parent's. The step
    // drops the first and the removal the last, which leaves one, so the node can still be
    // inspected before the final release.
    node->retain();
    scene()->addChild(node);
    EXPECT_TRUE(node->isRunning());
    EXPECT_EQ(node->getParent(), scene());
    step();
    EXPECT_EQ(node->getReferenceCount(), 2u) << "the pool's reference is gone, the parent's and ours remain";
    node->removeFromParent();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_FALSE(node->isRunning());
    node->release();
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    parent->addChild(named("d"), 1);
    parent->addChild(named("e"), 0);
    Node* preset = named("f");
    // The z order is set before there is a parent; addChild without a z argument then uses it, so
    // f joins b at -1 instead of going in at 0.
    preset->setLocalZOrder(-1);
    parent->addChild(preset);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "f", "a", "c", "e", "d"}));
    EXPECT_EQ(preset->getLocalZOrder(), -1);

    // Reordering counts as a new arrival among equals.
    parent->reorderChild(parent->getChildByName("a"), 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "f", "c", "e", "a", "d"}));
    // Setting the z order on the child itself re-sorts it within its parent at once, with no call
    // on the parent.
    parent->getChildByName("d")->setLocalZOrder(-5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "f", "c", "e", "a"}));
    parent->reorderChild(parent->getChildByName("b"), 7);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "f", "c", "e", "a", "b"}));
    EXPECT_EQ(parent->getChildByName("b")->getLocalZOrder(), 7);

    // A node that is not a child is left alone.
    Node* stranger = named("x");
    parent->reorderChild(stranger, 3);
    parent->reorderChild(nullptr, 3);
    EXPECT_EQ(parent->getChildrenCount(), 6u);
}

// A move is the rule "taken out, then put back after every child of its z order or below", and a
// batch of moves leaves what the moves one by one leave: the same order, z orders and orders of
// arrival among the children. Checked on many runs of moves over a row with runs of equal z.
TEST_F(NodeTest, MovesAndBatchesOfMovesKeepTheOrderOfTheRule) {
    // A snapshot of a parent's children in their current order, with entry i of each vector
    // describing the same child.
    struct Row {
        std::vector<std::string> names;
        std::vector<int> zs;
        std::vector<unsigned> arrivals;  ///< relative: the rank of each child's order of arrival
    };
    const auto rowOf = [](const Node* parent) {
        Row row;
        std::vector<unsigned> raw;
        for (const Node* child : parent->getChildren()) {
            row.names.push_back(child->getName());
            row.zs.push_back(child->getLocalZOrder());
            raw.push_back(child->getOrderOfArrival());
        }
        for (unsigned value : raw) {
            unsigned rank = 0;
            // Counts the smaller values, so raw numbers 40, 7, 12 become ranks 2, 0, 1. The two
            // parents' children may carry different raw numbers, but their relative order has to
            // agree.
            for (unsigned other : raw) rank += other < value;
            row.arrivals.push_back(rank);
        }
        return row;
    };
    // The rule itself, on names and z orders: an arrival goes after every entry of its z order or
    // below; a move is taken out first.
    using Entries = std::vector<std::pair<std::string, int>>;
    const auto arrive = [](Entries& row, const std::string& name, int z) {
        // upper_bound finds the first entry with a greater z order. With z orders -1, 0, 0, 1 an
        // arrival at 0 goes in at index 3, behind its equals and before the 1. It relies on the
        // row being sorted, which each insertion here preserves.
        auto place = std::upper_bound(row.begin(), row.end(), z, [](int zz, const auto& entry) { return zz < entry.second; });
        row.insert(place, {name, z});
    };
    const auto move = [&arrive](Entries& row, const std::string& name, int z) {
        // The name must be in the row, as erasing the end iterator is undefined. The loop below
        // draws names only from those it has added.
        row.erase(std::find_if(row.begin(), row.end(), [&](const auto& entry) { return entry.first == name; }));
        arrive(row, name, z);
    };
    // A fixed seed makes each execution go through the same moves, so the run number in a
    // failure's trace is enough to find the case again.
    unsigned seed = 12345;
    const auto next = [&seed](unsigned bound) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of a linear congruential generator repeat after short periods, so the
        // result is taken from the bits above them. The multiplication may overflow, which is well
        // defined for unsigned values. The bound must not be zero.
        return (seed >> 16) % bound;
    };
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        // Both parents receive the same children. The first is changed move by move, the second by
        // a single batch, and the model row follows the rule alongside them.
        Node* one = Node::create();
        Node* batch = Node::create();
        Entries expected;
        const unsigned count = 1 + next(14);
        for (unsigned i = 0; i < count; ++i) {
            // Gives -1 to 2, so with up to 14 children in a row, equal z orders are common.
            const int z = static_cast<int>(next(4)) - 1;
            const std::string name = "n" + std::to_string(i);
            one->addChild(named(name), z);
            batch->addChild(named(name), z);
            arrive(expected, name, z);
        }
        std::vector<std::pair<Node*, int>> changes;
        // Between 0 and 7 moves, so the empty batch occurs as well. The same child may be drawn
        // more than once, and then its later move has to take effect after the earlier one.
        for (unsigned k = 0, moves = next(8); k < moves; ++k) {
            const std::string name = "n" + std::to_string(next(count));
            // Gives -2 to 2, one lower than any starting z order, so a child can also move in
            // front of the whole row.
            const int z = static_cast<int>(next(5)) - 2;
            one->getChildByName(name)->setLocalZOrder(z);
            // Only recorded here: the batch parent keeps its original order until reorderChildren
            // gets the list in the order of the moves.
            changes.emplace_back(batch->getChildByName(name), z);
            move(expected, name, z);
        }
        batch->reorderChildren(changes.data(), changes.size());
        Entries shown;
        for (const Node* child : one->getChildren()) shown.emplace_back(child->getName(), child->getLocalZOrder());
        // The single moves are checked against the model, and the batch against the single moves,
        // so a mismatch shows which of the two departs from the rule.
        EXPECT_EQ(shown, expected);
        const Row a = rowOf(one), b = rowOf(batch);
        EXPECT_EQ(a.names, b.names);
        EXPECT_EQ(a.zs, b.zs);
        EXPECT_EQ(a.arrivals, b.arrivals);
    }
    // A node of another parent in a batch moves as its own setLocalZOrder moves it.
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* stray = named("stray");
    other->addChild(stray, 0);
    other->addChild(named("mate"), 1);
    // stray starts at 0, before mate at 1, and passes it on going to 2. The call is made on a
    // parent that has neither of them as a child.
    const std::pair<Node*, int> change{stray, 2};
    parent->reorderChildren(&change, 1);
    EXPECT_EQ(namesOf(other), (std::vector<std::string>{"mate", "stray"}));
    EXPECT_EQ(stray->getLocalZOrder(), 2);
}

TEST_F(NodeTest, AddingIsRefusedForNullSelfOrAChildWithAParent) {
    Node* a = named("a");
    Node* b = named("b");
    a->addChild(b);
    a->addChild(nullptr);
    a->addChild(a);
    Node* other = named("other");
    // b already belongs to a. The refused call also carries tag 9, and the check further down that
    // b has no tag shows that the refusal comes before the tag is stored.
    other->addChild(b, 3, 9);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getTag(), Node::INVALID_TAG);
    // a has no parent, so it is the root of its own small tree.
    EXPECT_EQ(b->getRoot(), a);
}

TEST_F(NodeTest, ChildrenByTagAndName) {
    Node* parent = Node::create();
    Node* untagged = named("untagged");
    parent->addChild(untagged);
    Node* first = named("first");
    parent->addChild(first, 0, 1);
    Node* second = Node::create();
    // Shares tag 1 with first. A lookup or a removal by tag takes the first match in child order,
    // so second is found only once first is gone.
    parent->addChild(second, 0, 1);
    Node* byName = Node::create();
    byName->setTag(5);
    parent->addChild(byName, 2, "button");
    EXPECT_EQ(byName->getTag(), 5) << "adding by name keeps the tag";
    EXPECT_EQ(byName->getName(), "button");

    EXPECT_EQ(parent->getChildByTag(1), first);
    EXPECT_EQ(parent->getChildByTag(5), byName);
    EXPECT_EQ(parent->getChildByName("button"), byName);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    EXPECT_EQ(parent->getChildByName("nope"), nullptr);
    // No tag and no name are not keys: they find nothing and remove nothing.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    parent->removeChildByTag(Node::INVALID_TAG);
    parent->removeChildByName("");
    EXPECT_EQ(parent->getChildrenCount(), 4u);

    // Removes one child, not every child with the tag.
    parent->removeChildByTag(1);
    EXPECT_EQ(parent->getChildByTag(1), second);
    parent->removeChildByName("button");
    EXPECT_EQ(parent->getChildByName("button"), nullptr);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildren().front(), untagged);
}

TEST_F(NodeTest, RemovingWithCleanupStopsCallbacksAndActionsWithoutCleanupTheyResume) {
    Node* node = Node::create();
    Node* child = Node::create();
    node->addChild(child);
    scene()->addChild(node);
    int ticks = 0, childTicks = 0, steps = 0, updates = 0;
    // The four counters cover separate routes: a named callback on the node, one on its child, an
    // action and a per-frame update registered directly with the scheduler. Leaving the tree has
    // to pause all of them and entering it has to resume them.
    node->schedule([&](float) { ++ticks; }, "tick");
    child->schedule([&](float) { ++childTicks; }, 0, "child");
    node->runAction(CountingAction::create(100, &steps));
    node->getScheduler()->scheduleUpdate(node, 0, false, [&](float) { ++updates; });
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(childTicks, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(updates, 1);

    // The step has drained the pool, so without this reference the removal would destroy the node.
    node->retain();
    node->removeFromParentAndCleanup(false);
    EXPECT_FALSE(node->isRunning());
    EXPECT_FALSE(child->isRunning());
    // Nothing advances while the node is off the tree, but the callback and the action are still
    // registered, as the next checks show: they are paused, not deleted.
    step(0.1f, 3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(childTicks, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Entering again resumes everything. The counters go from 1 to 2, so the three steps spent off
    // the tree are not made up for.
    scene()->addChild(node);
    step();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(childTicks, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(updates, 2);

    scene()->removeChild(node);  // cleanup by default
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_FALSE(child->isScheduled("child"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Put back once more to tell deleted from paused: anything that was merely paused would start
    // counting again in the two steps below.
    scene()->addChild(node);
    step(0.1f, 2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(childTicks, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(updates, 2);
    node->release();
}

TEST_F(NodeTest, CallbacksOfANodeOffTheTreeWaitForItToEnter) {
    Node* node = Node::create();
    // No parent owns the node yet, and the steps below drain the pool, so the test has to hold it.
    node->retain();
    int ticks = 0, steps = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(CountingAction::create(100, &steps));
    step(0.1f, 2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(steps, 0);
    scene()->addChild(node);
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(steps, 1);
    node->removeFromParent();
    node->release();
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    std::vector<std::string> log;
    HookNode* root = HookNode::create("root", &log);
    HookNode* left = HookNode::create("left", &log);
    HookNode* right = HookNode::create("right", &log);
    HookNode* leaf = HookNode::create("leaf", &log);
    // right is added before left but has the higher z order, so the expected log also shows that
    // events visit children in drawing order rather than in the order of the calls.
    root->addChild(right, 1);
    root->addChild(left, 0);
    left->addChild(leaf);
    EXPECT_TRUE(log.empty()) << "nothing enters outside the running tree";
    EXPECT_FALSE(leaf->isRunning());

    scene()->addChild(root);
    EXPECT_EQ(log, (std::vector<std::string>{"root enter", "left enter", "leaf enter", "right enter"}));
    for (Node* n : {static_cast<Node*>(root), static_cast<Node*>(left), static_cast<Node*>(right),
                    static_cast<Node*>(leaf)})
        EXPECT_TRUE(n->isRunning());

    // A child added to a running node enters at once.
    HookNode* late = HookNode::create("late", &log);
    leaf->addChild(late);
    EXPECT_TRUE(late->isRunning());

    log.clear();
    // Leaving is logged from the parent down as well, and includes the child that was added later.
    root->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"root exit", "left exit", "leaf exit", "late exit", "right exit"}));
    for (Node* n : {static_cast<Node*>(root), static_cast<Node*>(left), static_cast<Node*>(late)})
        EXPECT_FALSE(n->isRunning());
}

TEST_F(NodeTest, ANodeRemovingItselfInOnExitIsSafe) {
    // The parent is the only owner, so any use after the removal would touch freed memory.
    for (bool afterBase : {true, false}) {
        SCOPED_TRACE(afterBase ? "after Node::onExit" : "before Node::onExit");
        std::vector<std::string> log;
        Node* parent = Node::create();
        scene()->addChild(parent);
        HookNode* child = HookNode::create("child", &log);
        Node* grandchild = Node::create();
        child->addChild(grandchild);
        int ticks = 0;
        grandchild->schedule([&](float) { ++ticks; }, "tick");
        auto removeSelf = [](HookNode* self) { self->removeFromParent(); };
        (afterBase ? child->afterExit : child->beforeExit) = removeSelf;
        parent->addChild(child);
        // Drains the pool, which leaves the parent's reference as the only one, and lets the
        // grandchild tick once.
        step();
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(child->getReferenceCount(), 1u);

        // The removal triggers onExit, whose hook asks for the same removal again. The log must
        // hold a single exit, and the grandchild must stop ticking even when the hook runs before
        // Node::onExit has reached it.
        parent->removeChild(child);
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_EQ(log, (std::vector<std::string>{"child enter", "child exit"}));
        step();
        EXPECT_EQ(ticks, 1) << "the grandchild left with its parent";
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, ACleanupAskedForInOnExitStillHappens) {
    HookNode* child = HookNode::create("child", nullptr);
    scene()->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    // The outer removal below asks for no cleanup, while this nested one asks for it. The stronger
    // request has to win although the removal is already under way.
    child->afterExit = [](HookNode* self) { self->removeFromParentAndCleanup(true); };
    child->retain();
    scene()->removeChild(child, false);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isScheduled("tick"));
    // A callback that had only been paused would tick again after this; the count stays at 0
    // because it was deleted.
    scene()->addChild(child);
    step();
    EXPECT_EQ(ticks, 0);
    // Cleared so that the last removal does not run the hook again.
    child->afterExit = nullptr;
    child->removeFromParent();
    child->release();
}

TEST_F(NodeTest, ANodeRemovingItselfWhenItsSubtreeLeavesIsSafe) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    HookNode* child = HookNode::create("child", nullptr);
    HookNode* sibling = HookNode::create("sibling", nullptr);
    holder->addChild(child);
    holder->addChild(sibling);
    // The two children leave in different ways: this one after the base call through its own
    // method, the sibling before the base call through the parent. Both alter the holder's child
    // list while the holder's exit is passing through it.
    child->afterExit = [](HookNode* self) { self->removeFromParent(); };
    sibling->beforeExit = [](HookNode* self) { self->getParent()->removeChild(self); };
    step();  // the scene holds the only reference to the holder, the holder the only ones to its children
    holder->removeFromParent();
    // There is no expectation to check; the test passes if leaving and this further step complete
    // without touching a destroyed node.
    step();
}

TEST_F(NodeTest, ANodeRemovingASiblingInOnExitIsSafe) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    scene()->addChild(parent);
    HookNode* first = HookNode::create("first", &log);
    HookNode* second = HookNode::create("second", &log);
    parent->addChild(first);
    parent->addChild(second);
    // first is captured as a plain pointer, which is valid when the hook runs because the parent
    // still owns it.
    second->afterExit = [first](HookNode*) { first->removeFromParent(); };
    step();  // the parent is now the only owner of both

    // The children leave from the last to the first, so second goes first and its hook removes
    // first from within the loop. first must then appear in the log once, not a second time when
    // the loop would have reached it.
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "second enter", "second exit", "first exit"}));

    // The same while the whole scene goes away.
    log.clear();
    HookNode* a = HookNode::create("a", &log);
    HookNode* b = HookNode::create("b", &log);
    scene()->addChild(a);
    scene()->addChild(b);
    a->afterExit = [b](HookNode*) { b->removeFromParent(); };
    step();
    // Here the exit passes through the children in their order, so a leaves first and removes b.
    // The log is compared before another step, which means that replaceScene makes the old scene
    // exit right away.
    Director::getInstance()->replaceScene(Scene::create());
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "b enter", "a exit", "b exit"}));
    step();
}

TEST_F(NodeTest, ANodeRemovingItselfOrASiblingInOnEnterIsSafe) {
    std::vector<std::string> log;
    HookNode* leaver = HookNode::create("leaver", &log);
    leaver->afterEnter = [](HookNode* self) { self->removeFromParent(); };
    // Needed because the step drains the pool before the node has a parent. After addChild
    // returns, the hook has already removed it again, and the release below gives up the last
    // reference.
    leaver->retain();
    step();
    scene()->addChild(leaver);
    leaver->release();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    step();

    log.clear();
    Node* parent = Node::create();
    HookNode* first = HookNode::create("first", &log);
    HookNode* second = HookNode::create("second", &log);
    parent->addChild(first);
    parent->addChild(second);
    // first enters and removes its sibling before the sibling's turn. second must then neither
    // enter nor log an exit, since it had not been running.
    first->afterEnter = [second](HookNode*) { second->removeFromParent(); };
    scene()->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"first enter"}));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // second has lost its parent but can still be read, as no step has drained the pool since it
    // was created.
    EXPECT_FALSE(second->isRunning());
    step();
    parent->removeFromParent();  // before the log goes out of scope
}

TEST_F(NodeTest, TransformsMapLocalPointsIntoTheParent) {
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 anchor;
        Size size;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
        Vec2 local;
        Vec2 expected;
    };
    // Positive rotation is clockwise, with y pointing up. For scaling about the anchor, local (0,
    // 0) lies (-50, -25) from the anchor; doubled that is (-100, -50), and the position (200, 300)
    // brings it to (100, 250). For 90 about the anchor, (100, 25) lies (50, 0) from it and turns
    // to (0, -50). When the anchor is ignored for the position it remains the pivot: it sits at
    // (50, 25) in the parent, so the doubled offset (-100, -50) ends at (-50, -25).
    const Case cases[] = {
        {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {3, 4}, {13, 24}},
        {"anchor middle", {200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {0, 0}, {150, 275}},
        {"anchor middle, top right", {200, 300}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {100, 50}, {250, 325}},
        {"scale about the anchor", {200, 300}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, false, {0, 0}, {100, 250}},
        {"uneven scale", {0, 0}, {0, 0}, {10, 10}, 3, 0.5f, 0, false, {2, 2}, {6, 1}},
        {"flip x", {50, 0}, {0, 0}, {10, 10}, -1, 1, 0, false, {10, 0}, {40, 0}},
        {"90 clockwise: x axis points down", {10, 10}, {0, 0}, {10, 10}, 1, 1, 90, false, {1, 0}, {10, 9}},
        {"90 clockwise: y axis points right", {10, 10}, {0, 0}, {10, 10}, 1, 1, 90, false, {0, 1}, {11, 10}},
        {"90 about the anchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, false, {100, 25}, {0, -50}},
        {"180", {0, 0}, {0, 0}, {10, 10}, 1, 1, 180, false, {3, 4}, {-3, -4}},
        {"-90 is anticlockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, -90, false, {1, 0}, {0, 1}},
        {"scale then rotate", {0, 0}, {0, 0}, {10, 10}, 2, 2, 90, false, {1, 0}, {0, -2}},
        {"ignore anchor puts the origin at the position", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {0, 0},
         {10, 20}},
        {"ignore anchor still scales about the anchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, true, {0, 0},
         {-50, -25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(node->getNodeToParentTransform().apply(c.local), c.expected, "to parent");
        // The same pair of points is used backwards to check the inverse. This needs a scale other
        // than zero on both axes, which each case has.
        expectNear(node->getParentToNodeTransform().apply(c.expected), c.local, "back");
    }
}

// Shear leans the scaled node before it turns; the 3D transform agrees with the 2D one.
TEST_F(NodeTest, SkewLeansTheNodeBeforeItsRotation) {
    struct Case {
        const char* what;
        float skewX, skewY, scale, rotation;
        Vec2 local;
        Vec2 expected;
    };
    // The order is scale, skew, rotation. In the scaled case (1, 0) becomes (2, 0), and a skew of
    // 45 adds 2 * tan 45 = 2 to y, giving (2, 2); skewing first would give the same point only
    // because the scale is even. In the turned case (1, 0) leans to (1, 1), and a clockwise
    // quarter turn takes (x, y) to (y, -x), hence (1, -1). In the tile case y is 128 * tan(-26.5),
    // about -63.818.
    const Case cases[] = {
        {"skew y 45: x lifts y", 0, 45, 1, 0, {2, 0}, {2, 2}},
        {"skew y 45: y alone stays", 0, 45, 1, 0, {0, 3}, {0, 3}},
        {"skew x 45: y pushes x", 45, 0, 1, 0, {0, 2}, {2, 2}},
        {"skew y -26.5 on a tile's half width", 0, -26.5f, 1, 0, {128, 0}, {128, -63.8184f}},
        {"scaled first, then leaned", 0, 45, 2, 0, {1, 0}, {2, 2}},
        {"leaned, then turned 90 clockwise", 0, 45, 1, 90, {1, 0}, {1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setSkewX(c.skewX);
        node->setSkewY(c.skewY);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        expectNear(node->getNodeToParentTransform().apply(c.local), c.expected, "to parent");
        expectNear(node->getParentToNodeTransform().apply(c.expected), c.local, "back");
        // The point lies in the plane z = 0, where the 3D matrix has to give the same x and y as
        // the 2D one.
        const Vec3 deep = node->getNodeToParentTransform3D().apply(Vec3(c.local.x, c.local.y, 0));
        expectNear(Vec2(static_cast<float>(deep.x), static_cast<float>(deep.y)), c.expected, "3D");
    }
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchorForPosition) {
    Layer* layer = Layer::create();
    LayerColor* colored = LayerColor::create(Color4B(10, 20, 30, 128), 200, 100);
    EXPECT_TRUE(scene()->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), Size(640, 852));
    EXPECT_EQ(scene()->getContentSize(), Size(640, 852));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(colored->getContentSize(), Size(200, 100));
    EXPECT_EQ(colored->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(colored->getOpacity(), 128);

    scene()->addChild(layer);
    layer->addChild(colored);
    layer->setPosition(15, 25);
    colored->setPosition(5, 5);
    // The anchor is in the middle, yet the box starts at the position itself because the layer
    // ignores its anchor when placed.
    EXPECT_EQ(layer->getBoundingBox(), Rect(15, 25, 640, 852));
    // The two positions add up: (15 + 5, 25 + 5).
    expectNear(colored->convertToWorldSpace({0, 0}), {20, 30}, "origin of the coloured layer");
    expectNear(scene()->convertToWorldSpace({7, 8}), {7, 8}, "the scene is the world");

    // The contrast: the same size and anchor on a node that does respect its anchor put the box
    // half a size to the left and below, at (-320, -426).
    Node* plain = Node::create();
    plain->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    plain->setContentSize(Size(640, 852));
    EXPECT_EQ(plain->getBoundingBox(), Rect(-320, -426, 640, 852));
}

TEST_F(NodeTest, BoundingBoxOfRotatedAndScaledNodes) {
    struct Case {
        const char* what;
        float scale, rotation;
        Rect expected;
    };
    // Half the side of the box around a 100 x 50 node turned by 45 degrees. A corner is 50 and 25
    // from the centre along the node's axes, and both project with cos 45: 75 * 0.7071, about
    // 53.03. The box is square because both directions get the same sum.
    const float half = 75 * std::sqrt(2.0f) / 2;  // (100 + 50) / 2 * cos 45
    // The expected boxes are relative to the node's position, which is added in the checks. A
    // quarter turn swaps width and height, while a half turn only exchanges corners and leaves the
    // box as it was.
    const Case cases[] = {
        {"plain", 1, 0, Rect(-50, -25, 100, 50)},
        {"scaled", 2, 0, Rect(-100, -50, 200, 100)},
        {"rotated 90", 1, 90, Rect(-25, -50, 50, 100)},
        {"scaled and rotated 90", 2, 90, Rect(-50, -100, 100, 200)},
        {"rotated 45", 1, 45, Rect(-half, -half, 2 * half, 2 * half)},
        {"rotated 180", 1, 180, Rect(-50, -25, 100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        node->setContentSize(Size(100, 50));
        node->setPosition(300, 200);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x + 300, 1e-3f);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y + 200, 1e-3f);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTest, SpaceConversionsThroughThreeLevels) {
    Node* a = Node::create();
    a->setPosition(100, 50);
    a->setScale(2);
    Node* b = Node::create();
    b->setContentSize(Size(40, 20));
    b->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    b->setPosition(10, 10);
    b->setRotation(90);
    Node* c = Node::create();
    c->setContentSize(Size(8, 8));
    c->setPosition(5, 5);
    c->setScale(0.5f);
    c->setRotation(-30);
    scene()->addChild(a);
    a->addChild(b);
    b->addChild(c);

    // b's origin is (-20, -10) from its anchor; turned clockwise that is (-10, 20); in a: (0, 30);
    // a doubles and moves it: (100, 110).
    expectNear(b->convertToWorldSpace({0, 0}), {100, 110}, "b's origin");
    // The AR variants measure from the anchor, which sits at b's position (10, 10) in a. Doubled
    // and moved by a, that is (120, 70). The rotation has no effect on it, as the anchor is the
    // pivot.
    expectNear(b->convertToWorldSpaceAR({0, 0}), {120, 70}, "b's anchor");
    // The same world point in b's plain coordinates is the anchor's place within its 40 x 20 size,
    // hence (20, 10), and relative to the anchor it is (0, 0).
    expectNear(b->convertToNodeSpace({120, 70}), {20, 10}, "world to b");
    expectNear(b->convertToNodeSpaceAR({120, 70}), {0, 0}, "world to b's anchor");

    // The world transform is the chain of the parent transforms.
    for (const Vec2& local : {Vec2(0, 0), Vec2(8, 0), Vec2(3, 7)}) {
        // Read from the inside out: c into b, b into a, a into the scene. The scene adds nothing,
        // since its own space coincides with the world.
        Vec2 manual = a->getNodeToParentTransform().apply(
            b->getNodeToParentTransform().apply(c->getNodeToParentTransform().apply(local)));
        expectNear(c->convertToWorldSpace(local), manual, "chained");
    }
    for (const Vec2& world : {Vec2(0, 0), Vec2(123.5f, -40), Vec2(640, 852)}) {
        expectNear(c->convertToWorldSpace(c->convertToNodeSpace(world)), world, "round trip from the world");
        // Here the value is taken as a point local to a. It goes to the world, into c, back to the
        // world and into a again, so two different inverses have to cancel out.
        expectNear(a->convertToNodeSpace(c->convertToWorldSpace(c->convertToNodeSpace(a->convertToWorldSpace(world)))),
                   world, "round trip through two nodes");
    }

    Touch touch;
    // The touch is placed on b's anchor, so its result has to match the conversion of the same
    // world point above.
    touch.setTouchInfo(1, {120, 70}, true);
    expectNear(b->convertTouchToNodeSpace(&touch), {20, 10}, "touch");
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
    int destroyed = 0;
    auto* first = new EndProbe(&destroyed);
    auto* second = new EndProbe(&destroyed);
    Node* node = Node::create();
    node->retain();
    node->setUserObject(first);
    first->release();
    // Sets the object that is already held, while the node has the only reference. Releasing the
    // old value before retaining the new one would destroy it here, so the count of 1 checks that
    // case.
    node->setUserObject(first);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(node->getUserObject(), first);
    node->setUserObject(second);
    second->release();
    // Replacing the object lets go of the first one immediately, without waiting for a step.
    EXPECT_EQ(destroyed, 1);
    // The pool still holds the node, so it and its second object go with the step that follows.
    node->release();
    step();
    EXPECT_EQ(destroyed, 2);

    Node* cleared = Node::create();
    auto* third = new EndProbe(&destroyed);
    cleared->setUserObject(third);
    third->release();
    // Null clears the slot, and the probe is destroyed before any step runs.
    cleared->setUserObject(nullptr);
    EXPECT_EQ(destroyed, 3);
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoCallbacksOrListeners) {
    Node* node = Node::create();
    node->schedule([](float) {}, 1, "later");
    node->scheduleUpdate();
    auto* listener = EventListenerTouchOneByOne::create();
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // Fetched while the node exists, because the counts are read again after it has been
    // destroyed.
    Scheduler* scheduler = node->getScheduler();
    // One timer although two things were scheduled: the per-frame update is not part of this
    // count.
    EXPECT_EQ(scheduler->timerCount(), 1u);
    // Taken after the listener was added, so the node's destruction has to lower it by exactly
    // one.
    size_t listeners = Director::getInstance()->getEventDispatcher()->listenerCount();
    step();  // the pool held the only reference
    EXPECT_EQ(scheduler->timerCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(), listeners - 1);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    // Cascading is still off at this point, and the child's own opacity is not altered by the
    // parent's value.
    child->setOpacity(255);
    EXPECT_EQ(child->getOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    // The displayed values are protected; a late child picks up the cascade too.
    class Peek : public Node {
    public:
        static Peek* create() {
            auto* node = new Peek();
            return autoreleasedOrNull(node, node->init());
        }
        uint8_t shownOpacity() const { return getDisplayedOpacity(); }
        Color3B shownColor() const { return getDisplayedColor(); }
    };
    Peek* peek = Peek::create();
    parent->addChild(peek);
    peek->setOpacity(128);
    // The opacities multiply on a scale of 255: 128 * 128 / 255 is about 64.25, shown as 64. The
    // parent's values were set before this child arrived, so adding it has to apply them.
    EXPECT_EQ(peek->shownOpacity(), 64);
    EXPECT_EQ(peek->shownColor(), Color3B(255, 0, 128));
    // The cascade changes what is displayed, not the value the node was given.
    EXPECT_EQ(peek->getOpacity(), 128);
}

TEST_F(NodeTest, SpritesShowFramesAndTexturesByName) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    frames->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(10, 20, 30, 40)), "icon.png");
    frames->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 8, 8)), "dot.png");
    textures->addImage("bg.jpg", Size(640, 960));

    Sprite* icon = Sprite::createWithSpriteFrameName("icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getDisplayName(), "icon.png");
    EXPECT_EQ(icon->getContentSize(), Size(30, 40));
    EXPECT_EQ(icon->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // A new frame also brings its size, so the sprite shrinks from 30 x 40 to 8 x 8.
    EXPECT_TRUE(icon->setSpriteFrame("dot.png"));
    EXPECT_EQ(icon->getDisplayName(), "dot.png");
    EXPECT_EQ(icon->getContentSize(), Size(8, 8));
    // An unknown name is reported by the result and leaves the current frame in place.
    EXPECT_FALSE(icon->setSpriteFrame("missing.png"));
    EXPECT_EQ(icon->getDisplayName(), "dot.png");

    Sprite* bg = Sprite::create("bg.jpg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getDisplayName(), "bg.jpg");
    EXPECT_EQ(bg->getContentSize(), Size(640, 960));
    EXPECT_EQ(Sprite::create("unknown.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // A sprite without a picture is valid and has an empty name, unlike the requests above for
    // pictures that are not known, which yield null.
    EXPECT_EQ(Sprite::create()->getDisplayName(), "");

    // A sprite keeps its frame when the cache forgets it.
    SpriteFrame* dot = frames->getSpriteFrameByName("dot.png");
    frames->removeSpriteFrames();
    EXPECT_EQ(frames->count(), 0u);
    EXPECT_EQ(icon->getSpriteFrame(), dot);
    EXPECT_EQ(dot->getRect(), Rect(0, 0, 8, 8));
    textures->removeAllTextures();
    EXPECT_FALSE(textures->hasImage("bg.jpg"));
    // An image that is not known has size zero rather than causing an error.
    EXPECT_EQ(textures->imageSize("bg.jpg"), Size::ZERO);
}

TEST_F(NodeTest, TheFrameCacheReleasesItsFrames) {
    SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(0, 0, 1, 1));
    frame->retain();
    {
        // A local cache instead of the shared instance, so that its destructor runs at the end of
        // this block and its effect on the reference count can be seen.
        SpriteFrameCache cache;
        cache.addSpriteFrame(frame, "a");
        // Repeating a name with the same frame must not add a reference; only the second name
        // below does.
        cache.addSpriteFrame(frame, "a");  // the same frame again under its name
        cache.addSpriteFrame(frame, "b");
        EXPECT_EQ(frame->getReferenceCount(), 4u);  // pool, test, two names
        cache.removeSpriteFrameByName("b");
        // Removing an unknown name changes nothing, so the count falls by one in total, for b.
        cache.removeSpriteFrameByName("never");
        EXPECT_EQ(frame->getReferenceCount(), 3u);
    }
    // The destructor has given back the reference held under a, which leaves the pool's and the
    // test's.
    EXPECT_EQ(frame->getReferenceCount(), 2u) << "a cache going away (at exit) lets go of its frames";
    frame->release();
}
