/*
 * Keeps the selection flag and the visibility of the tick in step. A tap passes through onTap,
 * which applies the permission rule, and then setSelect, which stores, shows and announces the new
 * state; code calling setSelect directly bypasses the permission.
 */
#include "Ext/GUI/HVRCheckBox.h"

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"

using namespace engine;

HVRCheckBox* HVRCheckBox::create(bool selected, const std::string& backgroundFrameName) {
    auto* box = new (std::nothrow) HVRCheckBox();
    if (!box) return nullptr;
    return autoreleasedOrNull(box, box->init(selected, backgroundFrameName));
}

HVRCheckBox::~HVRCheckBox() {
    if (m_button) m_button->release();
    if (m_tick) m_tick->release();
}

bool HVRCheckBox::init(bool selected, const std::string& backgroundFrameName) {
    if (!Node::init()) return false;
    m_backgroundFrameName = backgroundFrameName;
    m_button = ControlButton::create(HVRLoadSprite::createScale9Sprite(backgroundFrameName));
    if (!m_button) return false;
    m_button->retain();
    m_button->setAdjustBackgroundImage(false);
    m_button->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, Control::EventType event) { onTap(sender, event); },
        Control::EventType::TOUCH_UP_INSIDE);
    addChild(m_button);
    m_tick = HVRLoadSprite::createSprite(kTickFrame);
    if (!m_tick) return false;
    m_tick->retain();
    addChild(m_tick, 1);
    // Set directly and not through setSelect, so creating a box posts no notification.
    m_selected = selected;
    m_tick->setVisible(selected);
    return true;
}

void HVRCheckBox::setSelect(bool selected) {
    // Stored before posting, so an observer that asks the box sees the new state.
    m_selected = selected;
    m_tick->setVisible(selected);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        selected ? notice::kCheckBoxSelect : notice::kCheckBoxUnselect, this);
}

void HVRCheckBox::onTap(Ref*, Control::EventType) {
    // With selecting forbidden, a ticked box still clears and an unticked one ignores the tap.
    if (m_canSelect || m_selected) setSelect(!m_selected);
}

void HVRCheckBox::setBtnTouchPriority(int priority) { m_button->setTouchPriority(priority); }
