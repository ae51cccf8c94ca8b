/*
 * Sends touches through the view to a control button and checks which events its actions hear and
 * in what order. The fixture puts the button in a holder under the scene and registers an action
 * that appends a short name for each event to a shared log. drag() and tap() empty the log, play
 * one touch and return what was heard, so tests compare whole sequences. The later tests check
 * titles, labels, backgrounds and sizes, which the button lays out again when its state or content
 * changes.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using Ev = Control::EventType;
using State = Control::State;

// The events are bits of a mask. A new event has to be added here and in nameOf, or the log will
// miss it or show "?".
const Ev kAllEvents = Ev::TOUCH_DOWN | Ev::DRAG_INSIDE | Ev::DRAG_OUTSIDE | Ev::DRAG_ENTER |
                         Ev::DRAG_EXIT | Ev::TOUCH_UP_INSIDE | Ev::TOUCH_UP_OUTSIDE |
                         Ev::TOUCH_CANCEL | Ev::VALUE_CHANGED;

// Expects a single bit. A mask of several matches no case and gives "?", so the log also shows
// that actions are called with one event at a time.
std::string nameOf(Ev event) {
    switch (event) {
        case Ev::TOUCH_DOWN: return "down";
        case Ev::DRAG_INSIDE: return "drag-inside";
        case Ev::DRAG_OUTSIDE: return "drag-outside";
        case Ev::DRAG_ENTER: return "drag-enter";
        case Ev::DRAG_EXIT: return "drag-exit";
        case Ev::TOUCH_UP_INSIDE: return "up-inside";
        case Ev::TOUCH_UP_OUTSIDE: return "up-outside";
        case Ev::TOUCH_CANCEL: return "cancel";
        case Ev::VALUE_CHANGED: return "value";
    }
    return "?";
}

using Log = std::vector<std::string>;

// A 100 x 40 button centred at (200, 300) in a holder node in the scene: its box is
// x 150..250, y 280..320. Zoom is off so that the box stays put during a touch.
class ControlButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = Node::create();
        scene()->addChild(holder);
        button = ControlButton::create("OK", "", 20);
        button->setPreferredSize(Size(100, 40));
        button->setPosition(200, 300);
        button->setZoomOnTouchDown(false);
        holder->addChild(button);
        record(button, "");
    }

    // Logs each event of the target under a prefix that tells several buttons apart. The action
    // captures this fixture and checks that the sender is the button itself.
    void record(ControlButton* target, const std::string& prefix) {
        target->addTargetWithActionForControlEvents(
            nullptr,
            [this, prefix, target](Ref* sender, Ev event) {
                EXPECT_EQ(sender, target);
                log.push_back(prefix + nameOf(event));
            },
            kAllEvents);
    }

    // The first point begins the touch, the last ends it and those between are moves, so two
    // points send no move at all. There must be at least one point. Writing i + 1 < size avoids
    // size - 1, which would wrap round for an unsigned zero.
    Log drag(const std::vector<Vec2>& points) {
        log.clear();
        view()->touchBegan(1, points.front());
        for (size_t i = 1; i + 1 < points.size(); ++i) view()->touchMoved(1, points[i]);
        view()->touchEnded(1, points.back());
        return log;
    }
    Log tap(const Vec2& point = kInside) { return drag({point, point}); }

    static constexpr Vec2 kInside{200, 300};
    // The upper right corner of the box: 200 + 50 and 300 + 20.
    static constexpr Vec2 kEdge{250, 320};
    static constexpr Vec2 kOutside{400, 300};

    Node* holder = nullptr;
    ControlButton* button = nullptr;
    Log log;
};

}  // namespace

TEST_F(ControlButtonTest, TapInsideFiresTouchUpInsideOnce) {
    EXPECT_EQ(tap(), (Log{"down", "up-inside"}));
    EXPECT_EQ(tap(kEdge), (Log{"down", "up-inside"}));  // edges count as inside
    // A touch that begins outside is not the button's, so not even an outside event is sent.
    EXPECT_EQ(tap(kOutside), Log{});
    EXPECT_FALSE(button->isHighlighted());
}

// A move that crosses the border sends only the enter or exit event; drag-inside and drag-outside
// are for moves that stay on one side. So the move to kOutside logs "drag-exit", and only the next
// one, to (410, 300), logs "drag-outside".
TEST_F(ControlButtonTest, DraggingFollowsTheHighlight) {
    log.clear();
    view()->touchBegan(1, kInside);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), State::HIGHLIGHTED);
    view()->touchMoved(1, {210, 305});
    view()->touchMoved(1, kOutside);
    EXPECT_FALSE(button->isHighlighted());
    view()->touchMoved(1, {410, 300});
    view()->touchMoved(1, kInside);
    EXPECT_TRUE(button->isHighlighted());
    view()->touchMoved(1, kOutside);
    view()->touchEnded(1, kOutside);
    EXPECT_EQ(log, (Log{"down", "drag-inside", "drag-exit", "drag-outside", "drag-enter", "drag-exit", "up-outside"}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FALSE(button->isPushed());

    // Back inside before the release: up-inside.
    EXPECT_EQ(drag({kInside, kOutside, kInside, kInside}), (Log{"down", "drag-exit", "drag-enter", "up-inside"}));
    // Released outside without a move in between.
    EXPECT_EQ(drag({kInside, kOutside}), (Log{"down", "up-outside"}));

    log.clear();
    view()->touchBegan(1, kInside);
    // A cancelled touch sends its own event and neither of the up events, even though the point is
    // inside.
    view()->touchCancelled(1, kInside);
    EXPECT_EQ(log, (Log{"down", "cancel"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsDoNothingAndLetTheTouchThrough) {
    // A listener on a node drawn below the button.
    Node* below = Node::create();
    // The z order of -1 puts this node under the holder, so its listener is asked after the button
    // and hears a touch only if the button lets it through.
    scene()->addChild(below, -1);
    Log belowLog;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        belowLog.push_back("began");
        return true;
    };
    scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);

    // Pairs a label for failure messages with a switch, so one loop can test each condition both
    // on and off.
    struct Case {
        const char* what;
        std::function<void(bool)> set;  // true puts the condition on, false takes it off
    };
    const Case cases[] = {
        {"disabled", [this](bool on) { button->setEnabled(!on); }},
        {"hidden", [this](bool on) { button->setVisible(!on); }},
        {"ancestor hidden", [this](bool on) { holder->setVisible(!on); }},
        {"touch off", [this](bool on) { button->setTouchEnabled(!on); }},
    };
    for (const Case& c : cases) {
        c.set(true);
        belowLog.clear();
        EXPECT_EQ(tap(), Log{}) << c.what;
        EXPECT_EQ(belowLog, Log{"began"}) << c.what;
        // Taking the condition off shows that the button recovers, and keeps one case from
        // spoiling the next.
        c.set(false);
        belowLog.clear();
        EXPECT_EQ(tap(), (Log{"down", "up-inside"})) << c.what;
        EXPECT_EQ(belowLog, Log{}) << c.what << ": the button swallows";
    }

    // Swallowing off: both hear the touch.
    button->setSwallowTouches(false);
    belowLog.clear();
    EXPECT_EQ(tap(), (Log{"down", "up-inside"}));
    EXPECT_EQ(belowLog, Log{"began"});
}

// Once the button is hidden or disabled, the rest of the touch is silent: no drag, no up and no
// cancel event follow the "down".
TEST_F(ControlButtonTest, ButtonHiddenOrDisabledDuringATouchSendsNothingMore) {
    const std::function<void(bool)> changes[] = {
        [this](bool on) { holder->setVisible(!on); },
        [this](bool on) { button->setEnabled(!on); },
    };
    for (const auto& change : changes) {
        log.clear();
        view()->touchBegan(1, kInside);
        change(true);
        view()->touchMoved(1, kInside);
        view()->touchEnded(1, kInside);
        // The condition comes off only after the touch has ended, so the next touch meets a
        // working button.
        change(false);
        EXPECT_EQ(log, Log{"down"});
        EXPECT_FALSE(button->isHighlighted());
        // Without a move in between the end alone is silent too.
        log.clear();
        view()->touchBegan(1, kInside);
        change(true);
        view()->touchEnded(1, kInside);
        change(false);
        EXPECT_EQ(log, Log{"down"});
    }
}

TEST_F(ControlButtonTest, ListensOnlyWhileInTheRunningTree) {
    ControlButton* loose = ControlButton::create("B", "", 20);
    loose->setPreferredSize(Size(50, 50));
    loose->setPosition(50, 50);
    record(loose, "loose ");
    // The listener exists only between entering and leaving the running tree; until then a tap on
    // the button's place finds nothing.
    EXPECT_EQ(loose->getTouchListener(), nullptr);
    EXPECT_EQ(tap({50, 50}), Log{});
    scene()->addChild(loose);
    ASSERT_NE(loose->getTouchListener(), nullptr);
    EXPECT_EQ(tap({50, 50}), (Log{"loose down", "loose up-inside"}));
    loose->removeFromParent();
    EXPECT_EQ(loose->getTouchListener(), nullptr);
    EXPECT_EQ(tap({50, 50}), Log{});

    // The touch priority is kept for callers; drawing order still decides.
    button->setTouchPriority(-1);
    EXPECT_EQ(button->getTouchPriority(), -1);
    // Setting the priority must not turn this into a fixed-priority listener: its own priority
    // stays 0 and it stays tied to the button's node.
    EXPECT_EQ(button->getTouchListener()->getFixedPriority(), 0);
    EXPECT_EQ(button->getTouchListener()->getAssociatedNode(), button);
}

TEST_F(ControlButtonTest, TopmostOfTwoOverlappingButtonsTakesTheTouch) {
    ControlButton* top = ControlButton::create("Top", "", 20);
    top->setPreferredSize(Size(100, 40));
    // Covers x 170..270, while the first button covers 150..250. The tap at 200 hits both and goes
    // to the one added later, drawn on top; the tap at 160 hits only the lower one.
    top->setPosition(220, 300);
    top->setZoomOnTouchDown(false);
    record(top, "top ");
    holder->addChild(top);
    EXPECT_EQ(tap(), (Log{"top down", "top up-inside"}));
    EXPECT_EQ(tap({160, 300}), (Log{"down", "up-inside"}));  // only the lower one is there
}

// Actions are removed by target and event bits. The action is registered for two bits, so one tap
// counts 2; with the down bit gone, the next tap adds only 1.
TEST_F(ControlButtonTest, ActionsCanBeRemovedAndMayRemoveTheButton) {
    int ups = 0;
    Ref* target = holder;
    button->addTargetWithActionForControlEvents(
        target, [&](Ref*, Ev) { ++ups; }, Ev::TOUCH_UP_INSIDE | Ev::TOUCH_DOWN);
    tap();
    EXPECT_EQ(ups, 2);
    button->removeTargetWithActionForControlEvents(target, Ev::TOUCH_DOWN);
    tap();
    EXPECT_EQ(ups, 3);
    button->removeTargetWithActionForControlEvents(target, Ev::TOUCH_UP_INSIDE);
    tap();
    EXPECT_EQ(ups, 3);

    // An action that takes the button (and its last reference) away.
    button->addTargetWithActionForControlEvents(
        nullptr, [this](Ref*, Ev) { holder->removeAllChildren(); }, Ev::TOUCH_UP_INSIDE);
    // The action removes the button while it is still sending events, so the button has to last
    // until the sending is done.
    EXPECT_EQ(tap(), (Log{"down", "up-inside"}));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    step();
    EXPECT_EQ(tap(), Log{});

    // sendActionsForControlEvents runs the actions of each bit in order.
    ControlButton* other = ControlButton::create();
    record(other, "");
    log.clear();
    // A mask carries no order, so the bits decide it: "down" comes before "value", although
    // VALUE_CHANGED is written first.
    other->sendActionsForControlEvents(Ev::VALUE_CHANGED | Ev::TOUCH_DOWN);
    EXPECT_EQ(log, (Log{"down", "value"}));
}

// A state without a title or color of its own shows the normal one. The fallback is looked up when
// needed rather than copied, so later changes to the normal title reach those states too.
TEST_F(ControlButtonTest, TitlesAndColoursPerStateFallBackToNormal) {
    EXPECT_EQ(button->getTitleForState(State::NORMAL), "OK");
    EXPECT_EQ(button->getTitleForState(State::HIGHLIGHTED), "OK");
    EXPECT_EQ(button->getTitleColorForState(State::DISABLED), Color3B::WHITE);
    button->setTitleForState("Press", State::HIGHLIGHTED);
    button->setTitleColorForState(Color3B::RED, State::HIGHLIGHTED);
    button->setTitleColorForState(Color3B::GRAY, State::NORMAL);

    Label* label = button->getTitleLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getColor(), Color3B::GRAY);
    view()->touchBegan(1, kInside);
    // The touch moves the button to the highlighted state, and the title and color follow without
    // any further call.
    EXPECT_EQ(button->getCurrentTitle(), "Press");
    EXPECT_EQ(label->getString(), "Press");
    EXPECT_EQ(label->getColor(), Color3B::RED);
    view()->touchEnded(1, kInside);
    EXPECT_EQ(label->getString(), "OK");

    button->setEnabled(false);
    EXPECT_EQ(button->getState(), State::DISABLED);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getColor(), Color3B::GRAY);
    button->setTitleForState("No", State::DISABLED);
    // Setting the title of the state now shown updates the label at once.
    EXPECT_EQ(label->getString(), "No");
    button->setEnabled(true);
    button->setSelected(true);
    EXPECT_EQ(button->getState(), State::SELECTED);
    EXPECT_EQ(label->getString(), "OK");
    // A normal title set later reaches the states without their own.
    button->setTitleForState("Go", State::NORMAL);
    EXPECT_EQ(button->getTitleForState(State::SELECTED), "Go");
    // The disabled state has its own title by now, so the new normal title does not replace it.
    EXPECT_EQ(button->getTitleForState(State::DISABLED), "No");
}

TEST_F(ControlButtonTest, TitleLabelsPerStateAndTheirFonts) {
    Label* normal = button->getTitleLabelForState(State::NORMAL);
    ASSERT_NE(normal, nullptr);
    // Without a label of its own a state answers the very same label object as the normal state,
    // not a copy.
    EXPECT_EQ(button->getTitleLabelForState(State::DISABLED), normal);
    EXPECT_EQ(button->getTitleTTFSizeForState(State::NORMAL), 20);

    // Taking the label and setting it back (as title fitting does) keeps it.
    normal->setSystemFontSize(12);
    // The label passed in is the one already in place, so replacing it must not first remove and
    // lose it.
    button->setTitleLabelForState(normal, State::NORMAL);
    EXPECT_EQ(button->getTitleLabelForState(State::NORMAL), normal);
    EXPECT_EQ(normal->getParent(), button);
    // The size is read from the label, so a change made on the label directly shows here too.
    EXPECT_EQ(button->getTitleTTFSizeForState(State::HIGHLIGHTED), 12);

    // A state's own label is shown only in that state.
    Label* pressed = Label::createWithBMFont("", "Arial_Bold.fnt");
    button->setTitleLabelForState(pressed, State::HIGHLIGHTED);
    EXPECT_EQ(pressed->getParent(), button);
    // The button adopts the label at once as a child but keeps it hidden until its state is shown.
    EXPECT_FALSE(pressed->isVisible());
    button->setHighlighted(true);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // The label was created with an empty string; the button fills in the title that the state
    // falls back to.
    EXPECT_EQ(pressed->getString(), "OK");
    EXPECT_EQ(button->getTitleBMFontForState(State::HIGHLIGHTED), "Arial_Bold.fnt");
    EXPECT_EQ(button->getTitleTTFForState(State::HIGHLIGHTED), "");
    button->setHighlighted(false);
    EXPECT_TRUE(normal->isVisible());

    // Null drops a state's own label; the normal state keeps its label.
    button->setTitleLabelForState(nullptr, State::HIGHLIGHTED);
    EXPECT_EQ(pressed->getParent(), nullptr);
    EXPECT_EQ(button->getTitleLabelForState(State::HIGHLIGHTED), normal);
    // The normal label is the fallback for the other states, so null is ignored here instead of
    // leaving them without one.
    button->setTitleLabelForState(nullptr, State::NORMAL);
    EXPECT_EQ(button->getTitleLabelForState(State::NORMAL), normal);

    // Fonts go to the label a state shows.
    button->setTitleTTFForState("Helvetica", State::DISABLED);
    button->setTitleTTFSizeForState(30, State::DISABLED);
    // The disabled state has no label of its own, so its font settings land on the shared normal
    // label, and the normal state then reports size 30 as well.
    EXPECT_EQ(normal->getSystemFontName(), "Helvetica");
    EXPECT_EQ(button->getTitleTTFSizeForState(State::NORMAL), 30);
}

TEST_F(ControlButtonTest, PreferredSizeAndAdjustingBackground) {
    SpriteFrame* frame = SpriteFrame::create("atlas.png", Rect(0, 0, 30, 20));
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrame(frame);
    button->setBackgroundSpriteForState(background, State::NORMAL);
    // Backgrounds fall back to the normal state just as titles do.
    EXPECT_EQ(button->getBackgroundSpriteForState(State::HIGHLIGHTED), background);

    // A preferred size is used exactly, also for a short title.
    EXPECT_EQ(button->getPreferredSize(), Size(100, 40));
    EXPECT_FALSE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(background->getPreferredSize(), Size(100, 40));
    // Half of 100 x 40: background and title are both centred in the button.
    EXPECT_EQ(background->getPosition(), Vec2(50, 20));
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(50, 20));
    // A title wider than the preferred size widens the button, not the background.
    button->setTitleForState("A much longer title", State::NORMAL);  // 19 x 10 = 190 wide
    // Each side of the button is the larger of title and background: 190 against 100 in width, and
    // 40 stays the height.
    EXPECT_EQ(button->getContentSize(), Size(190, 40));
    EXPECT_EQ(background->getPreferredSize(), Size(100, 40));

    // Without a preferred size the background wraps the title with the margins...
    button->setPreferredSize(Size::ZERO);
    // Clearing the preferred size turns adjusting back on by itself.
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
    button->setTitleForState("OK", State::NORMAL);  // 20 x 24
    EXPECT_EQ(background->getPreferredSize(), Size(20 + 2 * 24, 24 + 2 * 12));
    EXPECT_EQ(button->getContentSize(), Size(68, 48));
    // ...and is never smaller than its picture.
    button->setMargins(0, 0);
    // Each side is taken by itself: the title is 20 x 24 and the picture 30 x 20, so the width
    // comes from the picture and the height from the title.
    EXPECT_EQ(background->getPreferredSize(), Size(30, 24));

    // Neither adjusting nor a preferred size: the background keeps the size it has.
    button->setAdjustBackgroundImage(false);
    EXPECT_EQ(background->getPreferredSize(), Size(30, 24));
    button->setTitleForState("A much longer title", State::NORMAL);
    EXPECT_EQ(background->getPreferredSize(), Size(30, 24));
    // The long title widens only the button; the height of 24 is the same for title and
    // background.
    EXPECT_EQ(button->getContentSize(), Size(190, 24));

    // A highlighted background of its own.
    Scale9Sprite* pressed = Scale9Sprite::createWithSpriteFrame(frame);
    button->setBackgroundSpriteForState(pressed, State::HIGHLIGHTED);
    EXPECT_FALSE(pressed->isVisible());
    button->setHighlighted(true);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(background->isVisible());
    // The background in use is the highlighted state's own, no longer the normal one.
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
}

// Held, the button lays out once when the last hold ends, and ends as if each change had been
// laid out at once: a size set while a layout waits stays, a later change lays out again.
TEST_F(ControlButtonTest, AHeldLayoutIsDoneOnceAtTheLastRelease) {
    // Holds are counted: after two of them the first release still changes nothing.
    button->holdLayout();
    button->holdLayout();
    button->setTitleForState("A much longer title", State::NORMAL);  // 190 wide
    // While held, the new title is stored, but neither the size nor the label's text follows yet.
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");
    button->releaseLayout();
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    button->releaseLayout();
    EXPECT_EQ(button->getContentSize(), Size(190, 40));
    EXPECT_EQ(button->getTitleLabel()->getString(), "A much longer title");
    // Centred in the new width: 190 / 2 = 95.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(95, 20));

    button->holdLayout();
    button->setTitleForState("OK", State::NORMAL);
    button->setContentSize(Size(300, 50));
    // The label shows the new title before the release, so setting a size first carries out the
    // waiting layout and then applies 300 x 50. The release finds nothing left to do and the size
    // stays.
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");
    button->releaseLayout();
    EXPECT_EQ(button->getContentSize(), Size(300, 50));
    button->holdLayout();
    button->setEnabled(false);
    button->releaseLayout();
    // Disabling counts as a change that needs a layout, so this release replaces the size set by
    // hand with the one worked out from title and preferred size.
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    // A release without a hold changes nothing.
    button->releaseLayout();
    // Had the extra release upset the count of holds, this title might not be laid out at once.
    button->setTitleForState("A much longer title", State::NORMAL);
    EXPECT_EQ(button->getContentSize(), Size(190, 40));
}

// The zoom multiplies the scale the button already has, 0.5 here, instead of replacing it, and the
// release brings back that scale rather than 1.
TEST_F(ControlButtonTest, ZoomOnTouchDownScalesWhileHighlighted) {
    button->setScale(0.5f);
    button->setZoomOnTouchDown(true);
    // The touch point is the button's centre, so it stays inside the box at half the size.
    view()->touchBegan(1, kInside);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f * ControlButton::kZoomScaleRatio);
    view()->touchEnded(1, kInside);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.5f);
}
