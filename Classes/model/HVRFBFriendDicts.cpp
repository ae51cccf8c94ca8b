/*
 * Turns stored JSON list texts into arrays of flat text dictionaries. Each list function hands
 * eachObject a small lambda that picks the members of one item; memberOf and textOf read them
 * without failing on absent or wrongly typed members, and texts builds the dictionary. An
 * installed friend's picture address is made by HVRFBFriendInfo, while an invitable friend brings
 * its own.
 */
#include "model/HVRFBFriendDicts.h"

#include <nlohmann/json.hpp>

#include "model/HVRFBFriendInfo.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// A member's text: a string as it stands, a whole number's digits, else empty.
std::string textOf(const Json& item, const char* key) {
    if (!item.is_object()) return std::string();
    const auto found = item.find(key);
    if (found == item.end()) return std::string();
    if (found->is_string()) return found->get<std::string>();
    // Ids may arrive as numbers: 123 gives "123", while 1.5 or true falls through to the empty
    // text.
    if (found->is_number_integer() || found->is_number_unsigned()) return found->dump();
    return std::string();
}

// Returns a reference into the item or to one shared null value, so look-ups can be chained:
// without "picture", the steps to "data" and "url" meet null and textOf ends empty. A reference
// into the item is good only while the parsed document lives.
const Json& memberOf(const Json& item, const char* key) {
    static const Json kNone;
    if (!item.is_object()) return kNone;
    const auto found = item.find(key);
    return found == item.end() ? kNone : *found;
}

Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Dictionary* dict = Dictionary::create();
    for (const auto& [key, value] : fields) dict->setObject(String::create(value), key);
    return dict;
}

template <typename Make>
Array* eachObject(const std::string& json, Make make) {
    Array* list = Array::create();
    // The false turns parse exceptions off: a malformed text gives a discarded value, which is no
    // array, so the empty list goes back.
    const Json parsed = Json::parse(json, nullptr, false);
    if (!parsed.is_array()) return list;
    list->reserve(parsed.size());
    for (const Json& item : parsed)
        if (item.is_object()) list->addObject(make(item));
    return list;
}

}  // namespace

Array* HVRFBFriendDicts::appRequestsFromJson(const std::string& json) {
    return eachObject(json, [](const Json& item) {
        const Json& from = memberOf(item, "from");
        return texts({{"id", textOf(item, "id")},
                      {"created_time", textOf(item, "created_time")},
                      {"fromId", textOf(from, "id")},
                      {"fromName", textOf(from, "name")}});
    });
}

Array* HVRFBFriendDicts::invitableFriendsFromJson(const std::string& json) {
    return eachObject(json, [](const Json& item) {
        return texts({{"id", textOf(item, "id")},
                      {"name", textOf(item, "name")},
                      {"picture", textOf(memberOf(memberOf(item, "picture"), "data"), "url")},
                      {"flag", "0"}});
    });
}

Array* HVRFBFriendDicts::installedFriendsFromJson(const std::string& json) {
    return eachObject(json, [](const Json& item) {
        const std::string id = textOf(item, "id");
        return texts({{"id", id},
                      {"name", textOf(item, "name")},
                      {"picture", HVRFBFriendInfo::pictureAddress(id)},
                      {"flag", "1"}});
    });
}

std::string HVRFBFriendDicts::upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Only the name is converted here, so a query holding a lower-case ASCII letter cannot match; an
// empty query matches any non-empty name.
bool HVRFBFriendDicts::nameMatches(const std::string& name, const std::string& upperQuery) {
    return !name.empty() && upperAscii(name).find(upperQuery) != std::string::npos;
}
