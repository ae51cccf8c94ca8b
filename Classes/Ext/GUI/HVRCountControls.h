#pragma once

#include <functional>

#include "Engine.h"
#include "ui/EditBox.h"

class CCSliderBar;

// The count controls of the item dialogs: a slider of the area's width on "bar1_bg.png" (track
// `trackHeight` high, 0 keeps the picture's), "bar1_bar.png" and "bar2_btn.png", range 1 / maximum
// to 1, move limit 20, centred in the area; and a numeric box of the area's size on
// "frame_text2.png", at most 12 characters, "done" return key, centred.
namespace hvr_count_controls {

constexpr int kMaxTextLength = 12;

CCSliderBar* addSlider(engine::Node* area, float trackHeight, int maximum, int zOrder,
                       const std::function<void()>& onChange);
engine::EditBox* addBox(engine::Node* area, engine::EditBoxDelegate* owner);
// The slider's value held in its range, times the maximum, to the nearest whole number in
// [1, maximum] (1 when the maximum is below 1).
int countOf(const CCSliderBar* slider, int maximum);
// The slider at count / maximum (nothing for a maximum below 1).
void show(CCSliderBar* slider, int count, int maximum);

}  // namespace hvr_count_controls
