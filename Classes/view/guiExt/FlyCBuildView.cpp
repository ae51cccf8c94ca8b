/*
 * Shows gained experience and power as one or two rows with an animation, followed by a particle
 * burst. init prepares the labels and glows and leaves the view hidden; onShowInfo fills in the
 * amounts, reveals the view, runs the timeline and schedules onPlayBoom. The layout's members may
 * be absent, so each is tested before use.
 */
#include "view/guiExt/FlyCBuildView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

FlyCBuildView* FlyCBuildView::create() {
    auto* view = new (std::nothrow) FlyCBuildView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool FlyCBuildView::init() {
    if (!HVRAniNode::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    if (m_expName) m_expName->setString(HVRRecordHelpers::text("107509"));
    if (m_powerName) m_powerName->setString(HVRRecordHelpers::text("102163"));
    for (Node* holder : {m_expNode.get(), m_powerNode.get()}) {
        if (!holder) continue;
        HVRParticleController::addParticleTo(holder, "UIGlowLoop_1");
        HVRParticleController::addParticleTo(holder, "UIGlowLoop_2");
    }
    // These amounts stand only until onShowInfo writes the real ones; the view is hidden
    // meanwhile.
    if (m_expValue) m_expValue->setString("+999");
    if (m_powerValue) m_powerValue->setString("+999");
    setVisible(false);
    return true;
}

// Both rows are hidden first, so a repeated call does not keep a row from the last one. An amount
// of zero or less leaves its row hidden.
void FlyCBuildView::onShowInfo(int exp, int power) {
    if (m_expItemNode) m_expItemNode->setVisible(false);
    if (m_powerItemNode) m_powerItemNode->setVisible(false);
    if (exp > 0 && m_expItemNode) {
        m_expItemNode->setVisible(true);
        if (m_expValue) m_expValue->setString("+" + std::to_string(exp));
        // With both amounts the rows sit at 30 and -30; a single row is centred at 0. So 120
        // experience and 0 power show "+120" at height 0 alone.
        m_expItemNode->setPositionY(power >= 1 ? 30 : 0);
    }
    if (power >= 1 && m_powerItemNode) {
        m_powerItemNode->setVisible(true);
        if (m_powerValue) m_powerValue->setString("+" + std::to_string(power));
        m_powerItemNode->setPositionY(exp >= 1 ? -30 : 0);
    }
    setVisible(true);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(kShowTimeline);
    // Removes the particles of an earlier burst before the next one is scheduled.
    if (m_particleNode) m_particleNode->removeAllChildren();
    scheduleOnce([this](float dt) { onPlayBoom(dt); }, kBurstDelay, "boom");
}

// Adds the effects numbered from 1 up to and including kBurstCount, so that constant must match
// the numbering of the Construction_ particles.
void FlyCBuildView::onPlayBoom(float) {
    if (!m_particleNode) return;
    for (int i = 1; i <= kBurstCount; ++i) HVRParticleController::addParticleTo(m_particleNode.get(), "Construction_" + std::to_string(i));
}

void FlyCBuildView::onExit() {
    // The scheduled burst captures this view, so it is cancelled when the view leaves the scene
    // before the delay is over.
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

bool FlyCBuildView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_expItemNode", Node*, m_expItemNode);
    HVR_BIND_MEMBER("m_powerItemNode", Node*, m_powerItemNode);
    HVR_BIND_MEMBER("m_expNode", Node*, m_expNode);
    HVR_BIND_MEMBER("m_powerNode", Node*, m_powerNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_expName", HVRLabel*, m_expName);
    HVR_BIND_MEMBER("m_expValue", HVRLabel*, m_expValue);
    HVR_BIND_MEMBER("m_powerName", HVRLabel*, m_powerName);
    HVR_BIND_MEMBER("m_powerValue", HVRLabel*, m_powerValue);
    // A name not listed above is reported as not handled.
    return false;
}

SelectorResolver::ControlHandler FlyCBuildView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::MenuItemHandler FlyCBuildView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
