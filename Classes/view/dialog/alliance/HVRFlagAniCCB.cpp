/*
 * Builds a node from a named layout and starts the sequence of the same name as part of its
 * creation, so a caller only has to add it to the scene. The binding callbacks claim nothing.
 */
#include "view/dialog/alliance/HVRFlagAniCCB.h"

#include "Ext/GUI/CCBLoadFile.h"

using namespace engine;

HVRFlagAniCCB* HVRFlagAniCCB::create(const std::string& name) {
    auto* node = new HVRFlagAniCCB();
    return autoreleasedOrNull(node, node->initWithLayout(name));
}

HVRFlagAniCCB::~HVRFlagAniCCB() = default;

bool HVRFlagAniCCB::initWithLayout(const std::string& name) {
    if (!HVRAniNode::init()) return false;
    m_layoutName = name;
    if (!CCBLoadFile(name.c_str(), this, this)) return false;
    // A node without an animation manager still counts as loaded; it is returned with no sequence
    // started.
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
    return true;
}

void HVRFlagAniCCB::onEnter() { HVRAniNode::onEnter(); }

void HVRFlagAniCCB::onExit() { HVRAniNode::onExit(); }

SelectorResolver::MenuItemHandler HVRFlagAniCCB::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRFlagAniCCB::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRFlagAniCCB::onAssignCCBMemberVariable(Ref*, const std::string&, Node*) { return false; }
