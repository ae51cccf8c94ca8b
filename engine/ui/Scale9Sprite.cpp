/*
 * Holds a picture, its display name and the insets that divide it into nine parts, and hands
 * itself to the renderer under that name. The picture comes from a texture or a retained sprite
 * frame, and both set _originalSize, on which the inset arithmetic rests. Insets exist in two
 * forms, a centre rectangle and four side distances; _insetsFromRect records which was set last,
 * and the other is derived from it. The content size follows the picture until a preferred size is
 * set.
 */
#include "ui/Scale9Sprite.h"

#include "renderer/GLProgram.h"
#include "renderer/Renderer.h"
#include "scene/Sprite.h"

namespace engine {

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_TEXTURE));
}

void Scale9Sprite::draw(Renderer* renderer) {
    if (renderer) renderer->drawNode(this, _displayName);
}

Scale9Sprite::~Scale9Sprite() {
    if (_frame) _frame->release();
}

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite();
    return autoreleasedOrNull(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& textureName, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleasedOrNull(sprite, sprite->initWithFile(textureName, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleasedOrNull(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleasedOrNull(sprite, sprite->initWithSpriteFrameName(frameName, capInsets));
}

bool Scale9Sprite::init() { return Node::init(); }

// Sets the frame first, because setCapInsets measures the right and bottom insets against the
// frame's original size. A null frame, such as from a failed name lookup, makes the create
// functions return null.
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) return false;
    setSpriteFrame(frame);
    setCapInsets(capInsets);
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!initWithSpriteFrame(frame, capInsets)) return false;
    // Replaces the name setSpriteFrame took from the frame, so the sprite keeps the name it was
    // asked for.
    _displayName = frameName;
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& textureName, const Rect& capInsets) {
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(textureName) || !Node::init()) return false;
    _displayName = textureName;
    // Must be known before setCapInsets below, which derives two of the insets from it.
    _originalSize = textures->imageSize(textureName);
    if (!_preferredSizeSet) {
        _preferredSize = _originalSize;
        // Calls Node's version, because the override would mark the size as preferred and later
        // pictures could no longer change it.
        Node::setContentSize(_originalSize);
    }
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained before the old frame is released, so setting the same frame again can't destroy it
    // in between.
    frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    _displayName = frame->getName().empty() ? frame->getTextureName() : frame->getName();
    _originalSize = frame->getOriginalSize();
    if (!_preferredSizeSet) {
        _preferredSize = _originalSize;
        Node::setContentSize(_originalSize);
    }
    // The original size may have changed, so whichever form of the insets is derived has to be
    // worked out again.
    updateInsets();
}

bool Scale9Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    _displayName = frameName;
    return true;
}

// Makes a new sprite with the same picture at its original size; this sprite's preferred size and
// insets aren't carried over.
Scale9Sprite* Scale9Sprite::resizableSpriteWithCapInsets(const Rect& capInsets) const {
    auto* sprite = new Scale9Sprite();
    bool ok = sprite->Node::init();
    if (_frame) sprite->setSpriteFrame(_frame);
    // Copied after setSpriteFrame, which sets its own name. A sprite made from a texture has no
    // frame, so for it these copies are the only source of name and size.
    sprite->_displayName = _displayName;
    sprite->_originalSize = _originalSize;
    sprite->_preferredSize = _originalSize;
    sprite->Node::setContentSize(_originalSize);
    sprite->setCapInsets(capInsets);
    return autoreleasedOrNull(sprite, ok);
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    _preferredSize = size;
    _preferredSizeSet = true;
    Node::setContentSize(size);
}

// Treats a plain size change as a preferred size, so a later setSpriteFrame doesn't undo it.
void Scale9Sprite::setContentSize(const Size& size) { setPreferredSize(size); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    _insetsFromRect = true;
    updateInsets();
}

// Works out the derived form of the insets. If the sides were set last, they stay and the
// rectangle is recomputed.
void Scale9Sprite::updateInsets() {
    if (!_insetsFromRect) {
        updateCapInsetsFromInsets();
        return;
    }
    // A zero rectangle means no insets. The formulas below would instead give a right inset of the
    // full width and a bottom inset of the full height.
    if (_capInsets == Rect::ZERO) {
        _insetLeft = _insetTop = _insetRight = _insetBottom = 0;
        return;
    }
    // For a 30x20 picture and a rectangle at (10, 5) sized 8x6, left is 10, top 5, right 30 - 18 =
    // 12 and bottom 20 - 11 = 9.
    _insetLeft = _capInsets.origin.x;
    _insetTop = _capInsets.origin.y;
    _insetRight = _originalSize.width - _capInsets.getMaxX();
    _insetBottom = _originalSize.height - _capInsets.getMaxY();
}

// Setting one side makes all four sides the source. The other three keep their values, including
// those derived from an earlier rectangle.
void Scale9Sprite::setInsetLeft(float inset) {
    _insetLeft = inset;
    _insetsFromRect = false;
    updateCapInsetsFromInsets();
}

void Scale9Sprite::setInsetTop(float inset) {
    _insetTop = inset;
    _insetsFromRect = false;
    updateCapInsetsFromInsets();
}

void Scale9Sprite::setInsetRight(float inset) {
    _insetRight = inset;
    _insetsFromRect = false;
    updateCapInsetsFromInsets();
}

void Scale9Sprite::setInsetBottom(float inset) {
    _insetBottom = inset;
    _insetsFromRect = false;
    updateCapInsetsFromInsets();
}

void Scale9Sprite::updateCapInsetsFromInsets() {
    // Four zero sides give the zero rectangle, not one covering the whole picture, so both forms
    // agree on what no insets looks like.
    if (_insetLeft == 0 && _insetTop == 0 && _insetRight == 0 && _insetBottom == 0) {
        _capInsets = Rect::ZERO;
        return;
    }
    // The reverse of updateInsets: for a 30x20 picture, sides of 10, 5, 12 and 9 give back an 8x6
    // centre at (10, 5).
    _capInsets = Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - _insetRight,
                      _originalSize.height - _insetTop - _insetBottom);
}

}  // namespace engine
