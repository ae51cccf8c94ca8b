/*
 * Builds picture file names, the URL of an uploaded picture and a colour's text key from plain
 * values such as names, levels and quality numbers. Head and flag names pass through isPictureName
 * and fall back to a default picture when they fail it. The methods only compose strings; none of
 * them checks that the picture exists.
 */
#include "Ext/HVRCommonUtils.h"

#include <cstdlib>

#include "Ext/HVRCustomPictureSource.h"
#include "model/HVRRecordHelpers.h"

namespace {

constexpr const char* kDefaultHead = "g044";
constexpr const char* kDefaultFlag = "Angel";

// "0" consists of allowed characters, so isPictureName alone would let it through; it is tested
// separately to get the default head. An empty name fails isPictureName and ends the same way.
std::string headName(const std::string& name) {
    return name == "0" || !HVRCommonUtils::isPictureName(name) ? kDefaultHead : name;
}

// The format takes the style first and the level second, the reverse of the parameters. Style 0
// becomes 1 and a level below 1 becomes 1, so level 5 with style 0 gives outcity_1_5.png.
std::string cityName(const char* format, int level, int style) {
    return HVRCommonUtils::format(format, style == 0 ? 1 : style, level < 1 ? 1 : level);
}

}  // namespace

bool HVRCommonUtils::isPictureName(const std::string& name) {
    if (name.empty()) return false;
    // Only ASCII letters, digits and the underscore pass, so dots, slashes and spaces cannot get
    // into a file name built from the text.
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::string HVRCommonUtils::getUserHeadPic(const std::string& name) { return headName(name) + ".png"; }

std::string HVRCommonUtils::getUserBustPic(const std::string& name) { return headName(name) + "_bust.png"; }

std::string HVRCommonUtils::getUserMiddlePic(const std::string& name) { return headName(name) + "_middle.png"; }

int HVRCommonUtils::getBustIdxByName(const std::string&) { return 1; }

std::string HVRCommonUtils::getCustomPicUrl(const std::string& uid, int version) {
    if (uid.empty()) return "";
    const HVRCustomPictureSource* source = HVRCustomPictureSource::current();
    // Without a current source the default base is used, so a URL can be built even when
    // isUseCustomPic says no. The version is part of the file name, so a new version gives a new
    // URL.
    return (source ? source->getPicServerBase() : HVRCustomPictureSource::defaultPicServerBase()) + "HVRUploads/" +
           engine::network::encodeQueryValue(uid) + "_" + std::to_string(version) + ".jpg";
}

bool HVRCommonUtils::isUseCustomPic(int version) {
    const HVRCustomPictureSource* source = HVRCustomPictureSource::current();
    return version >= 1 && version <= 999999 && source && source->getUploadImageFlag() != 0;
}

std::string HVRCommonUtils::filterTWFlag(const std::string& code) { return code == "TW" ? "CN" : code; }

std::string HVRCommonUtils::getCampIcon(int n) { return "Honor_" + std::to_string(n) + ".png"; }

std::string HVRCommonUtils::getHonorIcon(int honour, bool plain) {
    // The rank is padded to two digits: rank 3 gives honor_03.png when plain and honor_10003.png
    // otherwise.
    return format(plain ? "honor_%02d.png" : "honor_100%02d.png", getHonorRank(honour));
}

std::string HVRCommonUtils::getGenHeadBgByColor(int n) { return "general_pic_bg_" + std::to_string(n) + ".png"; }

std::string HVRCommonUtils::getToolBgByColor(int quality) {
    if (quality < 0 || quality > 6) return "tool_1.png";
    // Pictures are numbered from 1 and stop at 6, so qualities 5 and 6 share tool_6.png, while
    // quality 0 gives tool_1.png.
    return "tool_" + std::to_string(quality == 6 ? 6 : quality + 1) + ".png";
}

std::string HVRCommonUtils::getColorName(int quality) {
    if (quality < 0 || quality > 5) return "";
    // The text keys are consecutive, so quality 3 reads key 77009003.
    return HVRRecordHelpers::text(std::to_string(77009000 + quality));
}

std::string HVRCommonUtils::getEQUMColorPng(const std::string& itemId, bool heroStyle) {
    if (itemId.empty()) return "";
    // atoi gives 0 for an empty or non-numeric property, so such an item is drawn as quality 0.
    const int quality = std::atoi(getPropById(itemId, "color").c_str());
    if (!heroStyle) return getToolBgByColor(quality);
    if (quality >= 0 && quality <= 4) return "312_hm_icon" + std::to_string(quality + 1) + ".png";
    if (quality == 5 || quality == 6) return "312_hm_icon6.png";
    return "312_hm_icon1.png";
}

std::string HVRCommonUtils::getGongHuiColor(int n) {
    return "item100" + std::to_string(n >= 0 && n <= 6 ? n : 0) + ".png";
}

std::string HVRCommonUtils::getGongHuiFlag(const std::string& name, int force) {
    return (isPictureName(name) ? name : kDefaultFlag) + "_" + std::to_string(forceOrPlayers(force)) + ".png";
}

std::string HVRCommonUtils::getCityUrlByLv(int level, int style) { return cityName("outcity_%d_%d.png", level, style); }

std::string HVRCommonUtils::getCityGrayUrlByLv(int level, int style) {
    return cityName("outcity_%d_%d_gray.png", level, style);
}

bool HVRCommonUtils::isEquip(int itemId) { return itemId >= 1000000 && itemId <= 1999999; }
