#pragma once

#include <string>

#include "Engine.h"

class HVRLabelBMFont;
class HVRLabelTTF;

// The text label of every screen. A plain node (scale 1, anchor (0, 0), no content size of its
// own) that owns exactly one renderer child, chosen at creation by two class-wide switches:
//
// - bitmap (enableBmFont, on at start): an HVRLabelBMFont;
// - rich (enableRichFont, off at start; used for Arabic when bitmap is off): a RichText, a
//   system-font engine label in "Helvetica" at 20 that also keeps a fill colour and a stroke
//   (the headless engine has no rich-text label, so this kind stands in for it);
// - otherwise TTF: an HVRLabelTTF.
//
// Nearly every node and label operation is forwarded to the renderer; what a renderer cannot do
// is ignored. Position, visibility, z-order, tag and parent are the label node's own. Switch
// changes affect only labels created afterwards. Headless, no renderer has a texture.
class HVRLabel : public engine::Node, public engine::LabelProtocol {
public:
    // The renderer a label got at creation.
    enum class Mode {
        BMFont,  ///< HVRLabelBMFont
        Rich,    ///< HVRLabel::RichText
        TTF,     ///< HVRLabelTTF
    };

    // The rich renderer: a system-font label with a fill colour and a stroke.
    class RichText : public engine::Label {
    public:
        static constexpr const char* kFontName = "Helvetica";
        static constexpr float kFontSize = 20;

        static RichText* create(const std::string& text, float width, engine::TextHAlignment hAlign);

        // The fill colour replaces the node colour as the text's colour.
        void setFontFillColor(const engine::Color3B& color, bool update = true);
        const engine::Color3B& getFontFillColor() const { return m_fillColor; }
        void enableStroke(const engine::Color3B& color, float size, bool update = true);
        void disableStroke() { m_strokeEnabled = false; }
        bool isStrokeEnabled() const { return m_strokeEnabled; }
        const engine::Color3B& getStrokeColor() const { return m_strokeColor; }
        float getStrokeSize() const { return m_strokeSize; }
        // Times the text was drawn again by a fill or stroke change with update on.
        int getRedrawCount() const { return m_redraws; }

        std::string getDescription() const override { return "HVRRichText"; }

    private:
        RichText() = default;

        engine::Color3B m_fillColor{255, 255, 255};
        engine::Color3B m_strokeColor;
        float m_strokeSize = 0;
        bool m_strokeEnabled = false;
        int m_redraws = 0;
    };

    static constexpr const char* kDefaultFntFile = "Arial_Bold.fnt";
    static constexpr float kDefaultFontSize = 24;

    // --- class-wide choice ---
    // False when the code contains any of "zh_TW", "zh_CN", "zh-Hans", "ko", "ja", "ru", "th",
    // "pt", "ar", "nl", "fr", "it", "pl", "tr" (substring test).
    static bool canBeSupportedWithBmpFont(const std::string& languageCode);
    // True when the code begins with "ar".
    static bool canUseRich(const std::string& languageCode);
    static void enableBmFont(bool enable) { m_useBMFont = enable; }
    static void enableRichFont(bool enable) { m_useRichFont = enable; }
    static bool isBmFontEnabled() { return m_useBMFont; }
    static bool isRichFontEnabled() { return m_useRichFont; }
    // Both switches from the localisation controller's language code.
    static void initFont();

    // --- factories (autoreleased, or null when no renderer could be made) ---
    // The core: a renderer by the switches; no font size is set.
    static HVRLabel* create(const std::string& text, const std::string& fntFile, float width,
                            engine::TextHAlignment hAlign, const engine::Vec2& imageOffset);
    static HVRLabel* create(const std::string& text, const std::string& fntFile, float width,
                            engine::TextHAlignment hAlign);
    // Width -1, left; then font size 24.
    static HVRLabel* create(const std::string& text, const std::string& fntFile);
    // create(text, kDefaultFntFile), then the size.
    static HVRLabel* create(const std::string& text, float size);
    static HVRLabel* create(const std::string& text);
    static HVRLabel* create();
    // create(text, size): the font name is not used.
    static HVRLabel* create(const std::string& text, const std::string& fontName, float size);
    static HVRLabel* create(const std::string& text, float size, const engine::Size& dimensions,
                            engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    // An empty label on a bitmap font file: create("", fntFile), size, alignment.
    static HVRLabel* create(const std::string& fntFile, float size, engine::TextHAlignment hAlign);

    ~HVRLabel() override;

    // Re-initialises the active renderer (false without one).
    bool init() override;

    Mode getMode() const { return m_mode; }
    // The renderer node, for effects that need it.
    engine::Node* getFontControl() const;
    HVRLabelBMFont* getBMFontRenderer() const { return m_bmFont; }
    HVRLabelTTF* getTTFRenderer() const { return m_ttf; }
    RichText* getRichRenderer() const { return m_rich; }

    // --- text ---
    // Invalid UTF-8 (and null) is ignored; otherwise the renderer gets the text and the label keeps it.
    void setString(const char* text);
    void setString(const std::string& text) override;
    // Null format: nothing. Not formatted: the format is the text. Formatted: printf-style.
    // The flag is an int: va_start after a parameter that undergoes promotion (bool) is undefined.
    void setString(const char* format, int formatted, ...) __attribute__((format(printf, 2, 4)));
    const std::string& getString() const override { return m_text; }

    // --- font and box ---
    void setFontSize(float size);
    float getFontSize() const;
    std::string getFontName() const;
    // Bitmap mode only.
    void setFntFile(const std::string& fntFile);
    void setAlignment(engine::TextHAlignment hAlign);
    void setHorizontalAlignment(engine::TextHAlignment hAlign);
    // Rich mode only.
    void setVerticalAlignment(engine::TextVAlignment vAlign);
    void setDimensions(const engine::Size& size);
    // Rich mode only.
    void enableStroke(const engine::Color3B& color, float size, bool update);
    // The bitmap label's description, else "NULL".
    std::string getIBMDescription() const;
    // Squeezes a wider text: when the width is less than the text's width at x scale 1 (a bitmap
    // label: content width x font size / 30), x scale := width / that width.
    void setMaxScaleXByWidth(float width);

    // --- scale (the renderer's) ---
    using engine::Node::setScale;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    // Bitmap: the logical scales; otherwise the renderer's node scales.
    float getScale() const;
    float getScaleX() const;
    float getScaleY() const;
    // The renderer's node (drawing) scales.
    float getOriginScaleX() const;
    float getOriginScaleY() const;

    // --- node look, forwarded ---
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const;
    // Bitmap: the label's colour; rich: the fill colour; TTF: the node colour.
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const;
    const engine::Color3B& getDisplayedColor() const;
    void updateDisplayedColor(const engine::Color3B& parentColor) override;
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const;
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const;
    // The renderer's unscaled content size.
    const engine::Size& getContentSize() const;
    // The renderer's box in the label's own coordinates.
    engine::Rect boundingBox() const;

    std::string getDescription() const override { return "HVRLabel"; }

protected:
    HVRLabel() = default;

private:
    // The renderer that is set (never null after a successful create).
    engine::Label* renderer() const;
    void applyString(const std::string& text);

    HVRLabelBMFont* m_bmFont = nullptr;  ///< child, or null
    HVRLabelTTF* m_ttf = nullptr;        ///< child, or null
    RichText* m_rich = nullptr;          ///< child, or null
    std::string m_text;
    Mode m_mode = Mode::TTF;

    static bool m_useBMFont;
    static bool m_useRichFont;
};

// The text of a label that may be missing (a layout member left unbound): nothing for null.
inline void setLabelText(HVRLabel* label, const std::string& text) {
    if (label) label->setString(text);
}
