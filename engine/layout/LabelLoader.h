#pragma once

#include "layout/NodeLoader.h"
#include "scene/Label.h"

namespace engine {

// "LabelTTF" (a system-font label) and "LabelBMFont" (a bitmap-font label). Properties beside
// the node's: "text" (or "string"), "font" (or "fontName": the font name, or the ".fnt" file of a
// bitmap label), "fontSize"
// (system font only), "dimensions": [w, h], "maxLineWidth", "alignment" or "horizontalAlignment":
// "left"|"center"|"right", "verticalAlignment": "top"|"center"|"bottom".
class LabelLoader : public NodeLoader {
public:
    static LabelLoader* loader(Label::Type type);
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) override;

    Label::Type getLabelType() const { return _type; }

protected:
    explicit LabelLoader(Label::Type type) : _type(type) {}

private:
    Label::Type _type;
};

// The alignment a layout names ("left", "center", "right" / "top", "center", "bottom"); false
// for any other name.
bool horizontalAlignmentNamed(const std::string& name, TextHAlignment& out);
bool verticalAlignmentNamed(const std::string& name, TextVAlignment& out);

}  // namespace engine
