#include "Ext/HVRUrlImageCache.h"

#include "Ext/HVRCommonUtils.h"

HVRUrlImageCache* HVRUrlImageCache::shared() {
    static HVRUrlImageCache* cache = new HVRUrlImageCache();
    return cache;
}

std::string HVRUrlImageCache::getCachePath(const std::string& url) const {
    return engine::FileUtils::getInstance()->getWritablePath() + "cache_" + HVRCommonUtils::md5Hex(url);
}
