#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

class HVRUrlImage;

// The process-wide file cache of web pictures (players' custom head pictures, friends' pictures).
// A downloaded picture is kept as a file for three days; one download serves everyone who asks for
// the same address meanwhile, and each asker is called back, in the order of asking, with the
// file's path (an engine string) or with null when the download failed. Main thread only.
//
// Cache files lie in the app's private writable folder (never on shared storage): "cache_" + the
// lower-case hexadecimal MD5 of the address. A cached file is read by whoever asked for it, and is
// untrusted: a file larger than HVRUrlImage::kMaxImageBytes counts as missing, and readers check
// the picture themselves (HVRHeadImgNode deletes a broken file and asks again).
class HVRUrlImageCache : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRUrlImageCache, shared)
    ~HVRUrlImageCache() override;

    // A file older than this (now minus its modification time, in device seconds) is expired.
    static constexpr long long kExpirySeconds = 259200;

    // No callback: nothing. An empty address: the callback runs at once as it stands. A usable
    // cache file: the callback runs at once with its path. Otherwise the callback (retained) waits
    // for the address's one download, started when none runs.
    void loadImageAsync(const std::string& url, engine::CallFuncO* callback);
    // Forgets the first waiting callback of the address whose target is `target`.
    void cancelImageLoad(const std::string& url, engine::Ref* target);

    // The cache file of an address.
    std::string getCachePath(const std::string& url) const;
    // True when the file is missing or was modified more than kExpirySeconds ago.
    bool isCacheExpired(const std::string& path) const;
    // With useCache: whether the address has a cache file that is not expired and not oversized.
    bool initWithCache(const std::string& url) const;
    // The download running for the address; null when none.
    HVRUrlImage* getLoader(const std::string& url) const;
    // Callbacks waiting for the address.
    size_t waitingCount(const std::string& url) const { return m_callbacks.count(url); }

    bool useCache = true;  ///< when false no cached file is used

private:
    HVRUrlImageCache() = default;

    // A download ended: the loader is its object.
    void onLoaderDone(engine::Ref* object);

    std::map<std::string, HVRUrlImage*> m_loaders;               ///< retained; one per address
    std::multimap<std::string, engine::CallFuncO*> m_callbacks;  ///< retained; in the order of asking
};
