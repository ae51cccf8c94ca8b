#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"

class HVRSkeletonAnimation;

// A touchable holder of one skeleton animation (its child) and of a callback run when an
// animation has completed a given number of passes. Subclasses choose the files and the
// animation names.
class HVRSkeletonNode : public CCIFTouchNode {
public:
    ~HVRSkeletonNode() override;

    bool init() override;
    // Also drops the callback.
    void cleanup() override;

    HVRSkeletonAnimation* getSkeleton() const { return m_skeleton; }
    engine::CallFunc* getCallback() const { return m_callback; }

    std::string getDescription() const override { return "HVRSkeletonNode"; }

protected:
    HVRSkeletonNode() = default;

    // Resets the skeleton to its set-up pose, or makes it of the files (null, nothing added, when
    // either file is missing); then plays the animation on track 0 with the time scale
    // duration / passSeconds, so that one pass lasts passSeconds. A callback replaces the old one
    // and installs the completion listener; an animation the skeleton lacks installs nothing.
    // The entry played, or null.
    engine::TrackEntry* playOnSkeleton(const std::string& jsonPath, const std::string& atlasPath,
                                       const std::string& aniName, bool loop, engine::CallFunc* callback,
                                       float passSeconds);
    // Told of every completed pass of a track.
    virtual void animationStateEvent(int trackIndex, int loopCount) = 0;
    void setCallback(engine::CallFunc* callback);

    HVRSkeletonAnimation* m_skeleton = nullptr;  ///< retained child, null until made
    engine::CallFunc* m_callback = nullptr;      ///< retained
};
