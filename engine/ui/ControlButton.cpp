/*
 * Shows one label and one background out of up to four each, chosen by the control's current
 * state, and turns touches into highlight changes and control events. Titles, colours, labels and
 * backgrounds sit in parallel arrays whose slot 0, the normal state, is the fallback for empty
 * slots. Setters store their value and call needsLayout, which does the choosing, sizing and
 * placing in one pass unless a hold postpones it. The touch handlers share _isPushed and the
 * highlight flag, and a highlight change also passes through applyZoom.
 */
#include "ui/ControlButton.h"

#include <algorithm>

#include "scene/Sprite.h"
#include "ui/Scale9Sprite.h"

namespace engine {

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kTitleZ = 1;

// The size a child takes up in the button, with its own scale applied: content of 100 x 40 at
// scale 2 counts as 200 x 80.
Size scaledSize(const Node* node) {
    const Size& size = node->getContentSize();
    return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

}  // namespace

ControlButton* ControlButton::create() {
    auto* button = new ControlButton();
    return autoreleasedOrNull(button, button->init());
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    return autoreleasedOrNull(button, button->initWithBackgroundSprite(backgroundSprite));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    auto* button = new ControlButton();
    return autoreleasedOrNull(button, button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
}

ControlButton* ControlButton::create(Label* label, Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    return autoreleasedOrNull(button, button->initWithLabelAndBackgroundSprite(label, backgroundSprite));
}

ControlButton::~ControlButton() {
    // Children go with the node; only the state references are ours.
    for (Label* label : _titleLabels)
        if (label) label->release();
    for (Scale9Sprite* sprite : _backgrounds)
        if (sprite) sprite->release();
}

bool ControlButton::init() { return initWithBackgroundSprite(nullptr); }

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* backgroundSprite) {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "", kDefaultTitleFontSize),
                                            backgroundSprite);
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont(title, fontName, fontSize), nullptr);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Label* label, Scale9Sprite* backgroundSprite) {
    if (!label || !Control::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Text and colour must be copied before the label is installed: setTitleLabelForState runs a
    // layout that writes the stored title and colour back into the label, and with empty slots
    // that would be an empty string and white.
    _titles[0] = label->getString();
    _titleColors[0] = label->getColor();
    setTitleLabelForState(label, State::NORMAL);
    if (backgroundSprite) setBackgroundSpriteForState(backgroundSprite, State::NORMAL);
    needsLayout();
    return true;
}

// Maps a state bit to its array slot. Anything that is not exactly one state, such as two bits
// combined, gives -1: the getters then answer with slot 0 and the setters store nothing.
int ControlButton::indexOf(State state) {
    switch (state) {
        case State::NORMAL: return 0;
        case State::HIGHLIGHTED: return 1;
        case State::DISABLED: return 2;
        case State::SELECTED: return 3;
    }
    return -1;
}

// --- titles ---

std::string ControlButton::getTitleForState(State state) const {
    int i = indexOf(state);
    // A title set to an empty string still counts as the state's own; only a slot never set falls
    // back to the normal title.
    if (i > 0 && _titles[i]) return *_titles[i];
    return _titles[0].value_or(std::string());
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    int i = indexOf(state);
    if (i < 0) return;
    _titles[i] = title;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    int i = indexOf(state);
    if (i > 0 && _titleColors[i]) return *_titleColors[i];
    return _titleColors[0].value_or(Color3B::WHITE);
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    int i = indexOf(state);
    if (i < 0) return;
    _titleColors[i] = color;
    needsLayout();
}

Label* ControlButton::getTitleLabelForState(State state) const {
    int i = indexOf(state);
    if (i > 0 && _titleLabels[i]) return _titleLabels[i];
    return _titleLabels[0];
}

void ControlButton::setTitleLabelForState(Label* label, State state) {
    int i = indexOf(state);
    if (i < 0 || label == _titleLabels[i] || (!label && i == 0)) {
        needsLayout();
        return;
    }
    Label* old = _titleLabels[i];
    if (label) {
        // Retained before adoptChild, which may take the label from another parent that held the
        // last reference. Each slot holds its own reference, so a label used for two states is
        // retained twice and the destructor releases it twice.
        label->retain();
        adoptChild(label, kTitleZ);
    }
    // The slot must change before releaseChildIfUnused scans the arrays, or the old label would
    // still be found there and stay a child.
    _titleLabels[i] = label;
    if (old) {
        releaseChildIfUnused(old);
        old->release();
    }
    needsLayout();
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    if (Label* label = getTitleLabelForState(state)) label->setSystemFontName(fontName);
    needsLayout();
}

std::string ControlButton::getTitleTTFForState(State state) const {
    Label* label = getTitleLabelForState(state);
    // The label's type is checked first, so the font name is read only from a system-font label.
    return label && label->getLabelType() == Label::Type::SYSTEM_FONT ? label->getSystemFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    if (Label* label = getTitleLabelForState(state)) label->setSystemFontSize(size);
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    Label* label = getTitleLabelForState(state);
    return label && label->getLabelType() == Label::Type::SYSTEM_FONT ? label->getSystemFontSize() : 0;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, State state) {
    if (Label* label = getTitleLabelForState(state)) label->setBMFontFilePath(fntFile);
    needsLayout();
}

std::string ControlButton::getTitleBMFontForState(State state) const {
    Label* label = getTitleLabelForState(state);
    return label && label->getLabelType() == Label::Type::BMFONT ? label->getBMFontFilePath() : std::string();
}

// --- backgrounds ---

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    int i = indexOf(state);
    if (i > 0 && _backgrounds[i]) return _backgrounds[i];
    return _backgrounds[0];
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    int i = indexOf(state);
    // Unlike the title label, the normal background may be set to null, which leaves the button
    // without a fallback picture.
    if (i < 0 || sprite == _backgrounds[i]) {
        needsLayout();
        return;
    }
    Scale9Sprite* old = _backgrounds[i];
    if (sprite) {
        sprite->retain();
        adoptChild(sprite, kBackgroundZ);
    }
    _backgrounds[i] = sprite;
    if (old) {
        releaseChildIfUnused(old);
        old->release();
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    if (!frame) return;
    setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

void ControlButton::adoptChild(Node* node, int z) {
    // A node already in the button, for example as another state's label, keeps its place;
    // otherwise it leaves its old parent before being added here.
    if (node->getParent() == this) return;
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    addChild(node, z);
}

// Detaches a node that no slot refers to any more. One still used by another state stays a child:
// with the same label for NORMAL and SELECTED, replacing the SELECTED one leaves it in place.
void ControlButton::releaseChildIfUnused(Node* node) {
    for (Label* label : _titleLabels)
        if (label == node) return;
    for (Scale9Sprite* sprite : _backgrounds)
        if (sprite == node) return;
    if (node->getParent() == this) removeChild(node, true);
}

// --- size and look ---

void ControlButton::setPreferredSize(const Size& size) {
    // One bad side is enough: 200 x 0 clears the preferred size and does not keep the width.
    if (size.width <= 0 || size.height <= 0) {
        _preferredSize = Size::ZERO;
        _adjustBackgroundImage = true;
    } else {
        _preferredSize = size;
        _adjustBackgroundImage = false;
    }
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    // The preferred size is kept but ignored while adjusting is on, and applies again when it is
    // turned off.
    _adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
    _marginH = marginH;
    _marginV = marginV;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    _labelAnchorPoint = anchor;
    needsLayout();
}

void ControlButton::setZoomOnTouchDown(bool zoom) {
    _zoomOnTouchDown = zoom;
    applyZoom();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    applyZoom();
}

void ControlButton::applyZoom() {
    bool wanted = _zoomOnTouchDown && isHighlighted();
    // Acts only on a change. Without this check, highlighting twice would store the zoomed scale
    // as the button's own and multiply again, from 1.1 to 1.21.
    if (wanted == _zoomed) return;
    if (wanted) {
        // The scale is stored per axis and put back as it was, so a button at 0.5 goes to 0.55 and
        // returns to exactly 0.5.
        _scaleBeforeZoomX = getScaleX();
        _scaleBeforeZoomY = getScaleY();
        setScale(_scaleBeforeZoomX * kZoomScaleRatio, _scaleBeforeZoomY * kZoomScaleRatio);
    } else {
        setScale(_scaleBeforeZoomX, _scaleBeforeZoomY);
    }
    _zoomed = wanted;
}

void ControlButton::releaseLayout() {
    // With two nested holds the first release only counts down from 2 to 1; the second reaches 0
    // and does the waiting layout. A release without a hold is ignored.
    if (_layoutHolds > 0 && --_layoutHolds == 0) layOutIfAsked();
}

void ControlButton::layOutIfAsked() {
    if (!_layoutAsked) return;
    const int holds = _layoutHolds;
    // The holds are lifted for this one call, since needsLayout would otherwise just note the
    // request again; they are restored so that the callers' later releases still balance.
    _layoutHolds = 0;
    needsLayout();
    _layoutHolds = holds;
}

void ControlButton::setContentSize(const Size& size) {
    // The waiting layout runs first because it sets the content size itself and would later
    // overwrite the size given here.
    layOutIfAsked();
    Control::setContentSize(size);
}

void ControlButton::needsLayout() {
    if (_layoutHolds > 0) {
        _layoutAsked = true;
        return;
    }
    // Cleared before the work starts: setContentSize below calls layOutIfAsked, which would start
    // the layout over if the request were still noted.
    _layoutAsked = false;
    State state = getState();
    Label* label = getTitleLabelForState(state);
    Scale9Sprite* background = getBackgroundSpriteForState(state);
    // Compared by pointer, so a label or background shared by several states is not hidden when
    // one of them is current.
    for (Label* each : _titleLabels)
        if (each && each != label) each->setVisible(false);
    for (Scale9Sprite* each : _backgrounds)
        if (each && each != background) each->setVisible(false);

    Size titleSize;
    if (label) {
        // Text goes in before the label is measured, because the size depends on it.
        label->setString(getTitleForState(state));
        label->setColor(getTitleColorForState(state));
        label->setAnchorPoint(_labelAnchorPoint);
        label->setVisible(true);
        titleSize = scaledSize(label);
    }

    // Without a background the preferred size still counts towards the button's size, unless the
    // background is set to adjust.
    Size backgroundSize = _adjustBackgroundImage ? Size::ZERO : _preferredSize;
    if (background) {
        if (_adjustBackgroundImage) {
            // With a title of 80 x 30, margins 24 and 12 and an original picture of 100 x 60, the
            // title asks for 128 x 54 and the background becomes 128 x 60.
            const Size& original = background->getOriginalSize();
            background->setPreferredSize(Size(std::max(titleSize.width + 2.0f * _marginH, original.width),
                                              std::max(titleSize.height + 2.0f * _marginV, original.height)));
        } else if (_preferredSize.width > 0 && _preferredSize.height > 0) {
            background->setPreferredSize(_preferredSize);
        }
        background->setVisible(true);
        backgroundSize = scaledSize(background);
    }

    // A title larger than the preferred size widens the button but not the background: 250 x 30
    // over 200 x 60 gives a box of 250 x 60.
    Size box(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
    setContentSize(box);
    // The same fraction is used for the anchor and the position, so an anchor x of 0 lines the
    // title up with the left edge and 1 with the right edge.
    if (label) label->setPosition(box.width * _labelAnchorPoint.x, box.height * _labelAnchorPoint.y);
    if (background) {
        background->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        background->setPosition(box.width / 2, box.height / 2);
    }
}

// --- touches ---

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !canReactToTouches()) return false;
    retain();  // an action may drop the last other reference
    _isPushed = true;
    // State changes come before the event, so the actions already see the button pushed and
    // highlighted.
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    release();
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!_isPushed) return;
    retain();
    if (!canReactToTouches()) {
        // Dropping the push ends this touch for the button: later moves return at once and the end
        // sends no event, even if the button is enabled again meanwhile.
        _isPushed = false;
        if (isHighlighted()) setHighlighted(false);
    } else {
        bool inside = isTouchInside(touch);
        // The highlight serves as the memory of whether the last move was inside. After a touch
        // begins, moves in, out, out, in send DRAG_INSIDE, DRAG_EXIT, DRAG_OUTSIDE, DRAG_ENTER.
        if (inside && !isHighlighted()) {
            setHighlighted(true);
            sendActionsForControlEvents(EventType::DRAG_ENTER);
        } else if (inside) {
            sendActionsForControlEvents(EventType::DRAG_INSIDE);
        } else if (isHighlighted()) {
            setHighlighted(false);
            sendActionsForControlEvents(EventType::DRAG_EXIT);
        } else {
            sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
        }
    }
    release();
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    retain();
    bool pushed = _isPushed;
    // Tested before the highlight goes, because that also undoes the zoom and shrinks the bounding
    // box; a touch on the rim of the enlarged button would otherwise count as outside.
    bool inside = isTouchInside(touch);
    _isPushed = false;
    setHighlighted(false);
    if (pushed && canReactToTouches())
        sendActionsForControlEvents(inside ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
    release();
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    retain();
    bool pushed = _isPushed;
    _isPushed = false;
    setHighlighted(false);
    // A push already dropped by a move sends no cancel. Unlike the end of a touch, this does not
    // ask whether the button can still react.
    if (pushed) sendActionsForControlEvents(EventType::TOUCH_CANCEL);
    release();
}

}  // namespace engine
