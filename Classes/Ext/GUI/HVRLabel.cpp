/*
 * Shows a text through one child renderer, picked at creation from two class-wide switches: bitmap
 * first, then rich, otherwise TTF. initFont derives the switches from the language, so it has to
 * run before the labels it should affect are made. The shorter factories all end in the
 * five-argument create and, apart from the one that only fills in the image offset, set a font
 * size on the result. Later calls go through renderer(), or branch on the three pointers where the
 * kinds differ. The label keeps its own copy of the text and changes it together with the
 * renderer's.
 */
#include "Ext/GUI/HVRLabel.h"

#include <cstdarg>
#include <cstdio>

#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "controller/HVRLocalController.h"

using namespace engine;

// While this is on, create does not look at m_useRichFont, so turning rich on alone changes
// nothing.
bool HVRLabel::m_useBMFont = true;
bool HVRLabel::m_useRichFont = false;

// --- rich renderer ---

HVRLabel::RichText* HVRLabel::RichText::create(const std::string& text, float width, TextHAlignment hAlign) {
    auto* label = new RichText();
    // The -1 that the two-string factory passes for the width becomes 0 here, so the box never
    // gets a negative width; 150 stays 150.
    return autoreleasedOrNull(label, label->initWithSystemFont(text, kFontName, kFontSize,
                                                               Size(width > 0 ? width : 0, 0), hAlign,
                                                               TextVAlignment::TOP));
}

// A caller with several changes can pass update as false until the last one, so that they count as
// one redraw.
void HVRLabel::RichText::setFontFillColor(const Color3B& color, bool update) {
    m_fillColor = color;
    if (update) ++m_redraws;
}

void HVRLabel::RichText::enableStroke(const Color3B& color, float size, bool update) {
    m_strokeEnabled = true;
    m_strokeColor = color;
    m_strokeSize = size;
    if (update) ++m_redraws;
}

// --- class-wide choice ---

bool HVRLabel::canBeSupportedWithBmpFont(const std::string& languageCode) {
    static const char* const kUnsupported[] = {"zh_TW", "zh_CN", "zh-Hans", "ko", "ja", "ru", "th",
                                               "pt",    "ar",    "nl",      "fr", "it", "pl", "tr"};
    // A hit anywhere in the code rules the bitmap font out: "pt_BR" contains "pt" and gives false,
    // while "en" matches nothing and gives true. An empty code gives true as well.
    for (const char* part : kUnsupported)
        if (languageCode.find(part) != std::string::npos) return false;
    return true;
}

// A code shorter than two characters compares unequal, so an empty one gives false without a
// length check.
bool HVRLabel::canUseRich(const std::string& languageCode) { return languageCode.compare(0, 2, "ar") == 0; }

void HVRLabel::initFont() {
    const std::string code = HVRLocalController::shared()->getLanguageFileName();
    // A code that begins with "ar" also contains it, so it turns bitmap off and rich on; this
    // method never leaves both on. For "ko" both end up off, which selects TTF.
    m_useBMFont = canBeSupportedWithBmpFont(code);
    m_useRichFont = canUseRich(code);
}

// --- factories ---

HVRLabel* HVRLabel::create(const std::string& text, const std::string& fntFile, float width, TextHAlignment hAlign,
                           const Vec2& imageOffset) {
    auto* label = new HVRLabel();
    // Node::init is named explicitly because the label's own init works on an existing renderer:
    // with none made yet it would return false and end the creation here.
    if (!label->Node::init()) {
        label->release();
        return nullptr;
    }
    // A text the label would not accept is not shown either.
    const std::string shown = isValidUtf8(text) ? text : std::string();
    Label* renderer = nullptr;
    if (m_useBMFont) {
        label->m_bmFont = HVRLabelBMFont::create(shown, fntFile, width, hAlign, imageOffset);
        label->m_mode = Mode::BMFont;
        renderer = label->m_bmFont;
    } else if (m_useRichFont) {
        label->m_rich = RichText::create(shown, width, hAlign);
        label->m_mode = Mode::Rich;
        renderer = label->m_rich;
    } else {
        label->m_ttf = HVRLabelTTF::create(shown, fntFile, width, hAlign, imageOffset);
        label->m_mode = Mode::TTF;
        renderer = label->m_ttf;
    }
    if (!renderer) {
        // The label is not autoreleased yet, so this drops the reference that came from new.
        label->release();
        return nullptr;
    }
    label->m_text = shown;
    // The renderer came back autoreleased, and being a child is what keeps it alive. The typed
    // pointers are plain ones, so the renderer must stay a child for as long as the label is used.
    label->addChild(renderer);
    label->autorelease();
    return label;
}

HVRLabel* HVRLabel::create(const std::string& text, const std::string& fntFile, float width,
                           TextHAlignment hAlign) {
    return create(text, fntFile, width, hAlign, Vec2::ZERO);
}

HVRLabel* HVRLabel::create(const std::string& text, const std::string& fntFile) {
    HVRLabel* label = create(text, fntFile, -1, TextHAlignment::LEFT, Vec2::ZERO);
    // The core create leaves a renderer at its own starting size, 20 for a rich one; this brings
    // every mode to the same default.
    if (label) label->setFontSize(kDefaultFontSize);
    return label;
}

HVRLabel* HVRLabel::create(const std::string& text, float size) {
    HVRLabel* label = create(text, kDefaultFntFile);
    if (label) label->setFontSize(size);
    return label;
}

HVRLabel* HVRLabel::create(const std::string& text) { return create(text, kDefaultFontSize); }

HVRLabel* HVRLabel::create() { return create(std::string()); }

HVRLabel* HVRLabel::create(const std::string& text, const std::string& fontName, float size) {
    (void)fontName;
    return create(text, size);
}

HVRLabel* HVRLabel::create(const std::string& text, float size, const Size& dimensions, TextHAlignment hAlign,
                           TextVAlignment vAlign) {
    HVRLabel* label = create(text, kDefaultFntFile);
    if (!label) return nullptr;
    label->setFontSize(size);
    // In bitmap mode only the width of the box counts, and the vertical alignment set below
    // reaches a rich renderer only.
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(hAlign);
    label->setVerticalAlignment(vAlign);
    return label;
}

// The first argument is a font file here but a text in create(text, size): adding an alignment to
// such a call would turn its text into a file name.
HVRLabel* HVRLabel::create(const std::string& fntFile, float size, TextHAlignment hAlign) {
    HVRLabel* label = create(std::string(), fntFile);
    if (!label) return nullptr;
    label->setFontSize(size);
    label->setAlignment(hAlign);
    return label;
}

HVRLabel::~HVRLabel() = default;

// The renderer starts again with an empty text, and m_text is cleared only when that worked, so
// the two stay equal. The font size goes back too: to 24 for bitmap, to 20 for rich.
bool HVRLabel::init() {
    bool done = false;
    if (m_bmFont)
        done = m_bmFont->init();
    else if (m_rich)
        done = m_rich->initWithSystemFont("", RichText::kFontName, RichText::kFontSize, Size::ZERO,
                                          TextHAlignment::LEFT, TextVAlignment::TOP);
    else if (m_ttf)
        done = m_ttf->init();
    if (done) m_text.clear();
    return done;
}

// create sets one of the pointers at most, so the order of the tests does not change the result.
// It is null while none is set, which is why callers test it.
Label* HVRLabel::renderer() const {
    if (m_bmFont) return m_bmFont;
    if (m_rich) return m_rich;
    return m_ttf;
}

Node* HVRLabel::getFontControl() const { return renderer(); }

// --- text ---

void HVRLabel::applyString(const std::string& text) {
    // Returning before either write keeps the renderer and m_text in step: a rejected text leaves
    // the previous one in both.
    if (!isValidUtf8(text)) return;
    if (Label* label = renderer()) label->setString(text);
    m_text = text;
}

void HVRLabel::setString(const char* text) {
    if (text) applyString(text);
}

void HVRLabel::setString(const std::string& text) { applyString(text); }

void HVRLabel::setString(const char* format, int formatted, ...) {
    if (!format) return;
    // Without the flag a percent sign is ordinary text: "50%" is shown as it stands and no
    // arguments are read.
    if (!formatted) {
        applyString(format);
        return;
    }
    va_list args;
    va_start(args, formatted);
    va_list again;
    // The measuring call uses up args, so the copy for the writing call has to be taken before it.
    va_copy(again, args);
    // Without a buffer vsnprintf only returns the length, terminator not counted: "%d/%d" with 3
    // and 10 gives 4.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One more byte leaves room for the terminator, 5 in that example; the second resize cuts
        // the string back to 4.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    // Length 0 still goes through and empties the label. A negative length means that formatting
    // failed, and the old text stays.
    if (length >= 0) applyString(text);
}

// --- font and box ---

void HVRLabel::setFontSize(float size) {
    if (m_bmFont)
        m_bmFont->setFontSize(size);
    else if (m_rich)
        m_rich->setSystemFontSize(size);
    else if (m_ttf)
        m_ttf->setFontSize(size);
}

float HVRLabel::getFontSize() const {
    if (m_bmFont) return m_bmFont->getFontSize();
    if (m_rich) return m_rich->getSystemFontSize();
    if (m_ttf) return m_ttf->getFontSize();
    return 0;
}

std::string HVRLabel::getFontName() const {
    if (m_bmFont) return m_bmFont->getFontName();
    if (m_rich) return m_rich->getSystemFontName();
    // TTF mode reports this fixed name, whichever font file the label was created with.
    return "Arial";
}

void HVRLabel::setFntFile(const std::string& fntFile) {
    if (m_bmFont) m_bmFont->setFntFile(fntFile);
}

void HVRLabel::setAlignment(TextHAlignment hAlign) {
    if (m_bmFont)
        m_bmFont->setAlignment(hAlign);
    else if (m_rich)
        m_rich->setHorizontalAlignment(hAlign);
    else if (m_ttf)
        m_ttf->setAlignment(hAlign);
}

void HVRLabel::setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign); }

void HVRLabel::setVerticalAlignment(TextVAlignment vAlign) {
    if (m_rich) m_rich->setVerticalAlignment(vAlign);
}

void HVRLabel::setDimensions(const Size& size) {
    if (m_bmFont)
        m_bmFont->setDimensions(size);
    else if (m_rich)
        m_rich->setDimensions(size);
    else if (m_ttf)
        m_ttf->setDimensions(size);
}

void HVRLabel::enableStroke(const Color3B& color, float size, bool update) {
    if (m_rich) m_rich->enableStroke(color, size, update);
}

std::string HVRLabel::getIBMDescription() const { return m_bmFont ? m_bmFont->getDescription() : "NULL"; }

void HVRLabel::setMaxScaleXByWidth(float width) {
    Label* label = renderer();
    if (!label) return;
    // The width the text takes at x scale 1; a bitmap label draws its sheet at size / design size.
    float naturalWidth = label->getContentSize().width;
    // A content width of 200 at font size 24 gives 200 x 24 / 30 = 160.
    if (m_bmFont) naturalWidth *= m_bmFont->getFontSize() / HVRLabelBMFont::kDesignFontSize;
    // With width 120 the x scale becomes 120 / 160 = 0.75; the bitmap renderer then draws at 0.75
    // x 0.8 = 0.6, and 200 x 0.6 is 120 again. A text that fits keeps the x scale it has. A
    // natural width of 0 never passes the test, so there is no division by zero.
    if (width >= 0 && width < naturalWidth) setScaleX(width / naturalWidth);
}

// --- scale ---

void HVRLabel::setScale(float scale) {
    // Only the renderer is scaled. The label node stays at 1, so another child added to the label
    // keeps its size.
    if (Label* label = renderer()) label->setScale(scale);
}

void HVRLabel::setScale(float scaleX, float scaleY) {
    if (Label* label = renderer()) label->setScale(scaleX, scaleY);
}

void HVRLabel::setScaleX(float scaleX) {
    if (Label* label = renderer()) label->setScaleX(scaleX);
}

void HVRLabel::setScaleY(float scaleY) {
    if (Label* label = renderer()) label->setScaleY(scaleY);
}

float HVRLabel::getScale() const {
    // The typed pointer reaches the getter of HVRLabelBMFont, which returns the logical scale: 1
    // for an unscaled label at size 24, where getOriginScaleX gives 0.8.
    if (m_bmFont) return m_bmFont->getScale();
    Label* label = renderer();
    return label ? label->getScale() : 1;
}

float HVRLabel::getScaleX() const {
    if (m_bmFont) return m_bmFont->getScaleX();
    Label* label = renderer();
    return label ? label->getScaleX() : 1;
}

float HVRLabel::getScaleY() const {
    if (m_bmFont) return m_bmFont->getScaleY();
    Label* label = renderer();
    return label ? label->getScaleY() : 1;
}

float HVRLabel::getOriginScaleX() const {
    Label* label = renderer();
    return label ? label->Node::getScaleX() : 1;
}

float HVRLabel::getOriginScaleY() const {
    Label* label = renderer();
    return label ? label->Node::getScaleY() : 1;
}

// --- node look ---

void HVRLabel::setAnchorPoint(const Vec2& anchor) {
    // The label's own anchor stays as it is, so this shifts the text around the label's position.
    if (Label* label = renderer()) label->setAnchorPoint(anchor);
}

void HVRLabel::setOpacity(uint8_t opacity) {
    if (Label* label = renderer()) label->setOpacity(opacity);
}

uint8_t HVRLabel::getOpacity() const {
    Label* label = renderer();
    return label ? label->getOpacity() : Node::getOpacity();
}

void HVRLabel::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The parent's opacity goes straight to the renderer and the label's own displayed value is
    // not updated, so getDisplayedOpacity has to ask the renderer too.
    if (Label* label = renderer()) label->updateDisplayedOpacity(parentOpacity);
}

uint8_t HVRLabel::getDisplayedOpacity() const {
    Label* label = renderer();
    return label ? label->getDisplayedOpacity() : Node::getDisplayedOpacity();
}

void HVRLabel::setCascadeOpacityEnabled(bool enabled) {
    if (Label* label = renderer()) label->setCascadeOpacityEnabled(enabled);
}

bool HVRLabel::isCascadeOpacityEnabled() const {
    Label* label = renderer();
    return label && label->isCascadeOpacityEnabled();
}

void HVRLabel::setColor(const Color3B& color) {
    // A rich renderer takes its text colour from the fill colour, so the colour goes there, with
    // update on. getColor has the matching branch; change the two together.
    if (m_bmFont)
        m_bmFont->setColor(color);
    else if (m_rich)
        m_rich->setFontFillColor(color, true);
    else if (m_ttf)
        m_ttf->setColor(color);
}

const Color3B& HVRLabel::getColor() const {
    if (m_rich) return m_rich->getFontFillColor();
    Label* label = renderer();
    return label ? label->getColor() : Node::getColor();
}

const Color3B& HVRLabel::getDisplayedColor() const {
    // Unlike getColor this has no rich branch: it gives the renderer's displayed node colour, not
    // the fill colour.
    Label* label = renderer();
    return label ? label->getDisplayedColor() : Node::getDisplayedColor();
}

void HVRLabel::updateDisplayedColor(const Color3B& parentColor) {
    if (Label* label = renderer()) label->updateDisplayedColor(parentColor);
}

void HVRLabel::setCascadeColorEnabled(bool enabled) {
    if (Label* label = renderer()) label->setCascadeColorEnabled(enabled);
}

bool HVRLabel::isCascadeColorEnabled() const {
    Label* label = renderer();
    return label && label->isCascadeColorEnabled();
}

void HVRLabel::setOpacityModifyRGB(bool modify) {
    if (Label* label = renderer()) label->setOpacityModifyRGB(modify);
}

bool HVRLabel::isOpacityModifyRGB() const {
    Label* label = renderer();
    return label && label->isOpacityModifyRGB();
}

const Size& HVRLabel::getContentSize() const {
    Label* label = renderer();
    return label ? label->getContentSize() : Node::getContentSize();
}

Rect HVRLabel::boundingBox() const {
    Label* label = renderer();
    // The label's own position is not part of this box; add it before comparing with the label's
    // siblings.
    return label ? label->getBoundingBox() : Rect();
}
