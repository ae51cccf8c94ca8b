#include "Ext/HVRCommonUtils.h"

#include "controller/HVRUploadImageController.h"

namespace {

std::string headName(const std::string& name) { return name.empty() || name == "0" ? "g044" : name; }

}  // namespace

std::string HVRCommonUtils::getUserHeadPic(const std::string& name) { return headName(name) + ".png"; }

std::string HVRCommonUtils::getUserBustPic(const std::string& name) { return headName(name) + "_bust.png"; }

std::string HVRCommonUtils::getUserMiddlePic(const std::string& name) { return headName(name) + "_middle.png"; }

std::string HVRCommonUtils::getCustomPicUrl(const std::string& uid, int version) {
    if (uid.empty()) return "";
    return HVRUploadImageController::shared()->picServerUrl + "HVRUploads/" + uid + "_" + std::to_string(version) + ".jpg";
}

bool HVRCommonUtils::isUseCustomPic(int version) {
    return version >= 1 && version <= 999999 && HVRUploadImageController::shared()->getUploadImageFlag() != 0;
}

std::string HVRCommonUtils::filterTWFlag(const std::string& code) { return code == "TW" ? "CN" : code; }
