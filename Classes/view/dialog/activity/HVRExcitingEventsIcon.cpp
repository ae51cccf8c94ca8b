/*
 * Builds the icon from its layout and keeps the particle holder in step with an on/off switch.
 * Loading the layout fills the members through onAssignCCBMemberVariable, so the caption is set
 * and the particles are added after it. A new icon starts with its particles on.
 */
#include "view/dialog/activity/HVRExcitingEventsIcon.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr const char* kParticles[] = {"Rose_3", "VIPGlow_3"};
}  // namespace

HVRExcitingEventsIcon* HVRExcitingEventsIcon::create() {
    auto* icon = new (std::nothrow) HVRExcitingEventsIcon();
    if (!icon) return nullptr;
    return autoreleasedOrNull(icon, icon->init());
}

bool HVRExcitingEventsIcon::init() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_name) m_name->setString(HVRRecordHelpers::text("101131"));
    showPartical(true);
    return true;
}

void HVRExcitingEventsIcon::showPartical(bool show) {
    // Set even when the layout gave no holder, so particlesShown tells the last request, not
    // whether effects exist.
    m_particles = show;
    if (!m_aniNode) return;
    if (!show) {
        m_aniNode->removeAllChildren();
        return;
    }
    // Switching on twice must not stack a second pair of effects on the first.
    if (m_aniNode->getChildrenCount() > 0) return;
    for (const char* name : kParticles)
        if (Node* particle = HVRParticleController::createParticle(name, Vec2(0, 0), 0)) m_aniNode->addChild(particle);
}

bool HVRExcitingEventsIcon::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_aniNode", Node*, m_aniNode);
    HVR_BIND_MEMBER("m_boxIcon", Sprite*, m_boxIcon);
    HVR_BIND_MEMBER("m_name", HVRLabel*, m_name);
    return false;
}
