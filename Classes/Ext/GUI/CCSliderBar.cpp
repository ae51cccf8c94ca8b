/*
 * Builds a slider that stretches its progress sprite to the value. The engine slider is set up
 * with a track that has only a size, and the nine-patch is hung behind it as the visible track.
 * Layout then reads the percent to place both thumbs and scale the progress, and the touch
 * overrides keep a flag around the engine's own begin and end steps.
 */
#include "Ext/GUI/CCSliderBar.h"

using namespace engine;

CCSliderBar* CCSliderBar::createSlider(Scale9Sprite* backgroundNinePatch, Sprite* progress, Sprite* thumb) {
    if (!backgroundNinePatch || !progress || !thumb) return nullptr;
    auto* slider = new (std::nothrow) CCSliderBar();
    if (!slider) return nullptr;
    // The track's size, without a picture of its own: the nine-patch shows behind it.
    Sprite* track = Sprite::create();
    const Size& size = backgroundNinePatch->getContentSize();
    track->setTextureRect(Rect(0, 0, size.width, size.height));
    // A second sprite of the thumb's frame, as the normal and the selected thumb are separate
    // nodes; an empty sprite stands in when none can be made.
    Sprite* selected = Sprite::createWithSpriteFrame(thumb->getSpriteFrame());
    if (!selected) selected = Sprite::create();
    if (!slider->initWithSprites(track, progress, thumb, selected)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    backgroundNinePatch->setAnchorPoint(Vec2(0.5f, 0.5f));
    backgroundNinePatch->setPosition(track->getPosition());
    slider->addChild(backgroundNinePatch, kTrackZOrder);
    return slider;
}

void CCSliderBar::setProgressScaleX(float scale) {
    m_progressScaleX = scale;
    needsLayout();
}

void CCSliderBar::needsLayout() {
    Sprite* track = getBackgroundSprite();
    Sprite* progress = getProgressSprite();
    if (!track || !progress || !getThumbSprite() || !getSelectedThumbSprite()) return;
    const float percent = getPercent();
    // With percent 0.25, a track 200 wide and a progress scale of 2, both thumbs go to x = 50 and
    // the progress gets scale 0.5.
    const float x = percent * track->getContentSize().width;
    getThumbSprite()->setPositionX(x);
    getSelectedThumbSprite()->setPositionX(x);
    progress->setScaleX(percent * m_progressScaleX);
}

bool CCSliderBar::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible()) return false;
    m_isTouchEnded = false;
    sliderBegan(locationFromTouch(touch));
    return true;
}

void CCSliderBar::onTouchEnded(Touch*, Event*) {
    m_isTouchEnded = true;
    sliderEnded(Vec2::ZERO);
}
