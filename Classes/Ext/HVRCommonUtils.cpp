#include "Ext/HVRCommonUtils.h"

#include <cstdlib>

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

void HVRCommonUtils::splitString(const std::string& text, const std::string& separator,
                                 std::vector<std::string>& pieces) {
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return;
    }
    std::string copy = text;
    if (separator.size() < copy.size()) {
        while (copy.compare(0, separator.size(), separator) == 0) copy.erase(0, separator.size());
        while (copy.size() >= separator.size() &&
               copy.compare(copy.size() - separator.size(), separator.size(), separator) == 0)
            copy.erase(copy.size() - separator.size());
    }
    // Every separator character delimits; runs of delimiters make no empty piece.
    size_t start = copy.find_first_not_of(separator);
    while (start != std::string::npos) {
        size_t end = copy.find_first_of(separator, start);
        pieces.push_back(copy.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = copy.find_first_not_of(separator, end);
    }
}

int HVRCommonUtils::compareVersion(const std::string& a, const std::string& b) {
    std::vector<std::string> left, right;
    splitString(a, ".", left);
    splitString(b, ".", right);
    size_t n = std::max(left.size(), right.size());
    for (size_t i = 0; i < n; ++i) {
        long x = i < left.size() ? std::strtol(left[i].c_str(), nullptr, 10) : 0;
        long y = i < right.size() ? std::strtol(right[i].c_str(), nullptr, 10) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

Dictionary* HVRCommonUtils::castDict(Ref* object) {
    if (auto* dictionary = dynamic_cast<Dictionary*>(object)) return dictionary;
    return Dictionary::create();
}

std::string HVRCommonUtils::getPropById(const std::string& id, const std::string& attribute) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return "";
    return database->getObjectByKey(id)->valueForKey(attribute)->getString();
}

bool HVRCommonUtils::accountNeedBind() {
    const std::string& region = HVRGlobalData::shared()->publishRegion;
    if (region == "wesmoor" || region == "common" || region == "tencent") return false;
    UserDefault* store = UserDefault::getInstance();
    for (const char* key : {"facebookUserID", "FaceBook_Name", "googlePlayID", "googlePlayName"})
        if (!store->getStringForKey(key).empty()) return false;
    return true;
}
