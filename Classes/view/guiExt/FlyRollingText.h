#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRClipNode;
class HVRLabelTTF;

// A marquee: one line of text (line feeds removed), with an optional picture in front, scrolls
// through a clipped window of `width` points centred on the marquee's position, `repeat` times
// (0: forever), then the marquee removes itself. In Arabic the text enters from the left.
class FlyRollingText : public engine::Node {
public:
    static FlyRollingText* create(const std::string& text, float width, float fontSize, const engine::Color3B& colour,
                                  float speed, int repeat, const std::string& icon);
    ~FlyRollingText() override;

    // repeat x (width + text width) / speed; 0 when repeat is 0.
    float getRollingTime() const;
    // Starts the passes again.
    void rollText();
    // One pass ended.
    void stopAction();

    const std::string& getText() const { return m_text; }
    int getPasses() const { return m_passes; }
    const engine::Size& getTextSize() const { return m_textSize; }
    engine::Node* getInnerNode() const { return m_innerNode.get(); }
    HVRLabelTTF* getLabel() const { return m_label.get(); }
    std::string getDescription() const override { return "FlyRollingText"; }

private:
    FlyRollingText() = default;
    bool init() override;

    std::string m_text;
    float m_width = 0;
    float m_fontSize = 0;
    engine::Color3B m_colour;
    float m_speed = 1;
    int m_repeat = 0;
    int m_passes = 0;
    std::string m_icon;
    engine::Size m_textSize;
    HVRSafeObject<HVRLabelTTF> m_label;
    HVRSafeObject<engine::Node> m_innerNode;
    HVRSafeObject<HVRClipNode> m_clipNode;
};
