#pragma once

#include "Engine.h"

// Layout loaders of "HVRLabel", "HVRLabelBMFont" and "HVRLabelTTF". Each makes its node with the
// no-argument factory and reads "color", "opacity", "fontSize", "horizontalAlignment" (or
// "alignment": "left"|"center"|"right") and "dimensions"; "string", "text", "fontName", "font",
// "verticalAlignment" and "blendFunc" are ignored (layout texts are never shown: screens set every
// text from the text table). Other names are node properties.
class HVRLabelLoader : public engine::NodeLoader {
public:
    static HVRLabelLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    bool onHandleProperty(engine::Node* node, const std::string& name, const engine::LayoutJson& value,
                          engine::LayoutReader* reader) override;

protected:
    HVRLabelLoader() = default;
};

class HVRLabelBMFontLoader : public engine::NodeLoader {
public:
    static HVRLabelBMFontLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    bool onHandleProperty(engine::Node* node, const std::string& name, const engine::LayoutJson& value,
                          engine::LayoutReader* reader) override;

protected:
    HVRLabelBMFontLoader() = default;
};

class HVRLabelTTFLoader : public engine::NodeLoader {
public:
    static HVRLabelTTFLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    bool onHandleProperty(engine::Node* node, const std::string& name, const engine::LayoutJson& value,
                          engine::LayoutReader* reader) override;

protected:
    HVRLabelTTFLoader() = default;
};
