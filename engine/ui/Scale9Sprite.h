#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

class SpriteFrame;

// A nine-patch picture: a sprite frame (or texture) whose corners keep their size while the
// centre stretches to the preferred size. Nothing is drawn; it keeps the picture, the insets and
// the sizes.
//
// Cap insets are the stretchable centre as a rectangle in the picture's own coordinates, origin
// at the top left of the picture (x to the right, y down), so the four insets are
// left = x, top = y, right = original width - (x + width), bottom = original height - (y + height).
// Rect::ZERO means the centre third in each direction (getCapInsets() then answers ZERO and every
// inset answers 0, as set). Whichever was set last, the rectangle or the insets, is kept when the
// picture changes, and the other follows the new picture.
class Scale9Sprite : public Node {
public:
    // A nine-patch without a picture (original size 0 by 0).
    static Scale9Sprite* create();
    // A texture known to the texture cache; null when it is unknown.
    static Scale9Sprite* create(const std::string& textureName, const Rect& capInsets = Rect::ZERO);
    // Null for a null frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // Null when the frame is not in the frame cache.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    virtual bool initWithFile(const std::string& textureName, const Rect& capInsets);

    // --- picture ---
    // A new picture keeps an explicitly set preferred size; otherwise the size follows the picture.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // False (nothing changes) when the frame is not in the frame cache.
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    // The frame or texture name shown, as for Sprite; empty when none.
    const std::string& getDisplayName() const { return _displayName; }
    // The picture's own size (the frame's original size).
    const Size& getOriginalSize() const { return _originalSize; }
    // A new nine-patch of the same picture with other insets (autoreleased).
    Scale9Sprite* resizableSpriteWithCapInsets(const Rect& capInsets) const;

    // --- size (the content size is the preferred size) ---
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setContentSize(const Size& size) override;

    // --- insets ---
    virtual void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return _insetLeft; }
    float getInsetTop() const { return _insetTop; }
    float getInsetRight() const { return _insetRight; }
    float getInsetBottom() const { return _insetBottom; }

    // Records its quad (the nine parts are its own; it has no child of parts). Its program is the
    // plain texture program.
    void draw(Renderer* renderer) override;

    std::string getDescription() const override { return "Scale9Sprite"; }

protected:
    Scale9Sprite();

private:
    // Brings the side not set last (the rectangle or the four insets) in line with the other.
    void updateInsets();
    void updateCapInsetsFromInsets();

    SpriteFrame* _frame = nullptr;  ///< retained
    std::string _displayName;
    Size _originalSize;
    Size _preferredSize;
    bool _preferredSizeSet = false;  ///< the size was set by the caller, not taken from the picture
    Rect _capInsets;
    float _insetLeft = 0;
    float _insetTop = 0;
    float _insetRight = 0;
    float _insetBottom = 0;
    bool _insetsFromRect = true;  ///< the rectangle was set last; else the four insets were
};

}  // namespace engine
