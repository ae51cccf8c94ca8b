/*
 * Loads a fixed layout and writes two numbers, the power lost and the honour, into one line of
 * text under a heading.
 */
#include "view/dialog/mail/HVRPlayerHonorCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

HVRPlayerHonorCell* HVRPlayerHonorCell::create(int powerLost, int honour) {
    auto* cell = new (std::nothrow) HVRPlayerHonorCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(powerLost, honour));
}

bool HVRPlayerHonorCell::initWith(int powerLost, int honour) {
    if (!Node::init()) return false;
    // The labels used below are bound during this load, so they cannot be filled earlier.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameText) m_nameText->setString(text("31000001"));
    // The order of the arguments matters: the text takes the power lost first and the honour
    // second, both as plain digits without any further formatting.
    if (m_honorLabel) m_honorLabel->setString(text("31000002", {std::to_string(powerLost), std::to_string(honour)}));
    return true;
}

bool HVRPlayerHonorCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_sprTitleBG", Node*, m_sprTitleBG);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_honorLabel", HVRLabel*, m_honorLabel);
    HVR_BIND_MEMBER("m_nodeList", Node*, m_nodeList);
    return false;
}
