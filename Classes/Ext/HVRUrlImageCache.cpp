#include "Ext/HVRUrlImageCache.h"

#include "Ext/HVRCommonUtils.h"

std::string HVRUrlImageCache::getCachePath(const std::string& url) const {
    return engine::FileUtils::getInstance()->getWritablePath() + "cache_" + HVRCommonUtils::md5Hex(url);
}
