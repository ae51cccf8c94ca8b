#pragma once

#include <string>

#include "Engine.h"

// The system-font renderer of HVRLabel: an engine label in system-font mode. Operations a
// system-font label does not do here (bitmap font file, vertical alignment change, stroke) do
// nothing.
class HVRLabelTTF : public engine::Label {
public:
    static constexpr float kDefaultFontSize = 30;

    // Empty, size kDefaultFontSize, left and top.
    static HVRLabelTTF* create();
    // These three: no dimensions, horizontal centre, vertical top; the font name is always the
    // system default.
    static HVRLabelTTF* create(const std::string& text);
    static HVRLabelTTF* create(const std::string& text, float size);
    static HVRLabelTTF* create(const std::string& text, const std::string& fontName, float size);
    static HVRLabelTTF* create(const std::string& text, float size, const engine::Size& dimensions,
                               engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    // Size kDefaultFontSize, no dimensions, the alignment, vertical centre; the font file, width
    // and image offset are not used.
    static HVRLabelTTF* create(const std::string& text, const std::string& fntFile, float width,
                               engine::TextHAlignment hAlign, const engine::Vec2& imageOffset);

    // initWithString("", "", kDefaultFontSize, no dimensions, left, top).
    bool init() override;
    // An empty font name means the system default.
    virtual bool initWithString(const std::string& text, const std::string& fontName, float size,
                                const engine::Size& dimensions, engine::TextHAlignment hAlign,
                                engine::TextVAlignment vAlign);

    using engine::Label::setString;
    void setString(const char* text) { engine::Label::setString(text ? std::string(text) : std::string()); }

    // "Arial", whatever system font is used.
    std::string getFontName() const { return "Arial"; }
    float getFontSize() const { return getSystemFontSize(); }
    void setFontSize(float size) { setSystemFontSize(size); }
    // Alignment (h, current vertical).
    using engine::Label::setAlignment;
    void setAlignment(engine::TextHAlignment hAlign) override;
    void setHorizontalAlignment(engine::TextHAlignment hAlign) override;
    // Nothing.
    void setVerticalAlignment(engine::TextVAlignment vAlign) override { (void)vAlign; }
    void setFntFile(const std::string& fntFile) { (void)fntFile; }
    void enableStroke(const engine::Color3B& color, float size, bool update) {
        (void)color;
        (void)size;
        (void)update;
    }
    // The node scales.
    float getOriginScaleX() const { return getScaleX(); }
    float getOriginScaleY() const { return getScaleY(); }

    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;

    std::string getDescription() const override { return "HVRLabelTTF"; }

protected:
    HVRLabelTTF() = default;
};
