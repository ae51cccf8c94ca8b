/*
 * Holds one skeleton and one callback for its subclasses. playOnSkeleton creates or reuses the
 * skeleton and starts track 0; completed passes come back through a listener to
 * animationStateEvent, where a subclass decides when to run the callback.
 */
#include "Ext/GUI/HVRSkeletonNode.h"

#include "Ext/GUI/HVRSkeletonAnimation.h"

using namespace engine;

HVRSkeletonNode::~HVRSkeletonNode() {
    setCallback(nullptr);
    if (m_skeleton) {
        // The skeleton may outlive this node while it advances.
        m_skeleton->setCompleteListener(nullptr);
        m_skeleton->release();
    }
}

bool HVRSkeletonNode::init() { return CCIFTouchNode::init(); }

void HVRSkeletonNode::cleanup() {
    // Letting go here, before destruction, keeps a callback that holds this node from keeping it
    // alive.
    setCallback(nullptr);
    CCIFTouchNode::cleanup();
}

void HVRSkeletonNode::setCallback(CallFunc* callback) {
    if (callback == m_callback) return;
    // The new callback is retained before the old one is released, in case the old one held the
    // last reference to it.
    if (callback) callback->retain();
    if (m_callback) m_callback->release();
    m_callback = callback;
}

TrackEntry* HVRSkeletonNode::playOnSkeleton(const std::string& jsonPath, const std::string& atlasPath,
                                            const std::string& aniName, bool loop, CallFunc* callback,
                                            float passSeconds) {
    if (m_skeleton) {
        // The files matter only on the first call; later calls replay on the same skeleton from
        // its setup pose.
        m_skeleton->setToSetupPose();
    } else {
        FileUtils* files = FileUtils::getInstance();
        if (!files->isFileExist(jsonPath) || !files->isFileExist(atlasPath)) return nullptr;
        HVRSkeletonAnimation* skeleton = HVRSkeletonAnimation::create(jsonPath, atlasPath, 1);
        if (!skeleton) return nullptr;
        skeleton->retain();
        m_skeleton = skeleton;
        addChild(skeleton);
    }
    TrackEntry* entry = m_skeleton->setAnimation(0, aniName, loop);
    if (!entry) return nullptr;
    // A 3 second animation with passSeconds 1.5 runs at speed 2. passSeconds must not be 0.
    entry->setTimeScale(entry->getDuration() / passSeconds);
    // A null callback leaves an earlier callback and its listener in place.
    if (callback) {
        setCallback(callback);
        m_skeleton->setCompleteListener(
            [this](int trackIndex, int loopCount) { animationStateEvent(trackIndex, loopCount); });
    }
    return entry;
}
