/*
 * Turns the clone controller's remaining seconds into a bar. The class supplies the seconds by
 * overriding secondsLeft, and updateLabel first lets the base class do its part, then scales the
 * bar from the same number and the own lord's revival cooldown.
 */
#include "scene/building/CloneUpdateNode.h"

#include <algorithm>

#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRCloneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

CloneUpdateNode* CloneUpdateNode::create() {
    auto* node = new (std::nothrow) CloneUpdateNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

CloneUpdateNode::~CloneUpdateNode() = default;

bool CloneUpdateNode::init() { return initWithLayout(kLayout); }

int CloneUpdateNode::secondsLeft() const { return HVRCloneController::getInstance()->getCountDownTime(); }

void CloneUpdateNode::updateLabel() {
    HVRTimedStateNode::updateLabel();
    if (!m_bar) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRLeaderInfo& lord = data->leaders[data->playerInfo.uid];
    // Divides by 1000 to get the unit of secondsLeft: 90000 becomes 90.
    const int cooldown = HVRRecordHelpers::truncToInt(lord.revivalCd / 1000.0);
    const int left = secondsLeft();
    // Without a cooldown to measure against, any time left counts as all of it.
    const float share = cooldown > 0 ? std::min(1.0f, static_cast<float>(left) / static_cast<float>(cooldown))
                                     : (left > 0 ? 1.0f : 0.0f);
    // With 30 left of 120 the share is 0.25 and the bar stands at 0.75. The cap at 1 keeps the
    // scale from going below 0.
    m_bar->setScaleX(1.0f - share);
}

bool CloneUpdateNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    return HVRTimedStateNode::onAssignCCBMemberVariable(target, memberName, node);
}
