#pragma once

#include "Engine.h"

// The game's slider: a nine-patch track behind the engine slider, whose progress sprite is scaled
// (not cut) to the value: its horizontal scale is percent x the progress scale, which owners set
// right after creating it (0 until then).
class CCSliderBar : public engine::ControlSlider {
public:
    static constexpr int kTrackZOrder = -1000;

    // Null when a sprite is null.
    static CCSliderBar* createSlider(engine::Scale9Sprite* backgroundNinePatch, engine::Sprite* progress,
                                     engine::Sprite* thumb);

    void setProgressScaleX(float scale);
    float getProgressScaleX() const { return m_progressScaleX; }
    // False from the start of a touch until its end.
    bool isTouchEnded() const { return m_isTouchEnded; }

    void needsLayout() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::string getDescription() const override { return "CCSliderBar"; }

protected:
    CCSliderBar() = default;

private:
    bool m_isTouchEnded = true;
    float m_progressScaleX = 0;
};
