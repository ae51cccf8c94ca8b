/*
 * Plays one fixed skeleton animation through the base class and runs the caller's callback when a
 * chosen loop count is reported.
 */
#include "Ext/GUI/HVRDailyActiveNode.h"

#include "Ext/GUI/HVRSkeletonAnimation.h"

using namespace engine;

HVRDailyActiveNode* HVRDailyActiveNode::create() {
    auto* node = new (std::nothrow) HVRDailyActiveNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

HVRDailyActiveNode::~HVRDailyActiveNode() = default;

bool HVRDailyActiveNode::init() { return HVRSkeletonNode::init(); }

HVRSkeletonAnimation* HVRDailyActiveNode::setSpineState(const std::string& name, int type, bool loop,
                                                        CallFunc* callback, int callbackLoops) {
    // The name is kept for getSkeName but does not choose what plays.
    m_skeName = name;
    m_type = type;
    m_callbackLoops = callbackLoops;
    m_aniName = kAnimationName;
    m_trackEntry = playOnSkeleton(kJsonPath, kAtlasPath, m_aniName, loop, callback, kPassSeconds);
    return m_skeleton;
}

void HVRDailyActiveNode::animationStateEvent(int trackIndex, int loopCount) {
    // The count must match exactly: with m_callbackLoops at 3, a report of 2 or 4 runs nothing.
    if (!m_callback || !m_skeleton || !m_skeleton->getCurrent(trackIndex) || loopCount != m_callbackLoops) return;
    // The callback stays for the next pass.
    CallFunc* callback = m_callback;
    // The extra reference keeps the callback alive if running it replaces or drops m_callback; no
    // member is touched afterwards.
    callback->retain();
    callback->execute();
    callback->release();
}
