/*
 * Shows a scripted marching troop by switching four layout pictures and starting named timelines.
 * Creation loads the layout, shows the outbound picture and plays the first timeline; startAttack
 * then changes the timeline alone, while startBack swaps the pictures as well. The player's force
 * is read again at each picture choice, so no variant is stored.
 */
#include "view/world/HVRFakeRescueMarch.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

HVRFakeRescueMarch* HVRFakeRescueMarch::create() {
    auto* march = new (std::nothrow) HVRFakeRescueMarch();
    if (!march) return nullptr;
    return autoreleasedOrNull(march, march->init());
}

bool HVRFakeRescueMarch::init() {
    if (!Node::init()) return false;
    // Must come before the show calls: loading with this as owner fills the picture members
    // through onAssignCCBMemberVariable, and show skips a member that is still null.
    CCBLoadFile(kLayout, this, this);
    const bool firstForce = HVRGlobalData::shared()->playerForce() == 1;
    show(m_beforeRescue1.get(), firstForce);
    show(m_beforeRescue2.get(), !firstForce);
    show(m_afterRescue1.get(), false);
    show(m_afterRescue2.get(), false);
    play("rescue");
    return true;
}

void HVRFakeRescueMarch::play(const char* timeline) {
    // Without an animation manager the timeline is skipped and the pictures stay as the caller set
    // them.
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(timeline);
}

void HVRFakeRescueMarch::startAttack() { play("attack"); }

void HVRFakeRescueMarch::startBack() {
    const bool firstForce = HVRGlobalData::shared()->playerForce() == 1;
    // Both outbound pictures are hidden whichever was showing, so exactly one variant remains: for
    // force 2, only m_afterRescue2 is made visible.
    show(m_beforeRescue1.get(), false);
    show(m_beforeRescue2.get(), false);
    show(m_afterRescue1.get(), firstForce);
    show(m_afterRescue2.get(), !firstForce);
    play("backstart");
}

Node* HVRFakeRescueMarch::getPicture(int which) const {
    switch (which) {
        case 1: return m_beforeRescue1.get();
        case 2: return m_beforeRescue2.get();
        case 3: return m_afterRescue1.get();
        case 4: return m_afterRescue2.get();
        default: return nullptr;
    }
}

SelectorResolver::MenuItemHandler HVRFakeRescueMarch::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRFakeRescueMarch::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRFakeRescueMarch::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_before_rescue_1", Node*, m_beforeRescue1);
    HVR_BIND_MEMBER("m_after_rescue_1", Node*, m_afterRescue1);
    HVR_BIND_MEMBER("m_before_rescue_2", Node*, m_beforeRescue2);
    HVR_BIND_MEMBER("m_after_rescue_2", Node*, m_afterRescue2);
    return false;
}
