#pragma once

#include <string>

#include "Engine.h"

// A skeleton animation on the shared data of HVRSkeletonDataManager. It keeps itself alive while
// it advances, so that a completion callback may remove it from its parent.
class HVRSkeletonAnimation : public engine::SkeletonAnimation {
public:
    // Null when the files cannot be read.
    static HVRSkeletonAnimation* create(const std::string& jsonPath, const std::string& atlasPath, float scale);

    void update(float dt) override;

    std::string getDescription() const override { return "HVRSkeletonAnimation"; }

protected:
    HVRSkeletonAnimation() = default;
};
