/*
 * Plays one fixed animation on the inherited skeleton and runs the stored callback when the chosen
 * pass completes.
 */
#include "Ext/GUI/HVRShiliCharacter.h"

#include <new>

#include "Ext/GUI/HVRSkeletonAnimation.h"

using namespace engine;

HVRShiliCharacter* HVRShiliCharacter::create() {
    auto* node = new (std::nothrow) HVRShiliCharacter();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

HVRSkeletonAnimation* HVRShiliCharacter::setSpineState(const std::string& skeleton, const std::string& atlas, bool loop,
                                                       CallFunc* callback, int callbackLoops) {
    m_skeletonPath = skeleton;
    m_callbackLoops = callbackLoops;
    TrackEntry* entry = playOnSkeleton(skeleton, atlas, kAnimationName, loop, callback, 1);
    if (!entry) return nullptr;
    // Replaces the time scale playOnSkeleton set to fit a pass into one second.
    entry->setTimeScale(1);  // the animation's own pace
    return m_skeleton;
}

void HVRShiliCharacter::animationStateEvent(int trackIndex, int loopCount) {
    // The count must match exactly: with m_callbackLoops at 2, passes 1 and 3 do nothing.
    if (!m_callback || !m_skeleton || !m_skeleton->getCurrent(trackIndex) || loopCount != m_callbackLoops) return;
    CallFunc* callback = m_callback;
    // The callback may itself replace or clear m_callback, so a local reference keeps it alive
    // until execute returns.
    callback->retain();
    callback->execute();
    callback->release();
}
