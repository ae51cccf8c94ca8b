/*
 * Keeps mask and spinner hidden until a timer fires: show makes the mask first, then delayAni
 * makes the spinner, hides both and schedules doShowAni to reveal them. That order matters,
 * because delayAni hides only a mask that already exists, and one made afterwards would be visible
 * at once.
 */
#include "Ext/GUI/HVRWaitView.h"

#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {
const char* const kShowKey = "HVRWaitView::doShowAni";
}  // namespace

HVRWaitView::HVRWaitView(const Vec2& centre, const Size& size, int maskOpacity)
    : m_maskOpacity(maskOpacity), m_size(size), m_centre(centre) {}

HVRWaitView* HVRWaitView::show(Node* parent, const Vec2& centre, const Size& size, int maskOpacity, float delay) {
    auto* view = new HVRWaitView(centre, size, maskOpacity);
    if (!parent || !view->init()) {
        // The view is not in the autorelease pool yet, so it is deleted directly.
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->createTouchMask(maskOpacity);
    view->delayAni(delay);
    parent->addChild(view);
    return view;
}

// The scheduled lambda holds a bare this, so it must not run once the view is gone.
HVRWaitView::~HVRWaitView() { unschedule(kShowKey); }

void HVRWaitView::createTouchMask(int opacity) {
    if (m_touchMask) m_touchMask->removeFromParentAndCleanup(true);
    m_touchMask = nullptr;
    if (opacity < 0) return;
    HVRModelLayerColor* mask = HVRModelLayerColor::create();
    if (!mask) return;
    mask->setContentSize(m_size);
    // The position is the lower left corner: centre (100, 80) with size 60 x 40 gives (70, 60).
    mask->setPosition(m_centre - Vec2(m_size.width / 2, m_size.height / 2));
    mask->setColor(Color3B(0, 0, 0));
    mask->setTouchPriority(0);
    mask->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    addChild(mask);
    m_touchMask = mask;
}

void HVRWaitView::createLoadingAni() {
    if (m_loadingSprite) m_loadingSprite->removeFromParentAndCleanup(true);
    Sprite* spinner = HVRLoadSprite::createSprite("loading_1.png");
    spinner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    spinner->setPosition(m_centre);
    spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    addChild(spinner);
    m_loadingSprite = spinner;
}

void HVRWaitView::delayAni(float delay) {
    createLoadingAni();
    if (m_touchMask) m_touchMask->setVisible(false);
    m_loadingSprite->setVisible(false);
    scheduleOnce([this](float) { doShowAni(); }, delay, kShowKey);
}

void HVRWaitView::doShowAni() {
    if (m_loadingSprite) m_loadingSprite->setVisible(true);
    if (m_touchMask) m_touchMask->setVisible(true);
}

void HVRWaitView::remove() { removeFromParentAndCleanup(true); }
