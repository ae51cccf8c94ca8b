/*
 * Builds system-font and bitmap-font labels from layout JSON and applies their text properties.
 * One loader class serves both kinds: the type given to loader() decides what createNode makes,
 * and onHandleProperty then asks the label itself for its type. Names it does not know go on to
 * NodeLoader. The two alignment functions are declared in the header, so other code can use them
 * as well.
 */
#include "layout/LabelLoader.h"

#include "layout/LayoutNames.h"
#include "layout/LayoutReader.h"

namespace engine {

// Writes `out` only for a known name, so a caller's default survives a failure.
bool horizontalAlignmentNamed(const std::string& name, TextHAlignment& out) {
    if (layoutNameIs(name, "left"))
        out = TextHAlignment::LEFT;
    else if (layoutNameIs(name, "center"))
        out = TextHAlignment::CENTER;
    else if (layoutNameIs(name, "right"))
        out = TextHAlignment::RIGHT;
    else
        return false;
    return true;
}

// Takes "center" like its horizontal counterpart, but the other names differ: "left" is refused
// here, as "top" is there.
bool verticalAlignmentNamed(const std::string& name, TextVAlignment& out) {
    if (layoutNameIs(name, "top"))
        out = TextVAlignment::TOP;
    else if (layoutNameIs(name, "center"))
        out = TextVAlignment::CENTER;
    else if (layoutNameIs(name, "bottom"))
        out = TextVAlignment::BOTTOM;
    else
        return false;
    return true;
}

LabelLoader* LabelLoader::loader(Label::Type type) {
    auto* loader = new LabelLoader(type);
    // Owned by the autorelease pool; retain it to keep it.
    loader->autorelease();
    return loader;
}

Node* LabelLoader::createNode(Node*, LayoutReader*) {
    // The kind is settled at creation, because the property handling below branches on the label's
    // own type.
    if (_type == Label::Type::BMFONT) return Label::createWithBMFont("", "");
    return Label::create();
}

// As long as the node is a label, a bad value is reported and the result is still true, meaning
// that the name was recognised.
bool LabelLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) {
    auto* label = nodeAs<Label>(node);
    if (!label) return NodeLoader::onHandleProperty(node, name, value, reader);
    const bool bitmap = label->getLabelType() == Label::Type::BMFONT;
    std::string text;
    float number = 0;
    Size size;
    if (layoutNameIs(name, "text") || layoutNameIs(name, "string")) {
        // text() gives a pointer that is null when the value is not text, so it has to be tested
        // before use.
        if (const std::string* shown = LayoutValue::text(value))
            label->setString(*shown);
        else
            reader->reportBadProperty(node, name, "expects text");
    } else if (layoutNameIs(name, "font") || layoutNameIs(name, "fontName")) {
        // One property, two meanings: a font file path for a bitmap label, a system font name for
        // any other.
        if (!LayoutValue::toString(value, text))
            reader->reportBadProperty(node, name, "expects a font name");
        else if (bitmap)
            label->setBMFontFilePath(text);
        else
            label->setSystemFontName(text);
    } else if (layoutNameIs(name, "fontSize")) {
        // The label kind is checked before the value, so a bitmap label gets this message even
        // when the number itself is fine.
        if (bitmap)
            reader->reportBadProperty(node, name, "is not for bitmap-font labels");
        else if (LayoutValue::toFloat(value, number) && number > 0)
            label->setSystemFontSize(number);
        else
            reader->reportBadProperty(node, name, "expects a number above 0");
    } else if (layoutNameIs(name, "dimensions")) {
        if (LayoutValue::toSize(value, size))
            label->setDimensions(size);
        else
            reader->reportBadProperty(node, name, "expects [width, height], not negative");
    } else if (layoutNameIs(name, "maxLineWidth")) {
        if (LayoutValue::toFloat(value, number))
            label->setMaxLineWidth(number);
        else
            reader->reportBadProperty(node, name, "expects a number");
    } else if (layoutNameIs(name, "alignment") || layoutNameIs(name, "horizontalAlignment")) {
        TextHAlignment alignment = TextHAlignment::LEFT;
        // The name is looked up only once the value proved to be text, and the label is changed
        // only if both steps succeed. The LEFT above is a mere initial value and is never applied
        // for a bad name.
        if (LayoutValue::toString(value, text) && horizontalAlignmentNamed(text, alignment))
            label->setHorizontalAlignment(alignment);
        else
            reader->reportBadProperty(node, name, "expects \"left\", \"center\" or \"right\"");
    } else if (layoutNameIs(name, "verticalAlignment")) {
        TextVAlignment alignment = TextVAlignment::TOP;
        if (LayoutValue::toString(value, text) && verticalAlignmentNamed(text, alignment))
            label->setVerticalAlignment(alignment);
        else
            reader->reportBadProperty(node, name, "expects \"top\", \"center\" or \"bottom\"");
    } else {
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
    return true;
}

}  // namespace engine
