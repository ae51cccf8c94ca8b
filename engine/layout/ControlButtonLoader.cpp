/*
 * Turns the JSON properties of a layout's button into calls on a ControlButton. createNode makes
 * the bare button, setProperties runs the base class pass inside a layout hold and then binds the
 * event handler, and onHandleProperty applies one property by name, passing names it does not know
 * to NodeLoader. The helpers translate state and event names and spread one value over several
 * button states. A value of the wrong shape is reported through the reader and the remaining
 * properties can still be set. The class adds no fields, so what passes between the steps lives in
 * the button and the JSON.
 */
#include "layout/ControlButtonLoader.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "layout/LayoutNames.h"
#include "layout/LayoutReader.h"
#include "layout/SpriteLoader.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Scale9Sprite.h"

namespace engine {

namespace {

using State = Control::State;
using EventType = Control::EventType;

// Compares the whole name exactly, case included. On an unknown name `out` keeps its old value, so
// callers must look at the result first.
bool stateNamed(const std::string& name, State& out) {
    static const std::pair<const char*, State> kNames[] = {
        {"normal", State::NORMAL},
        {"highlighted", State::HIGHLIGHTED},
        {"disabled", State::DISABLED},
        {"selected", State::SELECTED},
    };
    for (const auto& [text, state] : kNames)
        if (name == text) {
            out = state;
            return true;
        }
    return false;
}

// Same contract as stateNamed: `out` is written only on a match. The names here are the ones
// "controlEvents" accepts.
bool eventNamed(const std::string& name, EventType& out) {
    static const std::pair<const char*, EventType> kNames[] = {
        {"touchDown", EventType::TOUCH_DOWN},
        {"dragInside", EventType::DRAG_INSIDE},
        {"dragOutside", EventType::DRAG_OUTSIDE},
        {"dragEnter", EventType::DRAG_ENTER},
        {"dragExit", EventType::DRAG_EXIT},
        {"touchUpInside", EventType::TOUCH_UP_INSIDE},
        {"touchUpOutside", EventType::TOUCH_UP_OUTSIDE},
        {"touchCancel", EventType::TOUCH_CANCEL},
        {"valueChanged", EventType::VALUE_CHANGED},
    };
    for (const auto& [text, event] : kNames)
        if (name == text) {
            out = event;
            return true;
        }
    return false;
}

// The events of "controlEvents": a name or a list of names.
bool eventsOf(const LayoutJson& value, EventType& out) {
    std::string name;
    EventType event = EventType::TOUCH_UP_INSIDE;
    // A single name is tried first; text that is not an event name fails here and never reaches
    // the list branch.
    if (LayoutValue::toString(value, name)) {
        if (!eventNamed(name, event)) return false;
        out = event;
        return true;
    }
    // An empty list is refused, since it would produce an event mask with no bits and a handler
    // bound to nothing.
    if (!value.is_array() || value.empty()) return false;
    unsigned int bits = 0;
    for (const LayoutJson& item : value) {
        // One bad item rejects the whole list. `out` is written only after the loop, so the caller
        // never sees a partial mask.
        if (!LayoutValue::toString(item, name) || !eventNamed(name, event)) return false;
        // Event types combine as bit flags: ["touchDown", "touchCancel"] gives TOUCH_DOWN |
        // TOUCH_CANCEL, and a repeated name changes nothing.
        bits |= static_cast<unsigned int>(event);
    }
    out = static_cast<EventType>(bits);
    return true;
}

// Calls `each` per state of a per-state value; false when a state name is unknown or `each`
// refuses a value.
bool forStates(const LayoutJson& value, const std::function<bool(State, const LayoutJson&)>& each) {
    // Anything but an object counts as the normal state's value, arrays too. That is how
    // "titleColor": [255, 0, 0] reaches `each` in one piece, while {"disabled": [90, 90, 90]} goes
    // through the loop and leaves the normal state alone.
    if (!value.is_object()) return each(State::NORMAL, value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        State state = State::NORMAL;
        // Stops at the first failure. States handled before it keep their new values; nothing is
        // rolled back. An empty object calls `each` for no state and succeeds.
        if (!stateNamed(it.key(), state) || !each(state, it.value())) return false;
    }
    return true;
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::loader() {
    auto* loader = new ControlButtonLoader();
    // The autorelease pool owns the new loader, so a caller that keeps it must retain it.
    loader->autorelease();
    return loader;
}

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) { return ControlButton::create(); }

// Order matters here: the ordinary properties go first, under the hold, and the handler is bound
// last from the same JSON.
void ControlButtonLoader::setProperties(Node* node, const LayoutJson& properties, LayoutReader* reader) {
    auto* button = nodeAs<ControlButton>(node);
    {
        // One layout for all the properties, not one per title, font and background.
        struct Held {
            ControlButton* button;
            // Releasing in the destructor pairs every holdLayout with one releaseLayout however
            // the block is left, an exception included. The block ends before the selector is
            // read, so the hold is over by the time the handler is bound.
            ~Held() {
                if (button) button->releaseLayout();
            }
        } held{button};
        if (button) button->holdLayout();
        NodeLoader::setProperties(node, properties, reader);
    }
    const LayoutJson* selectorJson = LayoutValue::find(properties, "selector");
    // Without a "selector" there is nothing to bind, so "controlEvents" on its own has no effect.
    if (!button || !selectorJson) return;
    std::string selector;
    if (!LayoutValue::toString(*selectorJson, selector) || selector.empty()) {
        reader->reportBadProperty(node, "selector", "expects a handler name");
        return;
    }
    // The default when "controlEvents" is absent: a layout with only "selector" gets its handler
    // called on touchUpInside.
    EventType events = EventType::TOUCH_UP_INSIDE;
    const LayoutJson* eventsJson = LayoutValue::find(properties, "controlEvents");
    // Bad events leave the button without the handler; they do not fall back to the default event.
    if (eventsJson && !eventsOf(*eventsJson, events)) {
        reader->reportBadProperty(node, "controlEvents", "expects an event name or a list of them");
        return;
    }
    SelectorResolver::ControlHandler handler = reader->resolveControlSelector(selector);
    // The reader's owner becomes the target of the action. When the selector resolves to no
    // handler, nothing is bound.
    if (handler) button->addTargetWithActionForControlEvents(reader->getOwner(), handler, events);
}

// Returns true for each name handled here, even when its value was bad and got reported. The
// result therefore says that the name was recognised, not that the value was applied.
bool ControlButtonLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                           LayoutReader* reader) {
    auto* button = nodeAs<ControlButton>(node);
    // A node that is not a ControlButton gets only the base class's properties.
    if (!button) return NodeLoader::onHandleProperty(node, name, value, reader);
    bool flag = false;
    int number = 0;
    Vec2 point;
    Size size;
    // These two names must be claimed here although nothing is done with them; otherwise they
    // would fall through to NodeLoader as if they were not this class's own.
    if (layoutNameIs(name, "selector") || layoutNameIs(name, "controlEvents")) {
        // Bound by setProperties once the rest is set.
    } else if (layoutNameIs(name, "title")) {
        if (!forStates(value, [button](State state, const LayoutJson& v) {
                std::string title;
                if (!LayoutValue::toString(v, title)) return false;
                button->setTitleForState(title, state);
                return true;
            }))
            reader->reportBadProperty(node, name, "expects text, or text per state");
    } else if (layoutNameIs(name, "titleColor")) {
        if (!forStates(value, [button](State state, const LayoutJson& v) {
                Color3B color;
                if (!LayoutValue::toColor3B(v, color)) return false;
                button->setTitleColorForState(color, state);
                return true;
            }))
            reader->reportBadProperty(node, name, "expects [r, g, b], or one per state");
    } else if (layoutNameIs(name, "font") || layoutNameIs(name, "bmFont")) {
        // Both names share one branch; the flag is captured by the lambda to choose between the
        // bitmap-font and the system-font setter for each state.
        const bool bitmap = layoutNameIs(name, "bmFont");
        if (!forStates(value, [button, bitmap](State state, const LayoutJson& v) {
                std::string font;
                if (!LayoutValue::toString(v, font)) return false;
                if (bitmap)
                    button->setTitleBMFontForState(font, state);
                else
                    button->setTitleTTFForState(font, state);
                return true;
            }))
            reader->reportBadProperty(node, name, "expects a font, or one per state");
    } else if (layoutNameIs(name, "fontSize")) {
        if (!forStates(value, [button](State state, const LayoutJson& v) {
                float fontSize = 0;
                // Zero and negative sizes are refused before the button sees them.
                if (!LayoutValue::toFloat(v, fontSize) || fontSize <= 0) return false;
                button->setTitleTTFSizeForState(fontSize, state);
                return true;
            }))
            reader->reportBadProperty(node, name, "expects a number above 0, or one per state");
    } else if (layoutNameIs(name, "background")) {
        // Carries the name of a frame that was not found out of the lambda, so that the report can
        // tell a missing frame from a value of the wrong type. With {"normal": "a.png",
        // "disabled": "b.png"} and no b.png, the message is: missing frame "b.png".
        std::string missing;
        if (!forStates(value, [button, &missing](State state, const LayoutJson& v) {
                std::string frameName;
                if (!LayoutValue::toString(v, frameName)) return false;
                SpriteFrame* frame = SpriteLoader::spriteFrameNamed(frameName);
                if (frame)
                    button->setBackgroundSpriteFrameForState(frame, state);
                else
                    missing = frameName;
                return frame != nullptr;
            }))
            reader->reportBadProperty(node, name,
                                      missing.empty() ? std::string("expects a frame name, or one per state")
                                                      : "missing frame \"" + missing + "\"");
    } else if (layoutNameIs(name, "preferredSize")) {
        if (LayoutValue::toSize(value, size))
            button->setPreferredSize(size);
        else
            reader->reportBadProperty(node, name, "expects [width, height], not negative");
    } else if (layoutNameIs(name, "insets")) {
        Rect insets;
        if (!LayoutValue::toRect(value, insets)) {
            reader->reportBadProperty(node, name, "expects [left, top, right, bottom]");
        } else {
            // A set, so that a sprite returned for more than one state is adjusted once. Only
            // backgrounds already present are reached, so "background" has to be applied before
            // "insets".
            std::set<Scale9Sprite*> backgrounds;
            for (State state : {State::NORMAL, State::HIGHLIGHTED, State::DISABLED, State::SELECTED})
                if (Scale9Sprite* background = button->getBackgroundSpriteForState(state))
                    backgrounds.insert(background);
            for (Scale9Sprite* background : backgrounds) {
                // The Rect is just a carrier for four numbers: [10, 20, 30, 40] means left 10, top
                // 20, right 30, bottom 40, the last two read from width and height although they
                // are insets.
                background->setInsetLeft(insets.origin.x);
                background->setInsetTop(insets.origin.y);
                background->setInsetRight(insets.size.width);
                background->setInsetBottom(insets.size.height);
            }
        }
    } else if (layoutNameIs(name, "enabled") || layoutNameIs(name, "selected") || layoutNameIs(name, "highlighted") || layoutNameIs(name, "zoomOnTouchDown") ||
               layoutNameIs(name, "adjustBackgroundImage") || layoutNameIs(name, "swallowTouches")) {
        // The value is parsed once for all six flags. The final else stands for "swallowTouches",
        // so a name added to the outer condition needs its own branch here or it would set that
        // flag instead.
        if (!LayoutValue::toBool(value, flag))
            reader->reportBadProperty(node, name, "expects a boolean");
        else if (layoutNameIs(name, "enabled"))
            button->setEnabled(flag);
        else if (layoutNameIs(name, "selected"))
            button->setSelected(flag);
        else if (layoutNameIs(name, "highlighted"))
            button->setHighlighted(flag);
        else if (layoutNameIs(name, "zoomOnTouchDown"))
            button->setZoomOnTouchDown(flag);
        else if (layoutNameIs(name, "adjustBackgroundImage"))
            button->setAdjustBackgroundImage(flag);
        else
            button->setSwallowTouches(flag);
    } else if (layoutNameIs(name, "labelAnchor")) {
        if (LayoutValue::toVec2(value, point))
            button->setLabelAnchorPoint(point);
        else
            reader->reportBadProperty(node, name, "expects [x, y]");
    } else if (layoutNameIs(name, "margins")) {
        int whole[2] = {0, 0};
        // Both numbers must parse before the button is touched, so [4, "x"] changes neither
        // margin.
        if (value.is_array() && value.size() == 2 && LayoutValue::toInt(value[0], whole[0]) &&
            LayoutValue::toInt(value[1], whole[1])) {
            button->setMargins(whole[0], whole[1]);
        } else {
            reader->reportBadProperty(node, name, "expects [horizontal, vertical] whole numbers");
        }
    } else if (layoutNameIs(name, "touchPriority")) {
        if (LayoutValue::toInt(value, number))
            button->setTouchPriority(number);
        else
            reader->reportBadProperty(node, name, "expects an integer");
    } else {
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
    return true;
}

}  // namespace engine
