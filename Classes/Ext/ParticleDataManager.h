#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// A particle definition read ahead of use.
struct ParticleCacheData {
    std::string name;                  ///< the definition's file name
    std::unique_ptr<uint8_t[]> data;   ///< raw bytes when kept; may be null
    int size = 0;                      ///< bytes in data
    engine::ValueMap values;           ///< the definition's keys
};

// Particle definitions by file name: parsed once, then copied from memory. The value maps are main
// thread only; the cache list may be filled from a loading thread (its own recursive mutex).
class ParticleDataManager : public engine::Ref {
public:
    HVR_SINGLETON(ParticleDataManager, shared, purge)

    // A copy of the definition "particle/" + name + ".plist": read through the file utilities on the
    // first request and kept under that file name; empty when the file is missing or unreadable
    // (nothing kept then, so a later request reads again).
    engine::ValueMap getParticleValue(const std::string& name);

    // Reads and appends the definition of the file unless one of that name is cached; true when one
    // was added.
    bool doCacheParticle(const std::string& fileName);
    bool hasCacheParticle(const std::string& fileName);
    // Copies the cached definition's values; false when none of that name is cached.
    bool getCacheParticle(const std::string& fileName, engine::ValueMap& out);
    void clearCacheParticle();
    size_t cacheCount();

    // Fills data's name and values from fileName + "b" (the compressed form, inflated, holding a
    // property list) when that file exists, else from the plain file. False when neither exists or
    // the definition cannot be read.
    static bool fileToPrticleData(const std::string& fileName, ParticleCacheData& data);

private:
    ParticleDataManager() = default;

    std::map<std::string, engine::ValueMap> particleValues;
    std::recursive_mutex mutex;
    std::list<std::unique_ptr<ParticleCacheData>> cache;
};
