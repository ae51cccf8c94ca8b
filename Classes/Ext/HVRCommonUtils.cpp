/*
 * Splits, replaces and cuts text, compares dotted versions, turns an engine object into a usable
 * dictionary and decides whether an account still has to be bound. The version checks and the
 * point parser are built on splitString, which drops empty pieces, while split and StringReplace
 * hand their work to HVRIniParser. The functions keep no state of their own; only the account
 * check and the one-argument checkVersion read outside data.
 */
#include "Ext/HVRCommonUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRUtf8Utils.h"
#include "model/HVRGlobalData.h"

// Text helpers, dictionaries and the account check; the other families of HVRCommonUtils live in
// the HVRCommonUtils*.cpp files beside this one.

using namespace engine;

namespace {

// Exactly three components of decimal digits each.
bool parseVersion(const std::string& text, std::vector<long>& components) {
    // On failure the vector may already hold the leading components, so callers must use it only
    // after true.
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, ".", pieces);
    if (pieces.size() != 3) return false;
    for (const std::string& piece : pieces) {
        // At most nine digits keeps the value within a 32-bit long, so strtol cannot overflow.
        if (piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos) return false;
        components.push_back(std::strtol(piece.c_str(), nullptr, 10));
    }
    return true;
}

}  // namespace

void HVRCommonUtils::splitString(const std::string& text, const std::string& separator,
                                 std::vector<std::string>& pieces) {
    // With no delimiter the whole text is one piece, and an empty text adds nothing. Pieces are
    // appended, so the caller's earlier entries stay.
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return;
    }
    std::string copy = text;
    if (separator.size() < copy.size()) {
        while (copy.compare(0, separator.size(), separator) == 0) copy.erase(0, separator.size());
        // The size test must come first: once the text is shorter than the separator, the
        // subtraction would wrap around and compare would throw.
        while (copy.size() >= separator.size() &&
               copy.compare(copy.size() - separator.size(), separator.size(), separator) == 0)
            copy.erase(copy.size() - separator.size());
    }
    // Every separator character delimits; runs of delimiters make no empty piece.
    size_t start = copy.find_first_not_of(separator);
    while (start != std::string::npos) {
        size_t end = copy.find_first_of(separator, start);
        // With separator ";" the text "a;;b" gives "a" and "b", because the next search skips the
        // whole run of delimiters.
        pieces.push_back(copy.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = copy.find_first_not_of(separator, end);
    }
}

Array* HVRCommonUtils::split(const std::string& text, const std::string& separator) {
    Array* parts = Array::create();
    std::vector<std::string> pieces;
    HVRIniParser::splitString(text, separator, pieces);
    for (const std::string& piece : pieces) parts->addObject(String::create(piece));
    return parts;
}

std::string HVRCommonUtils::lowerCase(std::string text) {
    // The cast to unsigned char matters for UTF-8 bytes above 127: tolower is undefined for
    // negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string HVRCommonUtils::replaceString(const std::string& text, const std::string& search,
                                          const std::string& replacement) {
    // StringReplace edits in place, so it works on a copy and the caller's text stays unchanged.
    std::string result = text;
    return StringReplace(result, search, replacement);
}

std::string& HVRCommonUtils::StringReplace(std::string& text, const std::string& search,
                                           const std::string& replacement) {
    HVRIniParser::stringReplace(text, search, replacement);
    return text;
}

Vec2 HVRCommonUtils::getPointByString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    splitString(text, separator, pieces);
    if (pieces.empty()) return Vec2::ZERO;
    // A single piece serves as both coordinates: "5" gives (5, 5). With three pieces the middle
    // one is ignored.
    return Vec2(static_cast<float>(std::strtod(pieces.front().c_str(), nullptr)),
                static_cast<float>(std::strtod(pieces.back().c_str(), nullptr)));
}

std::string HVRCommonUtils::subStrByUtf8(const std::string& text, int start, int count) {
    if (start < 0 || static_cast<size_t>(start) >= HVRUtf8Utils::strlen(text)) return "";
    return HVRUtf8Utils::utf8sub(text, start, count);
}

std::string HVRCommonUtils::cutWithDots(const std::string& text, int limit, int keep) {
    // Limit and keep are independent: with limit 10 and keep 8, ten characters stay whole and
    // eleven become eight plus the dots. A negative limit never cuts.
    if (limit < 0 || HVRUtf8Utils::strlen(text) <= static_cast<size_t>(limit)) return text;
    return subStrByUtf8(text, 0, keep) + "...";
}

int HVRCommonUtils::compareVersion(const std::string& a, const std::string& b) {
    std::vector<std::string> left, right;
    splitString(a, ".", left);
    splitString(b, ".", right);
    size_t n = std::max(left.size(), right.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing component counts as 0, so "1.2" equals "1.2.0"; comparing numbers puts "1.10"
        // above "1.9".
        long x = i < left.size() ? std::strtol(left[i].c_str(), nullptr, 10) : 0;
        long y = i < right.size() ? std::strtol(right[i].c_str(), nullptr, 10) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool HVRCommonUtils::checkVersion(const std::string& version) {
    return checkVersion(version, HVRDevice::getVersionName());
}

bool HVRCommonUtils::checkVersion(const std::string& version, const std::string& appVersion) {
    std::vector<long> wanted, running;
    // An unreadable version on either side answers false. Past this line both vectors hold three
    // entries, so one index serves both.
    if (!parseVersion(version, wanted) || !parseVersion(appVersion, running)) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (running[i] != wanted[i]) return running[i] > wanted[i];
    return true;
}

Dictionary* HVRCommonUtils::castDict(Ref* object) {
    if (auto* dictionary = dynamic_cast<Dictionary*>(object)) return dictionary;
    // Null also ends here, since dynamic_cast of null is null. The new dictionary has no link to
    // the object passed in, so writes to it do not reach that object.
    return Dictionary::create();
}

bool HVRCommonUtils::accountNeedBind() {
    const std::string& region = HVRGlobalData::shared()->publishRegion;
    if (region == "wesmoor" || region == "common" || region == "tencent") return false;
    UserDefault* store = UserDefault::getInstance();
    // One non-empty entry, an id or just a name, is enough to count as bound.
    for (const char* key : {"facebookUserID", "FaceBook_Name", "googlePlayID", "googlePlayName"})
        if (!store->getStringForKey(key).empty()) return false;
    return true;
}
