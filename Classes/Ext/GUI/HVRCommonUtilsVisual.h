#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRCommonUtils.h"

// The widget helpers of HVRCommonUtils: grey and highlight, filter sprites, sizes and placement,
// button states and frame animations (HVRCommonUtilsVisual.cpp).
namespace HVRCommonUtils {
    // The grey or the normal program on a sprite (ETC1 variants for split-alpha textures).
    void setSpriteGray(engine::Sprite* sprite, bool gray);
    // The grey or the plain texture program on a nine-patch (its own parts).
    void setScale9SpriteGray(engine::Scale9Sprite* sprite, bool gray);
    // The same on the backgrounds of the normal, highlighted and disabled states.
    void setControlButtonGray(engine::ControlButton* button, bool gray);
    // Walks the node's children: sprites, nine-patches and buttons greyed, labels made white,
    // other nodes walked.
    void setNodeGray(engine::Node* node, bool gray);
    // The pixel rule of graylightWithCCSprite: with light every channel below 206 gains 50 and the
    // others become 255; without it the grey of the engine's grey weights (they add up to 1,
    // truncated); alpha unchanged.
    void graylightPixel(unsigned char* rgba, bool light);
    // A new sprite from the sprite's pixels read back through a render texture, each pixel by
    // graylightPixel; null for a null sprite or one without a size.
    engine::Sprite* graylightWithCCSprite(engine::Sprite* sprite, bool light);
    // HVRLoadSprite::createSprite(name) drawn with the grey program.
    engine::Sprite* createGraySprite(const std::string& name);
    // A filter sprite of the frame with setParam; null when the frame is missing.
    engine::Sprite* addFilterSprite(const std::string& frameName, const engine::Color3B& colour,
                                    float brightness, float contrast, float saturation);
    // Scales the sprite uniformly so that its larger side is `size`; without enlarge a sprite that
    // fits already keeps its scale. Null is ignored. Returns the sprite.
    engine::Sprite* setSpriteMaxSize(engine::Sprite* sprite, float size, bool enlarge = false);
    // Mode 1: the child scaled to the container's width; 2: to its height; 0: stretched to both;
    // then centred in the container and added. Any other mode adds nothing.
    void fitContainerSizeAndAddChild(engine::Node* container, engine::Node* child, int mode);
    // A wrapping label of a markup text ("[color=…]…[/color]"; the headless rich text keeps the
    // markup as its text), `width` wide and as tall as its lines, with the markup's links tapped
    // by number (HVRMarkupLabel); never null.
    HVRMarkupLabel* markupLabel(const std::string& markup, float fontSize, float width,
                                engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT,
                                engine::TextVAlignment vAlign = engine::TextVAlignment::TOP);
    // The text with every backslash and square bracket escaped by a backslash: in a markup text it
    // reads as the same text and opens no tag. The one way untrusted text (players', the web's,
    // the server's free texts) goes into markup.
    std::string escapeMarkup(const std::string& text);
    // Appends the node's direct children.
    void getRGBAProtocols(engine::Node* node, std::vector<engine::Node*>& list);
    // Moves the sprites (null ones skipped) into one batch node on the first one's texture, added
    // to the first one's parent at z-order -1; nothing without a first sprite in a parent.
    void batchSprites(const std::vector<engine::Sprite*>& sprites, int capacity);
    // The same title, title colour or font size for the normal, highlighted and disabled states.
    void setButtonTitle(engine::ControlButton* button, const std::string& text);
    void setButtonTitleColor(engine::ControlButton* button, const engine::Color3B& colour);
    void setButtonTitleFontSize(engine::ControlButton* button, float size);
    // The title label at the point, anchored at its centre.
    void setButtonTitlePoint(engine::ControlButton* button, const engine::Vec2& point);
    // A nine-patch of the frame as the background of the three states.
    void setButtonSprite(engine::ControlButton* button, const std::string& frameName);
    // Frame animations of a printf-style format with one number; each stops the sprite's actions
    // and sets its scale to 1 first. An index not below count shows the last frame.
    void makeEffectSpr(engine::Sprite* sprite, const char* format, int count, float delay, int index);
    void makeEffectSprFromIndex(engine::Sprite* sprite, const char* format, int count, float delay,
                                int start);
    void makeInternalEffectSpr(engine::Sprite* sprite, const char* format, int count, float delay, int index,
                               float pause);
    void makeOnceEffectSpr(engine::Sprite* sprite, const char* format, int count, float wait, float delay);
    void makeTwoAnimatSpr(engine::Sprite* sprite, const char* format, int count, int split, float delay,
                          int index);
    // An invisible touch area with callbacks (HVRCommonUtilsButtonNode.h).
    class ButtonNode;
}  // namespace HVRCommonUtils
