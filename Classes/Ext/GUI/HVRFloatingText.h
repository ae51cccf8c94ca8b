#pragma once

#include <string>

#include "Engine.h"

class HVRLabel;

// A short-lived text that rises (or sinks) and fades over a spot of the screen: resource gains,
// battle numbers, hints dropped on a node. Started once, it removes itself from its parent when
// its fade ends, so the caller neither keeps nor removes it. The text is copied.
class HVRFloatingText : public engine::Sprite {
public:
    // The motions of startAnimation().
    enum FloatingType {
        kMoveAndFade = 0,      ///< move by the move-by vector over the duration; fade after the delay
        kMoveScaleAndFade = 1, ///< the same while growing by the action scale
        kBorderUp = 2,         ///< bordered bitmap font; up 30 in 0.6 s, fades 0.3 s after 0.3 s
        kDown = 3,             ///< down 30 in 0.6 s, fades 0.3 s after 0.3 s
        kBorderDown = 4,       ///< bordered bitmap font; down 30 in 0.6 s, fades 0.3 s after 0.3 s
    };
    static constexpr const char* kBorderFont = "Arial_Bold_Border.fnt";
    static constexpr int kDefaultFontSize = 32;

    // An empty floating text (no label until the first text).
    static HVRFloatingText* create();
    // create(), the font size, then initWithString(text).
    static HVRFloatingText* create(const std::string& text, int fontSize);

    // Keeps the text and shows it: the label's text when it exists; otherwise a new label of the
    // text at the font size, red, at (0, 0), added at z-order 1.
    void initWithString(const std::string& text);
    void setCurValueStr(const std::string& text) { initWithString(text); }
    const std::string& getText() const { return m_text; }
    HVRLabel* getLabel() const { return m_label; }

    // The colour of the label (kept for a label made later).
    void setColor(const engine::Color3B& colour) override;

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setActionScale(float scale) { m_actionScale = scale; }
    float getActionScale() const { return m_actionScale; }
    void setFadeOut(float seconds) { m_fadeOut = seconds; }
    float getFadeOut() const { return m_fadeOut; }
    void setDelay(float seconds) { m_delay = seconds; }
    float getDelay() const { return m_delay; }
    void setMoveByPos(const engine::Vec2& by) { m_moveBy = by; }
    const engine::Vec2& getMoveByPos() const { return m_moveBy; }
    void setFloatingType(int type) { m_floatingType = type; }
    int getFloatingType() const { return m_floatingType; }
    void setFontSize(int size) { m_fontSize = size; }
    int getFontSize() const { return m_fontSize; }

    // Runs, in parallel, the move of the type and a wait, the fade and removeObject.
    void startAnimation();
    // Leaves the parent with clean-up.
    void removeObject();

    std::string getDescription() const override { return "HVRFloatingText"; }

protected:
    HVRFloatingText() = default;

private:
    std::string m_text;
    int m_fontSize = kDefaultFontSize;
    HVRLabel* m_label = nullptr;  ///< child, made on the first text
    engine::Color3B m_colour = engine::Color3B::RED;
    float m_duration = 0.5f;
    float m_actionScale = 1.8f;
    float m_fadeOut = 0.8f;
    float m_delay = 0.5f;
    engine::Vec2 m_moveBy{0, 30};
    int m_floatingType = kMoveAndFade;
};
