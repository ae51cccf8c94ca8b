#include "model/HVRFBFriendInfo.h"

#include <cctype>
#include <new>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "model/HVRDictReader.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

constexpr char kGraphHost[] = "https://graph.facebook.com";

// A list item's id: its text, or a whole number's digits; empty otherwise.
std::string idOf(const Json& item) {
    const auto found = item.find("id");
    if (found == item.end()) return std::string();
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return found->dump();
    return std::string();
}

HVRFBFriendInfo* listed(const std::string& id, const std::string& name,
                        std::string (*picture)(const std::string&) = &HVRFBFriendInfo::pictureAddress) {
    if (id.empty()) return nullptr;
    HVRFBFriendInfo* friendInfo = HVRFBFriendInfo::create();
    if (!friendInfo) return nullptr;
    friendInfo->id = id;
    friendInfo->name = name;
    friendInfo->picture = picture(id);
    friendInfo->selected = true;
    return friendInfo;
}

// The graph host setting when it is an https address; the default host otherwise.
std::string graphHost() {
    const std::string host = HVRSettings::get("socialGraphHost");
    return host.rfind("https://", 0) == 0 ? host : kGraphHost;
}

}  // namespace

HVRFBFriendInfo* HVRFBFriendInfo::create() {
    auto* info = new (std::nothrow) HVRFBFriendInfo();
    if (!info) return nullptr;
    return autoreleasedOrNull(info, info->init());
}

HVRFBFriendInfo* HVRFBFriendInfo::createFromDict(const Dictionary* dict) {
    if (!dict) return nullptr;
    return listed(HVRDictReader::getString(dict, "id"), HVRDictReader::getString(dict, "name"));
}

HVRFBFriendInfo::List HVRFBFriendInfo::parseList(const std::string& json) {
    List friends;
    parseList(json, friends, &HVRFBFriendInfo::pictureAddress);
    return friends;
}

bool HVRFBFriendInfo::parseList(const std::string& json, List& friends, std::string (*picture)(const std::string& id)) {
    const Json list = Json::parse(json, nullptr, false);
    if (!list.is_array()) return false;
    friends.clear();
    friends.reserve(list.size());
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        const auto name = item.find("name");
        HVRFBFriendInfo* friendInfo = listed(
            idOf(item), name != item.end() && name->is_string() ? name->get<std::string>() : std::string(), picture);
        if (friendInfo) friends.emplace_back(friendInfo);
    }
    return true;
}

std::string HVRFBFriendInfo::digitPictureAddress(const std::string& id) {
    if (id.empty()) return std::string();
    for (unsigned char c : id)
        if (!std::isdigit(c)) return std::string();
    return graphHost() + "/" + id + "/picture?type=square";
}

std::string HVRFBFriendInfo::pictureAddress(const std::string& id) {
    std::string host = HVRSettings::get("socialGraphHost");
    if (host.empty()) host = kGraphHost;
    static const char kHex[] = "0123456789ABCDEF";
    std::string step;
    for (unsigned char c : id) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            step += static_cast<char>(c);
        } else {
            step += '%';
            step += kHex[c >> 4];
            step += kHex[c & 15];
        }
    }
    return host + "/" + step + "/picture?type=square";
}

void HVRFBFriendInfo::addFillers(engine::Array* strip) {
    if (!strip) return;
    const int rows = static_cast<int>(strip->count());
    const int add = rows < kFillersUpTo ? kFillersUpTo - rows : 1;
    for (int i = 0; i < add; ++i)
        if (HVRFBFriendInfo* filler = create()) {
            filler->id = std::to_string(kFillerBase + i);
            filler->placeholder = true;
            strip->addObject(filler);
        }
}
