#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The file cache of web pictures (custom head pictures and friends' pictures).
class HVRUrlImageCache : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRUrlImageCache, shared)

    // The cache file of an address: "cache_" + the lower-case hexadecimal MD5 of the address,
    // in the writable folder.
    std::string getCachePath(const std::string& url) const;

    bool useCache = true;  ///< when false no cached file is used

private:
    HVRUrlImageCache() = default;
};
