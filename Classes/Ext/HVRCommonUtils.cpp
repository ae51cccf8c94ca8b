#include "Ext/HVRCommonUtils.h"

#include "Engine.h"
#include "model/HVRGlobalData.h"

bool HVRCommonUtils::accountNeedBind() {
    const std::string& region = HVRGlobalData::shared()->publishRegion;
    if (region == "wesmoor" || region == "common" || region == "tencent") return false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* key : {"facebookUserID", "FaceBook_Name", "googlePlayID", "googlePlayName"})
        if (!store->getStringForKey(key).empty()) return false;
    return true;
}
