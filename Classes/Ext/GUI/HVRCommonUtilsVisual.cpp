/*
 * Changes how existing nodes look and builds a few new ones: grey shaders, fitting, button states
 * and frame animations. The functions share no state apart from a serial number for generated
 * textures. Grey switching picks a shader by node type and walks down plain containers. The
 * animation functions follow one path: reset the sprite, load the frame series, show a still
 * frame, then run the action.
 */
#include "Ext/GUI/HVRCommonUtilsVisual.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/HVRFilterSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

// Every button setter below loops over these states, so a button looks the same in each of them;
// other states are left as they were.
const Control::State kButtonStates[] = {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED};

GLProgram* program(const char* name) { return GLProgramCache::getInstance()->getGLProgram(name); }

// ETC1 textures carry no alpha of their own, so a separate alpha texture marks a sprite that needs
// the ETC1 shaders.
bool hasAlphaTexture(const Sprite* sprite) {
    Texture2D* texture = sprite->getTexture();
    return texture && texture->hasAlphaTexture();
}

// The frames of a printf-style series: numbers first to first + count - 1; every texture
// anti-aliased.
std::vector<SpriteFrame*> seriesFrames(const char* format, int first, int count) {
    std::vector<SpriteFrame*> frames;
    if (!format || count <= 0) return frames;
    frames.reserve(static_cast<size_t>(count));
    // With first 3 and count 4 the numbers are 3, 4, 5 and 6.
    for (int n = first; n < first + count; ++n) {
        SpriteFrame* frame = HVRLoadSprite::loadResource(HVRCommonUtils::format(format, n));
        if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(frame->getTextureName()))
            texture->setAntiAliasTexParameters();
        frames.push_back(frame);
    }
    return frames;
}

// Stops the sprite's actions and resets its scale; false for a null sprite or an empty series.
bool resetForAnimation(Sprite* sprite, const char* format, int count) {
    if (!sprite || !format || count <= 0) return false;
    // Without this an earlier endless animation would go on running beside the new one and both
    // would set frames.
    sprite->stopAllActions();
    sprite->setScale(1);
    return true;
}

// Shows frame `index` of the series (the last one for an index past the end).
void showFrame(Sprite* sprite, const std::vector<SpriteFrame*>& frames, int index) {
    if (frames.empty()) return;
    // The index counts from 0. With five frames, index 7 shows the fifth and -1 the first; the
    // empty check above keeps the upper bound from falling below 0.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(frames.size()) - 1));
    sprite->setSpriteFrame(frames[at]);
}

}  // namespace

// --- grey and highlight ---

void HVRCommonUtils::setSpriteGray(Sprite* sprite, bool gray) {
    if (!sprite) return;
    const bool etc1 = hasAlphaTexture(sprite);
    // The ETC1 choice applies in both directions, because going back to colour must also keep
    // reading the separate alpha texture.
    const char* name = gray ? (etc1 ? GLProgram::SHADER_ETC1_GRAY : GLProgram::SHADER_GRAY)
                            : (etc1 ? GLProgram::SHADER_ETC1 : GLProgram::SHADER_TEXTURE_COLOR);
    sprite->setGLProgram(program(name));
}

void HVRCommonUtils::setScale9SpriteGray(Scale9Sprite* sprite, bool gray) {
    if (!sprite) return;
    sprite->setGLProgram(program(gray ? GLProgram::SHADER_GRAY : GLProgram::SHADER_TEXTURE));
}

void HVRCommonUtils::setControlButtonGray(ControlButton* button, bool gray) {
    if (!button) return;
    for (Control::State state : kButtonStates) setScale9SpriteGray(button->getBackgroundSpriteForState(state), gray);
}

// Works on the children and never on the node itself. Labels, buttons, nine-patches and sprites
// are handled where they are found and their own children are not visited; any other node is
// searched recursively. A label turns white whichever way gray is set.
void HVRCommonUtils::setNodeGray(Node* node, bool gray) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<HVRLabel*>(child)) {
            label->setColor(Color3B::WHITE);
        } else if (auto* button = dynamic_cast<ControlButton*>(child)) {
            setControlButtonGray(button, gray);
        } else if (auto* nine = dynamic_cast<Scale9Sprite*>(child)) {
            setScale9SpriteGray(nine, gray);
        } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            setSpriteGray(sprite, gray);
        } else {
            setNodeGray(child, gray);
        }
    }
}

void HVRCommonUtils::graylightPixel(unsigned char* rgba, bool light) {
    if (!rgba) return;
    if (light) {
        // The comparison stops the byte from wrapping: 205 becomes 255, and 206 and above go
        // straight to 255. Alpha is left alone in both modes.
        for (int i = 0; i < 3; ++i) rgba[i] = rgba[i] < 206 ? static_cast<unsigned char>(rgba[i] + 50) : 255;
        return;
    }
    // A weighted sum of the three channels, capped at 255 before it is narrowed to a byte.
    const float grey = GLProgram::kGrayRed * rgba[0] + GLProgram::kGrayGreen * rgba[1] + GLProgram::kGrayBlue * rgba[2];
    const auto value = static_cast<unsigned char>(std::min(255.f, grey));
    rgba[0] = rgba[1] = rgba[2] = value;
}

// Draws the sprite into an off-screen target, reads the pixels back, changes them on the CPU and
// wraps the result in a new sprite. The source gets its anchor back before the read-back, so a
// failure there leaves it as it was.
Sprite* HVRCommonUtils::graylightWithCCSprite(Sprite* sprite, bool light) {
    if (!sprite) return nullptr;
    const Size& size = sprite->getContentSize();
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    const Vec2 anchor = sprite->getAnchorPoint();
    sprite->setAnchorPoint(Vec2::ZERO);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(sprite);
    target->end();
    sprite->setAnchorPoint(anchor);
    Image* image = target->newImage();
    if (!image) return nullptr;
    std::vector<unsigned char>& pixels = image->getData();
    // Steps one RGBA pixel at a time; the bound skips an incomplete pixel at the end.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) graylightPixel(&pixels[i], light);
    // Each read-back picture is a texture of its own.
    static unsigned int s_serial = 0;
    // The cache returns the existing texture for a known key, so the growing number keeps one
    // result from standing in for another.
    Texture2D* texture = TextureCache::getInstance()->addImage(image, "graylight_" + std::to_string(++s_serial));
    return Sprite::createWithTexture(texture);
}

Sprite* HVRCommonUtils::createGraySprite(const std::string& name) {
    Sprite* sprite = HVRLoadSprite::createSprite(name);
    setSpriteGray(sprite, true);
    return sprite;
}

// --- colour ---

Sprite* HVRCommonUtils::addFilterSprite(const std::string& frameName, const Color3B& colour, float brightness,
                                        float contrast, float saturation) {
    HVRFilterSprite* sprite = HVRFilterSprite::createWithSpriteFrameName(frameName);
    if (sprite) sprite->setParam(colour, brightness, contrast, saturation);
    return sprite;
}

// --- size and placement ---

Sprite* HVRCommonUtils::setSpriteMaxSize(Sprite* sprite, float size, bool enlarge) {
    if (!sprite) return nullptr;
    const Size& content = sprite->getContentSize();
    const float larger = std::max(content.width, content.height);
    if (larger <= 0) return sprite;
    if (!enlarge && content.width <= size && content.height <= size) return sprite;
    sprite->setScale(size / larger);
    return sprite;
}

// Mode 0 stretches to both sides, 1 fits the width and 2 the height. For a 200 by 100 container
// and a 100 by 100 child, the scales are 2 by 1, 2, and 1, so mode 1 overflows the height here.
// Other modes do nothing, not even add the child, which must not have a parent yet.
void HVRCommonUtils::fitContainerSizeAndAddChild(Node* container, Node* child, int mode) {
    if (!container || !child || mode < 0 || mode > 2) return;
    const Size& box = container->getContentSize();
    const Size& own = child->getContentSize();
    // A side of zero length keeps scale 1 and avoids a division by zero.
    const float sx = own.width > 0 ? box.width / own.width : 1;
    const float sy = own.height > 0 ? box.height / own.height : 1;
    if (mode == 1)
        child->setScale(sx);
    else if (mode == 2)
        child->setScale(sy);
    else
        child->setScale(sx, sy);
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(box.width / 2, box.height / 2);
    container->addChild(child);
}

HVRMarkupLabel* HVRCommonUtils::markupLabel(const std::string& markup, float fontSize, float width,
                                            TextHAlignment hAlign, TextVAlignment vAlign) {
    HVRMarkupLabel* label = HVRMarkupLabel::create(markup, fontSize, width, hAlign, vAlign);
    // A font size the label refuses: the same label at the default size.
    return label ? label : HVRMarkupLabel::create(markup, Label::kDefaultSystemFontSize, width, hAlign, vAlign);
}

std::string HVRCommonUtils::escapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // The backslash is escaped too, or one in the text would act on the character after it.
        // The bytes of multi-byte UTF-8 characters never equal these three, so such text passes
        // unchanged.
        if (c == '\\' || c == '[' || c == ']') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void HVRCommonUtils::getRGBAProtocols(Node* node, std::vector<Node*>& list) {
    if (!node) return;
    // Appends the direct children only; what the list already holds stays, and the pointers are
    // not retained.
    list.insert(list.end(), node->getChildren().begin(), node->getChildren().end());
}

// --- buttons ---

void HVRCommonUtils::setButtonTitle(ControlButton* button, const std::string& text) {
    if (!button) return;
    for (Control::State state : kButtonStates) button->setTitleForState(text, state);
}

void HVRCommonUtils::setButtonTitleColor(ControlButton* button, const Color3B& colour) {
    if (!button) return;
    for (Control::State state : kButtonStates) button->setTitleColorForState(colour, state);
}

void HVRCommonUtils::setButtonTitleFontSize(ControlButton* button, float size) {
    if (!button) return;
    for (Control::State state : kButtonStates) button->setTitleTTFSizeForState(size, state);
}

void HVRCommonUtils::setButtonTitlePoint(ControlButton* button, const Vec2& point) {
    if (!button) return;
    if (Label* title = button->getTitleLabel()) {
        title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title->setPosition(point);
    }
}

void HVRCommonUtils::setButtonSprite(ControlButton* button, const std::string& frameName) {
    if (!button || frameName.empty()) return;
    // Each state gets a sprite of its own, since a node can have only one parent.
    for (Control::State state : kButtonStates)
        button->setBackgroundSpriteForState(HVRLoadSprite::createScale9Sprite(frameName), state);
}

// --- frame animations ---

void HVRCommonUtils::makeEffectSpr(Sprite* sprite, const char* format, int count, float delay, int index) {
    // The index picks the still frame shown before the animation takes over, not where the
    // animation starts. It counts from 0 while the picture numbers start at 1, so index 2 shows
    // picture 3.
    if (!resetForAnimation(sprite, format, count)) return;
    sprite->setAnchorPoint(Vec2::ZERO);
    const std::vector<SpriteFrame*> frames = seriesFrames(format, 1, count);
    showFrame(sprite, frames, index);
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, delay))));
}

// Here start is the number of the first picture, and the anchor point is left as it was.
void HVRCommonUtils::makeEffectSprFromIndex(Sprite* sprite, const char* format, int count, float delay, int start) {
    if (!resetForAnimation(sprite, format, count)) return;
    const std::vector<SpriteFrame*> frames = seriesFrames(format, start, count);
    showFrame(sprite, frames, 0);
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, delay))));
}

void HVRCommonUtils::makeInternalEffectSpr(Sprite* sprite, const char* format, int count, float delay, int index,
                                           float pause) {
    if (!resetForAnimation(sprite, format, count)) return;
    sprite->setAnchorPoint(Vec2::ZERO);
    const std::vector<SpriteFrame*> frames = seriesFrames(format, 1, count);
    showFrame(sprite, frames, index);
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(frames, delay));
    // The pause comes before each round, including the first; a negative one counts as 0.
    sprite->runAction(RepeatForever::create(Sequence::create({DelayTime::create(std::max(0.f, pause)), animate})));
}

void HVRCommonUtils::makeOnceEffectSpr(Sprite* sprite, const char* format, int count, float wait, float delay) {
    if (!resetForAnimation(sprite, format, count)) return;
    sprite->setAnchorPoint(Vec2::ZERO);
    const std::vector<SpriteFrame*> frames = seriesFrames(format, 1, count);
    showFrame(sprite, frames, 0);
    // No repeat around this sequence: it waits once, plays once and ends.
    sprite->runAction(Sequence::create({DelayTime::create(std::max(0.f, wait)),
                                        Animate::create(Animation::createWithSpriteFrames(frames, delay))}));
}

void HVRCommonUtils::makeTwoAnimatSpr(Sprite* sprite, const char* format, int count, int split, float delay,
                                      int index) {
    if (!resetForAnimation(sprite, format, count)) return;
    sprite->setAnchorPoint(Vec2::ZERO);
    const std::vector<SpriteFrame*> frames = seriesFrames(format, 1, count);
    showFrame(sprite, frames, index);
    // Keeps the cut within the series, so both iterator ranges below are valid.
    const size_t cut = static_cast<size_t>(std::clamp(split, 0, count));
    const std::vector<SpriteFrame*> first(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(cut));
    const std::vector<SpriteFrame*> second(frames.begin() + static_cast<std::ptrdiff_t>(cut), frames.end());
    // Gives 4 to 23 repeats and a pause of 2 to 4 seconds. With count 10 and split 6, pictures 1
    // to 6 play that many times, then 7 to 10 once, then the pause. Both numbers are drawn once
    // per call, so each round of one sprite is alike while several sprites drift apart.
    const int repeats = 4 + std::rand() % 20;
    const float pause = static_cast<float>(2 + std::rand() % 3);
    sprite->runAction(RepeatForever::create(Sequence::create(
        {Repeat::create(Animate::create(Animation::createWithSpriteFrames(first, delay)), repeats),
         Animate::create(Animation::createWithSpriteFrames(second, delay)), DelayTime::create(pause)})));
}

// The first sprite supplies both the texture and the parent, so a null or detached first entry
// means nothing happens. A batch node draws with one texture, so the other sprites must share it.
void HVRCommonUtils::batchSprites(const std::vector<Sprite*>& sprites, int capacity) {
    Sprite* first = sprites.empty() ? nullptr : sprites.front();
    Node* parent = first ? first->getParent() : nullptr;
    if (!parent || !first->getTexture()) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture(), capacity);
    if (!batch) return;
    for (Sprite* sprite : sprites) {
        if (!sprite) continue;
        // Removal drops the parent's reference; this one keeps the sprite alive until the batch
        // holds it.
        sprite->retain();
        sprite->removeFromParent();
        batch->addChild(sprite);
        sprite->release();
    }
    // The parent pointer was read before the loop, which has detached the first sprite from it.
    parent->addChild(batch, -1);
}
