#pragma once

#include <string>

#include "Ext/GUI/HVRSkeletonNode.h"

// A faction's hero of the faction choice: its skeleton made on first use at scale 1, playing
// "animation" at its own pace. Its callback runs after the callbackLoops-th completed pass.
class HVRShiliCharacter : public HVRSkeletonNode {
public:
    static constexpr const char* kAnimationName = "animation";

    static HVRShiliCharacter* create();
    // Null, playing nothing, when a file is missing; else the skeleton.
    HVRSkeletonAnimation* setSpineState(const std::string& skeleton, const std::string& atlas, bool loop,
                                        engine::CallFunc* callback, int callbackLoops);
    void animationStateEvent(int trackIndex, int loopCount) override;

    const std::string& getSkeletonPath() const { return m_skeletonPath; }
    std::string getDescription() const override { return "HVRShiliCharacter"; }

protected:
    HVRShiliCharacter() = default;

private:
    std::string m_skeletonPath;
    int m_callbackLoops = 0;
};
