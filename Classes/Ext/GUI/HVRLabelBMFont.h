#pragma once

#include <string>

#include "Engine.h"

// The bitmap-font renderer of HVRLabel: an engine bitmap-font label whose sheets are drawn for a
// design size of kDesignFontSize. It keeps a logical font size and logical scales; the node scale
// the engine draws with is always logical scale x font size / kDesignFontSize, per axis.
// Operations a bitmap label cannot do (vertical alignment, stroke) do nothing.
class HVRLabelBMFont : public engine::Label {
public:
    static constexpr float kDesignFontSize = 30;
    static constexpr float kDefaultFontSize = 24;
    static constexpr const char* kDefaultFntFile = "Arial_Bold.fnt";

    // The core factory; width -1 (or 0) means no wrapping.
    static HVRLabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                                  engine::TextHAlignment hAlign, const engine::Vec2& imageOffset);
    static HVRLabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                                  engine::TextHAlignment hAlign);
    // Width -1, left, then font size kDefaultFontSize.
    static HVRLabelBMFont* create(const std::string& text, const std::string& fntFile);
    // On kDefaultFntFile, then size, dimensions and both alignments.
    static HVRLabelBMFont* create(const std::string& text, float size, const engine::Size& dimensions,
                                  engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    // On kDefaultFntFile, then the size.
    static HVRLabelBMFont* create(const std::string& text, float size);
    static HVRLabelBMFont* create(const std::string& text);
    static HVRLabelBMFont* create();
    // The same as create(text, size): the font file is not used.
    static HVRLabelBMFont* create(const std::string& text, const std::string& fntFile, float size);

    // initWithString("", kDefaultFntFile, -1, left, (0, 0)).
    bool init() override;
    // The engine label's own; then font name "Arial", font size 24, logical scales 1 (the node
    // scale is not touched).
    virtual bool initWithString(const std::string& text, const std::string& fntFile, float width,
                                engine::TextHAlignment hAlign, const engine::Vec2& imageOffset);

    // --- scale: logical in, drawing scale out ---
    using engine::Label::setScale;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    // The logical scales (the x one for getScale).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The node (drawing) scales, font-size factor included.
    float getOriginScaleX() const { return engine::Node::getScaleX(); }
    float getOriginScaleY() const { return engine::Node::getScaleY(); }

    // --- font ---
    // Stores the size and rescales the node.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    const std::string& getFontName() const { return m_fontName; }
    // The bitmap font file with image offset (0, 0).
    void setFntFile(const std::string& fntFile);
    void enableStroke(const engine::Color3B& color, float size, bool update) {
        (void)color;
        (void)size;
        (void)update;
    }

    // --- text and box ---
    using engine::Label::setString;
    void setString(const char* text) { engine::Label::setString(text ? std::string(text) : std::string()); }
    void setString(const std::string& text) override { engine::Label::setString(text); }
    // Only the width counts, as the line width.
    void setDimensions(const engine::Size& size) override;
    using engine::Label::setAlignment;
    void setAlignment(engine::TextHAlignment hAlign) override;
    void setHorizontalAlignment(engine::TextHAlignment hAlign) override;
    // Nothing: bitmap labels are top aligned.
    void setVerticalAlignment(engine::TextVAlignment vAlign) override { (void)vAlign; }

    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;

    std::string getDescription() const override { return "HVRLabelBMFont"; }

protected:
    HVRLabelBMFont() = default;

private:
    void applyScale();

    std::string m_fontName;
    float m_fontSize = kDefaultFontSize;
    float m_scaleX = 1;  ///< logical x scale
    float m_scaleY = 1;  ///< logical y scale
};
