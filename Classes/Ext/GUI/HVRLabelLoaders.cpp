/*
 * Builds the three label nodes for the layout reader and turns their layout properties into setter
 * calls. Each loader's onHandleProperty first offers a property to the shared handleLabelProperty,
 * HVRLabel's also to handleCascade, and passes what they decline to NodeLoader. The helpers answer
 * whether the name was theirs, not whether its value was good: a bad value is reported to the
 * reader and still counts as handled.
 */
#include "Ext/GUI/HVRLabelLoaders.h"

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "layout/LayoutNames.h"

using namespace engine;

namespace {

// The properties the three label classes read alike; false for a name they leave to the node.
template <typename T>
bool handleLabelProperty(T* label, const std::string& name, const LayoutJson& value, LayoutReader* reader) {
    // T needs setColor, setOpacity, setFontSize, a one-argument setAlignment and setDimensions; a
    // label class lacking one fails to compile. The locals only receive converted values, and a
    // setter runs only once its conversion succeeded, so a bad value leaves the label as it was.
    Color3B color;
    uint8_t opacity = 255;
    float number = 0;
    Size size;
    std::string text;
    // Claimed without a report, so these names do not reach the node loader.
    if (layoutNameIs(name, "string") || layoutNameIs(name, "text") || layoutNameIs(name, "fontName") || layoutNameIs(name, "font") ||
        layoutNameIs(name, "verticalAlignment") || layoutNameIs(name, "blendFunc")) {
        // Layout texts are never shown; the fonts are the label facade's.
    } else if (layoutNameIs(name, "color")) {
        if (LayoutValue::toColor3B(value, color))
            label->setColor(color);
        else
            reader->reportBadProperty(label, name, "expects [r, g, b] from 0 to 255");
    } else if (layoutNameIs(name, "opacity")) {
        if (LayoutValue::toByte(value, opacity))
            label->setOpacity(opacity);
        else
            reader->reportBadProperty(label, name, "expects a number from 0 to 255");
    } else if (layoutNameIs(name, "fontSize")) {
        // Zero and negative sizes convert but are reported like a value that is no number.
        if (LayoutValue::toFloat(value, number) && number > 0)
            label->setFontSize(number);
        else
            reader->reportBadProperty(label, name, "expects a number above 0");
    } else if (layoutNameIs(name, "horizontalAlignment") || layoutNameIs(name, "alignment")) {
        // LEFT is only a start value: the setter runs only when the text named an alignment.
        TextHAlignment alignment = TextHAlignment::LEFT;
        if (LayoutValue::toString(value, text) && horizontalAlignmentNamed(text, alignment))
            label->setAlignment(alignment);
        else
            reader->reportBadProperty(label, name, "expects \"left\", \"center\" or \"right\"");
    } else if (layoutNameIs(name, "dimensions")) {
        if (LayoutValue::toSize(value, size))
            label->setDimensions(size);
        else
            reader->reportBadProperty(label, name, "expects [width, height], not negative");
    } else {
        return false;
    }
    // True after a reported value too, so the node loader does not handle the same name again.
    return true;
}

// HVRLabel keeps cascading on its renderer; the node loader would set the label node's own.
bool handleCascade(HVRLabel* label, const std::string& name, const LayoutJson& value, LayoutReader* reader) {
    // Declining other names here lets the branches below treat whatever is not cascadeOpacity as
    // cascadeColor.
    if (!layoutNameIs(name, "cascadeOpacity") && !layoutNameIs(name, "cascadeColor")) return false;
    bool flag = false;
    if (!LayoutValue::toBool(value, flag))
        reader->reportBadProperty(label, name, "expects a boolean");
    else if (layoutNameIs(name, "cascadeOpacity"))
        label->setCascadeOpacityEnabled(flag);
    else
        label->setCascadeColorEnabled(flag);
    return true;
}

}  // namespace

HVRLabelLoader* HVRLabelLoader::loader() {
    auto* loader = new HVRLabelLoader();
    // A caller that keeps the loader past the current autorelease pool must retain it.
    loader->autorelease();
    return loader;
}

Node* HVRLabelLoader::createNode(Node*, LayoutReader*) { return HVRLabel::create(); }

bool HVRLabelLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                      LayoutReader* reader) {
    // A node of another class gives null and goes straight to the node loader.
    auto* label = nodeAs<HVRLabel>(node);
    if (label && (handleLabelProperty(label, name, value, reader) || handleCascade(label, name, value, reader)))
        return true;
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

HVRLabelBMFontLoader* HVRLabelBMFontLoader::loader() {
    auto* loader = new HVRLabelBMFontLoader();
    loader->autorelease();
    return loader;
}

Node* HVRLabelBMFontLoader::createNode(Node*, LayoutReader*) { return HVRLabelBMFont::create(); }

bool HVRLabelBMFontLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                            LayoutReader* reader) {
    auto* label = nodeAs<HVRLabelBMFont>(node);
    // No cascade step here: cascadeOpacity and cascadeColor go on to the node loader.
    if (label && handleLabelProperty(label, name, value, reader)) return true;
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

HVRLabelTTFLoader* HVRLabelTTFLoader::loader() {
    auto* loader = new HVRLabelTTFLoader();
    loader->autorelease();
    return loader;
}

Node* HVRLabelTTFLoader::createNode(Node*, LayoutReader*) { return HVRLabelTTF::create(); }

bool HVRLabelTTFLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                         LayoutReader* reader) {
    auto* label = nodeAs<HVRLabelTTF>(node);
    if (label && handleLabelProperty(label, name, value, reader)) return true;
    return NodeLoader::onHandleProperty(node, name, value, reader);
}
