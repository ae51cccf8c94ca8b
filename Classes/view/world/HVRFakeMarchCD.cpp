/*
 * Shows a scripted march countdown for the tutorial, driven by a local one-second timer. init sets
 * the row's texts and starts the timer; timeCountDown then updates the clock and the bar, and at
 * the end removes the row's parent with the row in it.
 */
#include "view/world/HVRFakeMarchCD.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRFakeMarchCD* HVRFakeMarchCD::create(float seconds, bool outgoing) {
    auto* row = new (std::nothrow) HVRFakeMarchCD();
    if (!row) return nullptr;
    return autoreleasedOrNull(row, row->init(seconds, outgoing));
}

bool HVRFakeMarchCD::init(float seconds, bool outgoing) {
    if (!Node::init()) return false;
    CCBLoadFile(kLayout, this, this);
    // Kept to 0 to 99 because showTime prints seconds alone: 150 starts at 99, not at 00:02:30.
    m_total = m_remaining = std::clamp(H::truncToInt(seconds), 0, 99);  // two digits of seconds
    if (m_nameLabel) m_nameLabel->setString(H::text(outgoing ? "103600" : "108572"));
    if (m_icon) {
        if (Sprite* icon = HVRLoadSprite::createSprite("march_icon.png")) m_icon->addChild(icon);
        m_icon->setScale(0.5f);
    }
    showTime();
    schedule([this](float dt) { timeCountDown(dt); }, 1.0f, "HVRFakeMarchCD::timeCountDown");
    if (m_bar) m_bar->setScaleX(0);
    if (m_cdBtn) setButtonTitle(m_cdBtn.get(), H::text("104903").c_str());
    return true;
}

void HVRFakeMarchCD::showTime() {
    if (!m_timeLabel) return;
    char time[24];
    std::snprintf(time, sizeof time, "00:00:%02d", std::max(0, m_remaining));
    m_timeLabel->setString(time);
}

// The time is shown before it is lowered. From 3 the ticks show 03, 02, 01 and 00 while the bar
// goes to 1/3, 2/3, 1 and 1; the fourth would give 4/3 without the cap. The fifth finds -1 and
// ends the row. A total of 0 skips the division and leaves the bar empty.
void HVRFakeMarchCD::timeCountDown(float) {
    if (m_remaining >= 0) {
        showTime();
        --m_remaining;
        if (m_bar && m_total > 0)
            m_bar->setScaleX(std::min(1.0f, static_cast<float>(m_total - m_remaining) / static_cast<float>(m_total)));
        return;
    }
    // The key must be the one given to schedule in init, or the timer would go on.
    unschedule("HVRFakeMarchCD::timeCountDown");
    retain();
    autorelease();  // alive to the end of this frame: the holder lets it go
    // Takes out the whole holder, so anything else placed in it goes too; without a parent nothing
    // is removed.
    if (Node* holder = getParent()) holder->removeFromParent();
}

SelectorResolver::MenuItemHandler HVRFakeMarchCD::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRFakeMarchCD::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The row's speed-up button does nothing in the tutorial world.
    hvr_bind::noteRow("onCDClick");
    if (hvr_bind::sameName(selectorName, "onCDClick")) return [](Ref*, Control::EventType) {};
    return {};
}

bool HVRFakeMarchCD::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_cdBtn", ControlButton*, m_cdBtn);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_bar", Node*, m_bar);
    return false;
}
