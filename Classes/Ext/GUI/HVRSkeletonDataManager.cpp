/*
 * Loads skeleton data and its atlas as a pair and keeps both under the data file's path. Callers
 * get borrowed pointers, as no reference is added for them.
 */
#include "Ext/GUI/HVRSkeletonDataManager.h"

using namespace engine;

HVRSkeletonDataManager::~HVRSkeletonDataManager() {
    for (auto& entry : m_skeletonData) entry.second->release();
    for (auto& entry : m_atlases) entry.second->release();
}

SkeletonData* HVRSkeletonDataManager::getSkeletonData(const std::string& jsonPath, const std::string& atlasPath,
                                                      float scale) {
    auto found = m_skeletonData.find(jsonPath);
    if (found != m_skeletonData.end()) return found->second;
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(atlasPath);
    if (!atlas) return nullptr;
    SkeletonData* data = SkeletonData::createFromFile(jsonPath, scale > 0 ? scale : 1);
    if (!data) {
        // The atlas is not in the map yet, so it must be released here or it would leak.
        atlas->release();
        return nullptr;
    }
    // Both maps are filled together, so a path found in one is also in the other.
    m_skeletonData[jsonPath] = data;
    m_atlases[jsonPath] = atlas;
    return data;
}

SkeletonAtlas* HVRSkeletonDataManager::getAtlas(const std::string& jsonPath) const {
    auto found = m_atlases.find(jsonPath);
    return found == m_atlases.end() ? nullptr : found->second;
}
