/*
 * Creates a touch listener when switched on and removes and releases it when switched off or
 * destroyed. The owner is a plain pointer used for both steps, so it must still be alive whenever
 * a listener is held, including in the destructor.
 */
#include "Ext/GUI/HVRTouchSwitch.h"

using namespace engine;

HVRTouchSwitch::HVRTouchSwitch(Node* owner, bool swallows, Binder bind)
    : m_owner(owner), m_swallows(swallows), m_bind(std::move(bind)) {}

HVRTouchSwitch::~HVRTouchSwitch() { dropListener(); }

void HVRTouchSwitch::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (!enabled) {
        dropListener();
        return;
    }
    if (m_listener) return;
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->setSwallowTouches(m_swallows);
    if (m_bind) m_bind(m_listener);
    m_owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, m_owner);
}

void HVRTouchSwitch::setSwallows(bool swallows) {
    if (swallows == m_swallows) return;
    m_swallows = swallows;
    reRegister();
}

// Goes through off and on because setEnabled ignores an unchanged state; the binder runs again for
// the new listener.
void HVRTouchSwitch::reRegister() {
    if (!m_enabled) return;
    setEnabled(false);
    setEnabled(true);
}

void HVRTouchSwitch::dropListener() {
    if (!m_listener) return;
    m_owner->getEventDispatcher()->removeEventListener(m_listener);
    m_listener->release();
    m_listener = nullptr;
}
