#pragma once

#include <string>
#include <vector>

#include "scene/Node.h"

namespace engine {

enum class TextHAlignment {
    LEFT,    ///< lines start at the left edge of the box
    CENTER,  ///< lines are centred in the box
    RIGHT,   ///< lines end at the right edge of the box
};

enum class TextVAlignment {
    TOP,     ///< the text block hangs from the top of the box
    CENTER,  ///< the text block is centred in the box
    BOTTOM,  ///< the text block stands on the bottom of the box
};

// The text interface of labels and of nodes that act as labels.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

// A text label of one of two kinds: a bitmap-font label (a glyph sheet from a ".fnt" file) or a
// system-font label (a TrueType font by name and size). Nothing is drawn; the label keeps its text,
// fonts, box and alignment, and measures its text by fixed rules so that layouts are predictable:
//
// - Advance of a code point: kNarrowAdvance x font size below U+1100 (Latin, Greek, Cyrillic,
//   Arabic, Thai, ...), kWideAdvance x font size from U+1100 on (Hangul, CJK, kana, ...). '\r' has
//   no width; '\n' ends a line.
// - Line height: 1.2 x font size (computed as size x 6 / 5, so 20 gives exactly 24); the text is
//   as high as its lines.
// - Wrapping (a line width above 0): lines break at blanks (space, tab); the blanks at a break
//   belong to neither line, trailing blanks of a paragraph stay when they fit. A wide code point
//   may start a new line by itself. A word longer than the line width is cut by code points, at
//   least one per line.
// - Font size used: the system font size, or for a bitmap font the sheet's design size (the "size="
//   of the file's "info" line when the file can be read, kBMFontDesignSize otherwise).
// - Content size of a bitmap-font label: the widest line by the lines' total height. Of a
//   system-font label: the same, except that a dimension above 0 replaces the measured value.
//   The empty text has no lines (0 by 0, or the dimensions).
// The font file itself is not needed: a missing ".fnt" file only leaves the design size at its
// default. Labels are anchored at their middle, (0.5, 0.5).
class Label : public Node, public LabelProtocol {
public:
    enum class Type {
        BMFONT,       ///< bitmap glyph sheet
        SYSTEM_FONT,  ///< TrueType font by name and size
    };

    // One laid-out line: its text, its width, and its lower-left corner in the label's space.
    struct Line {
        std::string text;
        float width = 0;
        Vec2 origin;
    };

    static constexpr float kNarrowAdvance = 0.5f;       ///< per font size, code points below U+1100
    static constexpr float kWideAdvance = 1.0f;         ///< per font size, code points from U+1100 on
    static constexpr char32_t kFirstWideCodePoint = 0x1100;
    static constexpr float kBMFontDesignSize = 30;      ///< glyph size of a sheet that does not say
    static constexpr float kDefaultSystemFontSize = 24; ///< of create() and init()

    // An empty system-font label in the default font at kDefaultSystemFontSize.
    static Label* create();
    // maxLineWidth 0 or less: no wrapping. The image offset is kept for the sheet's glyph lookup.
    static Label* createWithBMFont(const std::string& text, const std::string& fntFile, float maxLineWidth = 0,
                                   TextHAlignment hAlign = TextHAlignment::LEFT,
                                   const Vec2& imageOffset = Vec2::ZERO);
    // An empty font name means the system's default font. Dimensions 0 by 0: the box follows the text.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    virtual bool initWithBMFont(const std::string& text, const std::string& fntFile, float maxLineWidth,
                                TextHAlignment hAlign, const Vec2& imageOffset);
    // A font size of 0 or less fails.
    virtual bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                    const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    Type getLabelType() const { return _type; }

    // --- text ---
    // Takes any bytes; code points are decoded as utf8ToUtf32 does (callers check with isValidUtf8).
    void setString(const std::string& text) override;
    const std::string& getString() const override { return _text; }
    // Code points of the text.
    size_t getStringLength() const;
    int getStringNumLines() const { return static_cast<int>(_lines.size()); }
    // The lines as laid out, top line first.
    const std::vector<Line>& getLines() const { return _lines; }

    // --- bitmap font (turns the label into a bitmap-font label) ---
    virtual void setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getBMFontFilePath() const { return _fntFile; }
    const Vec2& getImageOffset() const { return _imageOffset; }
    // The sheet's design size; the size a bitmap label measures with.
    float getBMFontSize() const { return _bmFontSize; }

    // --- system font (turns the label into a system-font label) ---
    virtual void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _systemFontName; }
    // A size of 0 measures the text as empty; negative sizes are ignored.
    virtual void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }

    // The font size the text is measured with (bitmap: the design size; system: the font size).
    float getRenderingFontSize() const;
    float getLineHeight() const { return lineHeightFor(getRenderingFontSize()); }

    // --- box ---
    // Wrapping width of either kind; 0 or less: no wrapping.
    virtual void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // Box of a system-font label: a width above 0 wraps the text and fixes the box width (in place
    // of the line width), a height above 0 fixes the box height. A bitmap-font label takes only the
    // width, as its line width, and keeps no dimensions.
    virtual void setDimensions(const Size& dimensions);
    void setDimensions(float width, float height) { setDimensions(Size(width, height)); }
    const Size& getDimensions() const { return _dimensions; }

    // --- alignment (placement of the lines in the box; never changes the content size) ---
    virtual void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    virtual void setHorizontalAlignment(TextHAlignment hAlign);
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    virtual void setVerticalAlignment(TextVAlignment vAlign);
    TextVAlignment getVerticalAlignment() const { return _vAlign; }

    // --- look (the colour is the node colour; opacity is the node opacity) ---
    void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
    using Node::getDisplayedColor;
    using Node::getDisplayedOpacity;
    using Node::updateDisplayedColor;
    using Node::updateDisplayedOpacity;

    // --- measurement rules, for code that sizes things around text ---
    static float advanceOf(char32_t codePoint, float fontSize);
    // 1.2 x the font size.
    static float lineHeightFor(float fontSize) { return fontSize * 6 / 5; }
    // The lines of a text at a font size and line width (0 or less: no wrapping); origins are
    // left-aligned from the top line at y = 0 downwards.
    static std::vector<Line> layoutLines(const std::string& text, float fontSize, float maxLineWidth);
    // The size a label without dimensions would have.
    static Size measureText(const std::string& text, float fontSize, float maxLineWidth = 0);
    // The "size=" of a bitmap font file's "info" line; kBMFontDesignSize when the file cannot be
    // read or does not say. Kept per file while the file stays as it was read; a name found
    // through the search paths is looked up once a frame (see frameStamp).
    static float readBMFontDesignSize(const std::string& fntFile);

    // Records its quad under its text.
    void draw(Renderer* renderer) override;

    std::string getDescription() const override { return "Label"; }

protected:
    Label() = default;

    // Lays out the text again and sets the content size.
    void updateContent();

private:
    Type _type = Type::SYSTEM_FONT;
    std::string _text;
    std::vector<Line> _lines;
    std::string _fntFile;
    Vec2 _imageOffset;
    float _bmFontSize = kBMFontDesignSize;
    std::string _systemFontName;
    float _systemFontSize = kDefaultSystemFontSize;
    float _maxLineWidth = 0;
    Size _dimensions;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    bool _opacityModifyRGB = false;
};

}  // namespace engine
