/*
 * Sets up a system-font label for a set of factories that differ only in their defaults. The text
 * factories funnel into the five-argument create, which, like the plain create through init, ends
 * in initWithString and from there in the engine's system-font setup.
 */
#include "Ext/GUI/HVRLabelTTF.h"

using namespace engine;

HVRLabelTTF* HVRLabelTTF::create() {
    auto* label = new HVRLabelTTF();
    return autoreleasedOrNull(label, label->init());
}

HVRLabelTTF* HVRLabelTTF::create(const std::string& text) { return create(text, kDefaultFontSize); }

HVRLabelTTF* HVRLabelTTF::create(const std::string& text, float size) {
    return create(text, size, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
}

HVRLabelTTF* HVRLabelTTF::create(const std::string& text, const std::string& fontName, float size) {
    (void)fontName;
    return create(text, size);
}

HVRLabelTTF* HVRLabelTTF::create(const std::string& text, float size, const Size& dimensions,
                                 TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new HVRLabelTTF();
    // The empty name selects the system default; a failed setup gives null.
    return autoreleasedOrNull(label, label->initWithString(text, "", size, dimensions, hAlign, vAlign));
}

HVRLabelTTF* HVRLabelTTF::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment hAlign, const Vec2& imageOffset) {
    (void)fntFile;
    (void)width;
    (void)imageOffset;
    // Only text and hAlign get through; the size is 30 whatever width is passed.
    return create(text, kDefaultFontSize, Size::ZERO, hAlign, TextVAlignment::CENTER);
}

bool HVRLabelTTF::init() {
    return initWithString("", "", kDefaultFontSize, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

bool HVRLabelTTF::initWithString(const std::string& text, const std::string& fontName, float size,
                                 const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return Label::initWithSystemFont(text, fontName, size, dimensions, hAlign, vAlign);
}

// The base call takes both alignments, so the current vertical one is read and passed back; a
// fixed value here would undo the one given at creation.
void HVRLabelTTF::setAlignment(TextHAlignment hAlign) { Label::setAlignment(hAlign, getVerticalAlignment()); }

void HVRLabelTTF::setHorizontalAlignment(TextHAlignment hAlign) {
    Label::setAlignment(hAlign, getVerticalAlignment());
}

void HVRLabelTTF::setOpacity(uint8_t opacity) { Label::setOpacity(opacity); }

void HVRLabelTTF::setColor(const Color3B& color) { Label::setColor(color); }
