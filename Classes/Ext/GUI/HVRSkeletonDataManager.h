#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The skeleton data and atlases loaded so far, by the data file's path, so that many skeletons
// of one kind share one copy. The path alone is the key: a second request for a loaded path gets
// the cached data whatever atlas or scale it names. purge() frees everything (the world scene and
// the faction choice do so when they exit).
class HVRSkeletonDataManager : public engine::Ref {
public:
    HVR_SINGLETON(HVRSkeletonDataManager, shared, purge)
    ~HVRSkeletonDataManager() override;

    // The cached data, or the data read now with its atlas (a scale of 0 or less means 1: the
    // headless director has a content scale of 1); null, and nothing cached, when either file
    // cannot be read.
    engine::SkeletonData* getSkeletonData(const std::string& jsonPath, const std::string& atlasPath, float scale);
    // The atlas loaded with the data of that path; null when none.
    engine::SkeletonAtlas* getAtlas(const std::string& jsonPath) const;
    size_t size() const { return m_skeletonData.size(); }

private:
    HVRSkeletonDataManager() = default;

    std::map<std::string, engine::SkeletonData*> m_skeletonData;  ///< retained
    std::map<std::string, engine::SkeletonAtlas*> m_atlases;      ///< retained
};
