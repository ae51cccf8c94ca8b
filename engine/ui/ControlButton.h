#pragma once

#include <optional>
#include <string>

#include "scene/Label.h"
#include "ui/Control.h"

namespace engine {

class Scale9Sprite;
class SpriteFrame;

// A push button: a title label and a nine-patch background per state, over a control's touch
// handling. A state without its own title, colour, label or background shows the normal state's.
//
// Touches: a touch that begins inside (the bounding box in the parent) while the button can react
// highlights it and sends TOUCH_DOWN; moves send DRAG_ENTER / DRAG_INSIDE / DRAG_EXIT /
// DRAG_OUTSIDE and follow the highlight; the end sends TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE, a
// cancel TOUCH_CANCEL. A button that is disabled or hidden (itself or an ancestor) when the touch
// moves or ends drops the highlight and sends nothing more for that touch.
//
// Layout (needsLayout): the current label shows the current title in the current colour at the
// centre of the button (label anchor (0.5, 0.5) by default); with a preferred size the background
// has exactly that size; adjusting to the title (the default) it has the title's size plus the
// margins, never less than the picture's original size; with neither it keeps its own size. The
// button's content size is the larger of the background and the title in each direction; every
// child is centred in it.
class ControlButton : public Control {
public:
    static constexpr float kDefaultTitleFontSize = 24;   ///< of the label create() makes
    static constexpr float kZoomScaleRatio = 1.1f;       ///< scale while highlighted with zoom on
    static constexpr int kDefaultMarginH = 24;
    static constexpr int kDefaultMarginV = 12;

    // An empty title in the system default font at kDefaultTitleFontSize, no background.
    static ControlButton* create();
    // A button on this background with an empty title.
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    // A system-font title.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    // The label is the normal state's title label; null background: none. Null label fails.
    static ControlButton* create(Label* label, Scale9Sprite* backgroundSprite);

    ~ControlButton() override;

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Label* label, Scale9Sprite* backgroundSprite);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(Scale9Sprite* backgroundSprite);

    // --- titles per state ---
    virtual std::string getTitleForState(State state) const;
    virtual void setTitleForState(const std::string& title, State state);
    virtual Color3B getTitleColorForState(State state) const;
    virtual void setTitleColorForState(const Color3B& color, State state);
    // The state's own label, else the normal state's.
    virtual Label* getTitleLabelForState(State state) const;
    // The button keeps the label as its child; null removes the state's own label (NORMAL keeps
    // its label: null is ignored there). Setting a label a state already has changes nothing.
    virtual void setTitleLabelForState(Label* label, State state);
    // Font of the label the state shows: its own, else the normal state's (which the states
    // without a label of their own share). The TTF getters answer "" / 0 for a bitmap label, the
    // BMFont getter "" for a system-font label.
    virtual void setTitleTTFForState(const std::string& fontName, State state);
    virtual std::string getTitleTTFForState(State state) const;
    virtual void setTitleTTFSizeForState(float size, State state);
    virtual float getTitleTTFSizeForState(State state) const;
    virtual void setTitleBMFontForState(const std::string& fntFile, State state);
    virtual std::string getTitleBMFontForState(State state) const;

    // --- backgrounds per state ---
    // The state's own background, else the normal state's; null when none.
    virtual Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The button keeps the sprite as its child; null removes the state's own background.
    virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // A new nine-patch of the frame (null frame: nothing).
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);

    // --- what the current state shows ---
    Label* getTitleLabel() const { return getTitleLabelForState(getState()); }
    Scale9Sprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    Color3B getCurrentTitleColor() const { return getTitleColorForState(getState()); }

    // --- size ---
    // A size with a side of 0 or less clears the preferred size (the background adjusts to the
    // title again); any other size is used exactly and stops the adjustment.
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    virtual void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    void setMargins(int marginH, int marginV);
    int getHorizontalMargin() const { return _marginH; }
    int getVerticalMargin() const { return _marginV; }
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }

    // On by default: while highlighted the button is shown kZoomScaleRatio times its own scale.
    void setZoomOnTouchDown(bool zoom);
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    bool isPushed() const { return _isPushed; }

    // Also zooms the button in or out (see setZoomOnTouchDown).
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;
    // While held (holds nest), a layout asked for waits; the last release, or layOutIfAsked, does
    // it once. For setting many properties in a row, as the layout loader does.
    void holdLayout() { ++_layoutHolds; }
    void releaseLayout();
    void layOutIfAsked();
    // A size set while a layout waits stays as set, as when the layout was done at once.
    void setContentSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDescription() const override { return "ControlButton"; }

protected:
    ControlButton() = default;

private:
    static int indexOf(State state);
    void adoptChild(Node* node, int z);
    void releaseChildIfUnused(Node* node);
    void applyZoom();

    std::optional<std::string> _titles[kStateCount];
    std::optional<Color3B> _titleColors[kStateCount];
    Label* _titleLabels[kStateCount] = {};            ///< retained children
    Scale9Sprite* _backgrounds[kStateCount] = {};     ///< retained children
    Size _preferredSize;
    bool _adjustBackgroundImage = true;
    int _marginH = kDefaultMarginH;
    int _marginV = kDefaultMarginV;
    Vec2 _labelAnchorPoint{0.5f, 0.5f};
    bool _zoomOnTouchDown = true;
    bool _isPushed = false;
    bool _zoomed = false;
    float _scaleBeforeZoomX = 1;
    float _scaleBeforeZoomY = 1;
    int _layoutHolds = 0;
    bool _layoutAsked = false;
};

}  // namespace engine
