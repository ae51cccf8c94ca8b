/*
 * Draws text from a bitmap font sheet and reaches other font sizes by scaling the node, since the
 * sheet has one design size. The setters store a logical scale or a font size and pass scale times
 * size over design size to the engine label. The factories build the label first and set size and
 * box afterwards, because initWithString puts the size and the logical scales back to their
 * defaults.
 */
#include "Ext/GUI/HVRLabelBMFont.h"

using namespace engine;

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                       TextHAlignment hAlign, const Vec2& imageOffset) {
    auto* label = new HVRLabelBMFont();
    return autoreleasedOrNull(label, label->initWithString(text, fntFile, width, hAlign, imageOffset));
}

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                       TextHAlignment hAlign) {
    return create(text, fntFile, width, hAlign, Vec2::ZERO);
}

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, const std::string& fntFile) {
    HVRLabelBMFont* label = create(text, fntFile, -1, TextHAlignment::LEFT, Vec2::ZERO);
    // initWithString stores 24 without scaling the node; this call applies the factor 24 / 30 =
    // 0.8.
    if (label) label->setFontSize(kDefaultFontSize);
    return label;
}

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, float size, const Size& dimensions,
                                       TextHAlignment hAlign, TextVAlignment vAlign) {
    HVRLabelBMFont* label = create(text, kDefaultFntFile);
    if (!label) return nullptr;
    label->setFontSize(size);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(hAlign);
    label->setVerticalAlignment(vAlign);
    return label;
}

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, float size) {
    HVRLabelBMFont* label = create(text, kDefaultFntFile);
    if (label) label->setFontSize(size);
    return label;
}

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text) { return create(text, kDefaultFontSize); }

HVRLabelBMFont* HVRLabelBMFont::create() { return create(std::string()); }

HVRLabelBMFont* HVRLabelBMFont::create(const std::string& text, const std::string& fntFile, float size) {
    (void)fntFile;
    return create(text, size);
}

bool HVRLabelBMFont::init() { return initWithString("", kDefaultFntFile, -1, TextHAlignment::LEFT, Vec2::ZERO); }

bool HVRLabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                    TextHAlignment hAlign, const Vec2& imageOffset) {
    // On failure the fields below keep their earlier values.
    if (!Label::initWithBMFont(text, fntFile, width, hAlign, imageOffset)) return false;
    m_fontName = "Arial";
    m_fontSize = kDefaultFontSize;
    m_scaleX = 1;
    m_scaleY = 1;
    return true;
}

void HVRLabelBMFont::applyScale() {
    // Label::setScale is named explicitly, because the plain name would pick the override below,
    // which calls applyScale again without end. At size 24 with logical scales 0.5 and 1 the node
    // gets 0.4 and 0.8.
    Label::setScale(m_scaleX * m_fontSize / kDesignFontSize, m_scaleY * m_fontSize / kDesignFontSize);
}

void HVRLabelBMFont::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    applyScale();
}

void HVRLabelBMFont::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    applyScale();
}

void HVRLabelBMFont::setScaleX(float scaleX) {
    // The logical value is kept as well, so that a later applyScale, for instance after a size
    // change, arrives at the same x scale.
    m_scaleX = scaleX;
    Label::setScaleX(scaleX * m_fontSize / kDesignFontSize);
}

void HVRLabelBMFont::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    Label::setScaleY(scaleY * m_fontSize / kDesignFontSize);
}

void HVRLabelBMFont::setFontSize(float size) {
    // The logical scales stay: at 0.5, going from size 30 to 15 takes the node from 0.5 to 0.25.
    m_fontSize = size;
    applyScale();
}

// An image offset given at creation is replaced by (0, 0) here.
void HVRLabelBMFont::setFntFile(const std::string& fntFile) { setBMFontFilePath(fntFile, Vec2::ZERO); }

void HVRLabelBMFont::setDimensions(const Size& size) { setMaxLineWidth(size.width); }

void HVRLabelBMFont::setAlignment(TextHAlignment hAlign) { Label::setHorizontalAlignment(hAlign); }

void HVRLabelBMFont::setHorizontalAlignment(TextHAlignment hAlign) { Label::setHorizontalAlignment(hAlign); }

void HVRLabelBMFont::setOpacity(uint8_t opacity) { Label::setOpacity(opacity); }

void HVRLabelBMFont::setColor(const Color3B& color) { Label::setColor(color); }
