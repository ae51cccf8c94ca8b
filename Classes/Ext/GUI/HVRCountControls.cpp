/*
 * Builds a slider and a numeric text box inside an area node, and converts between the slider's
 * value and a whole count. The slider works in fractions of the maximum, which is not kept here,
 * so addSlider, show and countOf must be given the same one. show turns a count into a fraction
 * and countOf turns it back.
 */
#include "Ext/GUI/HVRCountControls.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace hvr_count_controls {

CCSliderBar* addSlider(Node* area, float trackHeight, int maximum, int zOrder, const std::function<void()>& onChange) {
    if (!area) return nullptr;
    const Size size = area->getContentSize();
    auto* track = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar1_bg.png"));
    Sprite* progress = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar1_bar.png"));
    Sprite* thumb = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar2_btn.png"));
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        track->setContentSize(Size(size.width, trackHeight > 0 ? trackHeight : track->getContentSize().height));
    }
    CCSliderBar* slider = CCSliderBar::createSlider(track, progress, thumb);
    if (!slider) return nullptr;
    const float progressWidth = progress ? progress->getContentSize().width : 0;
    // Stretches the bar picture to the area's width: a 60 wide picture in a 300 wide area gets
    // scale 5. Without a usable picture the scale is 0, which avoids a division by zero.
    slider->setProgressScaleX(progressWidth > 0 ? size.width / progressWidth : 0);
    // The lowest value stands for a count of 1. For a maximum of 1 or less both ends are 1, so the
    // range is a single point.
    slider->setMinimumValue(maximum > 0 ? 1.f / maximum : 1.f);
    slider->setMaximumValue(1);
    slider->setValue(slider->getMinimumValue());
    slider->setLimitMoveValue(20);
    slider->setPosition(size.width / 2, size.height / 2);
    slider->addTargetWithActionForControlEvents(
        area, [onChange](Ref*, Control::EventType) { if (onChange) onChange(); }, Control::EventType::VALUE_CHANGED);
    area->addChild(slider, zOrder);
    return slider;
}

EditBox* addBox(Node* area, EditBoxDelegate* owner) {
    if (!area) return nullptr;
    const Size size = area->getContentSize();
    auto* background =
        Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("frame_text2.png"), Rect(10, 8, 1, 1));
    EditBox* box = EditBox::create(size, background);
    if (!box) return nullptr;
    box->setInputMode(EditBox::InputMode::NUMERIC);
    box->setMaxLength(kMaxTextLength);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setDelegate(owner);
    box->setPosition(size.width / 2, size.height / 2);
    area->addChild(box);
    return box;
}

int countOf(const CCSliderBar* slider, int maximum) {
    if (!slider || maximum < 1) return 1;
    const double value = std::max<double>(slider->getMinimumValue(),
                                          std::min<double>(slider->getMaximumValue(), slider->getValue()));
    // Rounding matters because the slider holds floats: 7 of 10 is kept as 0.69999999, and cutting
    // off 6.9999999 would give 6.
    return static_cast<int>(std::max(1L, std::min<long>(maximum, std::lround(value * maximum))));
}

void show(CCSliderBar* slider, int count, int maximum) {
    if (slider && maximum > 0) slider->setValue(static_cast<float>(static_cast<double>(count) / maximum));
}

}  // namespace hvr_count_controls
