#pragma once

#include <string>

#include "Engine.h"

class HVRClipNode;
class HVRLabel;

// One text of a ticker: a node holding one label (font size 20, anchored at its lower left).
class RollRender : public engine::Node {
public:
    static RollRender* create(const std::string& text, const engine::Color3B& color);
    ~RollRender() override;
    bool init() override;

    // The label's drawn width, truncated.
    int getW() const;
    const std::string& getText() const { return m_text; }
    HVRLabel* getLabel() const { return m_label; }

    std::string getDescription() const override { return "RollRender"; }

protected:
    RollRender() = default;

private:
    std::string m_text;
    engine::Color3B m_color;
    HVRLabel* m_label = nullptr;  ///< retained, and a child
};

// A one-line news ticker of fixed width: texts that fit stand still side by side (5 points
// apart); texts that do not scroll left without end at 2 points a step (a step every 0.02 s,
// 100 points a second), each followed 70 points behind by the next of the list, the list starting
// over after its last text. Laid out once at creation; rolls while in the scene. Main thread only.
class HVRRollingText : public engine::Node {
public:
    static constexpr int kHeight = 25;        ///< of the clip window
    static constexpr float kStep = 2;         ///< points a step
    static constexpr float kInterval = 0.02f; ///< seconds between steps
    static constexpr int kFirstGap = 5;       ///< between texts of the first layout
    static constexpr int kRollGap = 70;       ///< between texts once rolling

    // texts: an engine array of engine strings (retained; other objects show as empty texts).
    static HVRRollingText* create(engine::Array* texts, int width, const engine::Color3B& color);
    ~HVRRollingText() override;
    // The clip window, then the first layout.
    bool init() override;

    // Rows made from now on take the colour.
    void setFontColor(const engine::Color3B& color) { m_fontColor = color; }
    void onEnter() override;
    void onExit() override;
    // One step (dt is not used).
    void enterFrame(float dt);

    HVRClipNode* getClipNode() const { return m_clipNode; }
    bool isRolling() const { return m_rolling; }
    int getNextIndex() const { return m_nextIndex; }

    std::string getDescription() const override { return "HVRRollingText"; }

protected:
    HVRRollingText() = default;

private:
    std::string textAt(size_t index) const;
    RollRender* addRow(float x);

    HVRClipNode* m_clipNode = nullptr;  ///< child
    engine::Array* m_texts = nullptr;   ///< retained
    int m_width = 0;
    int m_nextIndex = 0;
    bool m_rolling = false;
    engine::Color3B m_fontColor;
};
