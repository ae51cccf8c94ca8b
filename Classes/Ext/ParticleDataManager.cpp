/*
 * Reads particle definitions from property lists and keeps them in two separate stores that never
 * consult each other. getParticleValue fills a map by full file name and takes no lock. The cache
 * methods work on a list guarded by the mutex, which doCacheParticle fills through
 * fileToPrticleData and getCacheParticle copies from.
 */
#include "Ext/ParticleDataManager.h"

using namespace engine;

namespace {

bool readPlist(const std::vector<uint8_t>& bytes, ValueMap& out) {
    return !bytes.empty() && parsePlistDictionary(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out);
}

}  // namespace

// "fire" is read and kept as "particle/fire.plist"; the compressed form is not looked for here.
ValueMap ParticleDataManager::getParticleValue(const std::string& name) {
    const std::string fileName = "particle/" + name + ".plist";
    auto it = particleValues.find(fileName);
    if (it != particleValues.end()) return it->second;
    FileUtils* files = FileUtils::getInstance();
    ValueMap values;
    if (!readPlist(files->getDataFromFile(files->fullPathForFilename(fileName)), values)) {
        logMessage("ParticleDataManager: cannot read %s", fileName.c_str());
        return ValueMap();
    }
    particleValues.emplace(fileName, values);
    return values;
}

bool ParticleDataManager::doCacheParticle(const std::string& fileName) {
    // Held from the check to the append, so two threads cannot both add the same name.
    // hasCacheParticle locks again on this thread, which is why the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (hasCacheParticle(fileName)) return false;
    auto data = std::make_unique<ParticleCacheData>();
    // The entry joins the list only once it is filled, so a failed read leaves the cache
    // unchanged. False therefore means either already cached or not readable.
    if (!fileToPrticleData(fileName, *data)) return false;
    cache.push_back(std::move(data));
    return true;
}

bool ParticleDataManager::hasCacheParticle(const std::string& fileName) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& data : cache)
        if (data->name == fileName) return true;
    return false;
}

bool ParticleDataManager::getCacheParticle(const std::string& fileName, ValueMap& out) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& data : cache) {
        if (data->name == fileName) {
            // Copied under the lock, so a later clearCacheParticle does not affect the caller's
            // values; out is untouched when nothing matches.
            out = data->values;
            return true;
        }
    }
    return false;
}

void ParticleDataManager::clearCacheParticle() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    cache.clear();
}

size_t ParticleDataManager::cacheCount() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return cache.size();
}

bool ParticleDataManager::fileToPrticleData(const std::string& fileName, ParticleCacheData& data) {
    FileUtils* files = FileUtils::getInstance();
    data.name = fileName;
    data.values.clear();
    // "fire.plist" is looked for as "fire.plistb" first.
    const std::string compressed = files->fullPathForFilename(fileName + "b");
    if (files->isFileExist(compressed)) {
        std::vector<uint8_t> inflated;
        // A compressed file that exists but cannot be read ends in false; the plain file is not
        // tried then.
        return ZipUtils::inflateCCZFile(compressed, inflated) && readPlist(inflated, data.values);
    }
    const std::string plain = files->fullPathForFilename(fileName);
    if (!files->isFileExist(plain)) return false;
    return readPlist(files->getDataFromFile(plain), data.values);
}
