/*
 * Builds skeleton animations on cached data and guards them during their update.
 */
#include "Ext/GUI/HVRSkeletonAnimation.h"

#include "Ext/GUI/HVRSkeletonDataManager.h"

using namespace engine;

HVRSkeletonAnimation* HVRSkeletonAnimation::create(const std::string& jsonPath, const std::string& atlasPath,
                                                   float scale) {
    SkeletonData* data = HVRSkeletonDataManager::shared()->getSkeletonData(jsonPath, atlasPath, scale);
    if (!data) return nullptr;
    auto* node = new (std::nothrow) HVRSkeletonAnimation();
    if (!node) return nullptr;
    // The atlas lookup relies on the getSkeletonData call above having stored it under jsonPath.
    return autoreleasedOrNull(node, node->initWithData(data, HVRSkeletonDataManager::shared()->getAtlas(jsonPath)));
}

void HVRSkeletonAnimation::update(float dt) {
    retain();
    SkeletonAnimation::update(dt);
    // This may destroy the node, so no member may be touched after it.
    release();
}
