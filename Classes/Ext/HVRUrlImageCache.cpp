/*
 * Answers requests for web pictures from files, and joins requests for the same address into one
 * download. loadImageAsync() answers at once from a usable file; otherwise it files the callback
 * under the address and starts a loader if none is registered. When the loader ends,
 * onLoaderDone() saves or deletes the file, clears the address from both maps and then calls those
 * who waited. Both maps hold a reference to each entry, which has to be released when the entry
 * goes.
 */
#include "Ext/HVRUrlImageCache.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRUrlImage.h"
#include "model/HVRClock.h"

using namespace engine;

namespace {

// The file's modification time and size; false when it cannot be read.
bool fileFacts(const std::string& path, long long& modified, long long& size) {
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return false;
    modified = static_cast<long long>(facts.st_mtime);
    size = static_cast<long long>(facts.st_size);
    return true;
}

}  // namespace

HVRUrlImageCache::~HVRUrlImageCache() {
    for (auto& [url, callback] : m_callbacks) callback->release();
    for (auto& [url, loader] : m_loaders) loader->release();
}

std::string HVRUrlImageCache::getCachePath(const std::string& url) const {
    // The hash gives a file name of fixed length, without the slashes and other characters an
    // address may contain.
    return FileUtils::getInstance()->getWritablePath() + "cache_" + HVRCommonUtils::md5Hex(url);
}

bool HVRUrlImageCache::isCacheExpired(const std::string& path) const {
    long long modified = 0, size = 0;
    if (!fileFacts(path, modified, size)) return true;
    // A file modified at 1000 is still good at 260200, when its age is exactly 259200, and expired
    // at 260201.
    return HVRClock::deviceSeconds() - modified > kExpirySeconds;
}

bool HVRUrlImageCache::initWithCache(const std::string& url) const {
    if (!useCache) return false;
    const std::string path = getCachePath(url);
    long long modified = 0, size = 0;
    if (!fileFacts(path, modified, size)) return false;
    if (size <= 0 || size > static_cast<long long>(HVRUrlImage::kMaxImageBytes)) return false;
    return HVRClock::deviceSeconds() - modified <= kExpirySeconds;
}

HVRUrlImage* HVRUrlImageCache::getLoader(const std::string& url) const {
    auto it = m_loaders.find(url);
    return it == m_loaders.end() ? nullptr : it->second;
}

void HVRUrlImageCache::loadImageAsync(const std::string& url, CallFuncO* callback) {
    if (!callback) return;
    if (url.empty()) {
        callback->execute();
        return;
    }
    if (initWithCache(url)) {
        callback->setObject(String::create(getCachePath(url)));
        callback->execute();
        return;
    }
    callback->retain();
    m_callbacks.emplace(url, callback);
    // The callback is already filed, so a second asker just waits for the loader that is running.
    if (m_loaders.count(url)) return;
    HVRUrlImage* loader = HVRUrlImage::create();
    loader->retain();
    m_loaders.emplace(url, loader);
    // The completion holds no reference to the cache: a cache ended meanwhile is not kept alive.
    loader->startLoadImageAsync(url, CallFuncO::create(
                                         [](Ref* done) {
                                             if (HVRUrlImageCache* cache = HVRSingleton<HVRUrlImageCache>::existing())
                                                 cache->onLoaderDone(done);
                                         },
                                         nullptr));
}

void HVRUrlImageCache::cancelImageLoad(const std::string& url, Ref* target) {
    auto range = m_callbacks.equal_range(url);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->getTargetCallback() != target) continue;
        it->second->release();
        // Erasing invalidates the iterator, so the loop must end here; a target that asked twice
        // has to cancel twice. The download itself goes on and may still fill the cache.
        m_callbacks.erase(it);
        return;
    }
}

void HVRUrlImageCache::onLoaderDone(Ref* object) {
    auto* loader = dynamic_cast<HVRUrlImage*>(object);
    if (!loader) return;
    const std::string url = loader->getImageUrl();
    const std::string path = getCachePath(url);
    Ref* result = nullptr;
    if (loader->getImageLoadStat() == HVRUrlImage::kLoaded && loader->saveToFile(path, false))
        result = String::create(path);
    else
        std::remove(path.c_str());  // a stale or oversized file of the address goes too

    // Everyone waiting is taken out first: a callback may ask for the address again.
    std::vector<CallFuncO*> waiting;
    auto range = m_callbacks.equal_range(url);
    for (auto it = range.first; it != range.second; ++it) waiting.push_back(it->second);
    m_callbacks.erase(range.first, range.second);
    auto registered = m_loaders.find(url);
    // Another loader may stand under this address, so only the entry of the one that ended is
    // removed and released.
    const bool ours = registered != m_loaders.end() && registered->second == loader;
    // Unregistered before the callbacks run, so that a new request made by one of them starts a
    // fresh download instead of waiting for this finished one.
    if (ours) m_loaders.erase(registered);

    for (CallFuncO* callback : waiting) {
        callback->setObject(result);
        callback->execute();
        callback->release();
    }
    if (ours) loader->release();
}
