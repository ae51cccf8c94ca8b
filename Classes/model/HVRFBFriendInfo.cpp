/*
 * Builds friend records from list texts or single dictionaries, together with their picture
 * addresses. parseList streams the text through ListReader, which collects (id, name) pairs, and
 * replaces the caller's list only once the whole text has parsed as an array. Two address rules
 * run side by side: one percent-encodes the id, the other accepts digits only and falls back to
 * the default host unless the setting is an https address. addFillers pads a strip with
 * placeholder records that have no picture.
 */
#include "model/HVRFBFriendInfo.h"

#include <cctype>
#include <new>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "model/HVRDictReader.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

constexpr char kGraphHost[] = "https://graph.facebook.com";
constexpr char kPicturePath[] = "/picture?type=square";

// Both createFromDict and parseList end here, so a listed friend is set up the same way by either;
// fillers bypass it and stay unticked.
HVRFBFriendInfo* listed(std::string id, std::string name, std::string picture) {
    if (id.empty()) return nullptr;
    HVRFBFriendInfo* friendInfo = HVRFBFriendInfo::create();
    if (!friendInfo) return nullptr;
    friendInfo->id = std::move(id);
    friendInfo->name = std::move(name);
    friendInfo->picture = std::move(picture);
    friendInfo->selected = true;
    return friendInfo;
}

// The host of the encoded rule: the graph host setting, the default host without one.
std::string encodedHost() {
    std::string host = HVRSettings::get("socialGraphHost");
    return host.empty() ? std::string(kGraphHost) : host;
}

// The host of the digits' rule: the graph host setting when it is an https address; the default
// host otherwise.
std::string graphHost() {
    const std::string host = HVRSettings::get("socialGraphHost");
    // With position 0, rfind can match only at the start, so this is a prefix test. An empty
    // setting fails it as well and gets the default host.
    return host.rfind("https://", 0) == 0 ? host : kGraphHost;
}

// Appends the escaped id and the picture path to the host: the id "a b/c" gives
// "/a%20b%2Fc/picture?type=square" after it. The reserve counts three characters for each id byte,
// the longest an escape can make it.
std::string encodedAddressOn(const std::string& host, const std::string& id) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string address;
    address.reserve(host.size() + 1 + id.size() * 3 + sizeof kPicturePath);
    address += host;
    address += '/';
    // The bytes must be unsigned: isalnum is undefined for negative values other than EOF, and c
    // >> 4 has to stay within 0 to 15 to index kHex. Byte 0xC3 becomes "%C3".
    for (unsigned char c : id) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    address += kPicturePath;
    return address;
}

std::string digitAddressOn(const std::string& host, const std::string& id) {
    if (id.empty()) return std::string();
    // One byte that is no digit, a minus sign included, voids the whole address, because the id is
    // appended below without escaping.
    for (unsigned char c : id)
        if (!std::isdigit(c)) return std::string();
    std::string address;
    address.reserve(host.size() + 1 + id.size() + sizeof kPicturePath);
    address += host;
    address += '/';
    address += id;
    address += kPicturePath;
    return address;
}

// Reads a friend list as the JSON library parses it, without making its document: the top value
// must be an array; of each element that is an object, the last "id" (a text, or a whole number's
// digits; anything else none) and the last "name" (a text; anything else empty), as a document's
// look-ups would find them; other values and nested ones are passed over.
class ListReader : public nlohmann::json_sax<Json> {
public:
    // Keeps a reference to the caller's vector, which must outlive the reader. Pairs collected
    // before a parse failure stay in it, so the parse result has to be checked before the pairs
    // are used.
    explicit ListReader(std::vector<std::pair<std::string, std::string>>& items) : _items(items) {}

    bool isArray() const { return _array; }

    bool null() override { return value(Kind::Other, nullptr); }
    bool boolean(bool) override { return value(Kind::Other, nullptr); }
    bool number_integer(number_integer_t number) override {
        // The digits live in a member because value takes a pointer to the text; take may move
        // them out, and the next number assigns the member anew.
        _number = std::to_string(number);
        return value(Kind::Number, &_number);
    }
    bool number_unsigned(number_unsigned_t number) override {
        _number = std::to_string(number);
        return value(Kind::Number, &_number);
    }
    bool number_float(number_float_t, const string_t&) override { return value(Kind::Other, nullptr); }
    bool string(string_t& text) override { return value(Kind::Text, &text); }  // moved from the lexer
    bool binary(binary_t&) override { return value(Kind::Other, nullptr); }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        // Depth 2 inside an item means the item's own keys. Keys of nested objects lie deeper and
        // leave _key alone, so {"a":{"id":5}} yields no id. The _inItem test is needed because an
        // array within the top array also reaches depth 2.
        if (_depth == 2 && _inItem) _key = name == "id" ? Key::Id : name == "name" ? Key::Name : Key::Other;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Kind { Text, Number, Other };
    enum class Key { Id, Name, Other };

    // A value of an element's key (depth 2); others are not read. The top must be an array.
    bool value(Kind kind, std::string* text) {
        // A bare value at the top, such as 5 or "x", returns false, which makes sax_parse stop and
        // report failure.
        if (_depth == 0) return false;
        if (_depth == 2 && _inItem) take(kind, text);
        return true;
    }
    // Each occurrence of a key overwrites the one before, and an unsuitable value clears it:
    // {"id":"1","id":null} ends without an id. The text pointer is null for Kind::Other, so it may
    // be followed only for the other kinds.
    void take(Kind kind, std::string* text) {
        if (_key == Key::Id) {
            if (kind == Kind::Other) _id.clear();
            else _id = std::move(*text);
        } else if (_key == Key::Name) {
            if (kind == Kind::Text) _name = std::move(*text);
            else _name.clear();
        }
    }
    bool open(bool object) {
        if (_depth == 0) {
            if (object) return false;
            _array = true;
        } else if (_depth == 1 && object) {
            // A fresh item starts with no key and empty texts, so nothing carries over from the
            // item before when "id" or "name" is missing.
            _inItem = true;
            _key = Key::Other;
            _id.clear();
            _name.clear();
        } else if (_depth == 2 && _inItem) {
            take(Kind::Other, nullptr);  // a list or an object under an element's key
        }
        ++_depth;
        return true;
    }
    bool close() {
        // The depth drops first, so 1 below means that the item itself has closed, not something
        // inside it. The pair is stored even with an empty id; parseList leaves it out later. The
        // texts are cleared after the move because a moved-from string has no specified content.
        --_depth;
        if (_depth == 1 && _inItem) {
            _inItem = false;
            _items.emplace_back(std::move(_id), std::move(_name));
            _id.clear();
            _name.clear();
        }
        return true;
    }

    std::vector<std::pair<std::string, std::string>>& _items;
    int _depth = 0;
    bool _array = false;
    bool _inItem = false;  ///< inside an element that is an object
    Key _key = Key::Other;
    std::string _id, _name, _number;
};

}  // namespace

HVRFBFriendInfo* HVRFBFriendInfo::create() {
    auto* info = new (std::nothrow) HVRFBFriendInfo();
    if (!info) return nullptr;
    return autoreleasedOrNull(info, info->init());
}

HVRFBFriendInfo* HVRFBFriendInfo::createFromDict(const Dictionary* dict) {
    if (!dict) return nullptr;
    const std::string id = HVRDictReader::getString(dict, "id");
    return id.empty() ? nullptr : listed(id, HVRDictReader::getString(dict, "name"), pictureAddress(id));
}

HVRFBFriendInfo::List HVRFBFriendInfo::parseList(const std::string& json) {
    List friends;
    // The result can be ignored: on failure the list is still empty, as it was created.
    parseList(json, friends, PictureRule::Encoded);
    return friends;
}

bool HVRFBFriendInfo::parseList(const std::string& json, List& friends, PictureRule rule) {
    std::vector<std::pair<std::string, std::string>> items;
    ListReader reader(items);
    if (!Json::sax_parse(json, &reader) || !reader.isArray()) return false;
    // Clearing must stay behind the parse check, which is what keeps the caller's old list on
    // failure.
    friends.clear();
    friends.reserve(items.size());
    const std::string host = rule == PictureRule::Digits ? graphHost() : encodedHost();
    for (auto& [id, name] : items) {
        if (id.empty()) continue;
        // The address has to be made before the next statement moves the id away.
        std::string picture = rule == PictureRule::Digits ? digitAddressOn(host, id) : encodedAddressOn(host, id);
        if (HVRFBFriendInfo* friendInfo = listed(std::move(id), std::move(name), std::move(picture)))
            friends.emplace_back(friendInfo);
    }
    return true;
}

std::string HVRFBFriendInfo::digitPictureAddress(const std::string& id) {
    if (id.empty()) return std::string();
    return digitAddressOn(graphHost(), id);
}

// Looks the host setting up on every call; parseList reads it once and calls encodedAddressOn
// directly for each friend.
std::string HVRFBFriendInfo::pictureAddress(const std::string& id) { return encodedAddressOn(encodedHost(), id); }

void HVRFBFriendInfo::addFillers(engine::Array* strip) {
    if (!strip) return;
    const int rows = static_cast<int>(strip->count());
    // A strip of 3 rows gets 2 fillers, an empty one 5, and one of 5 or more a single filler.
    const int add = rows < kFillersUpTo ? kFillersUpTo - rows : 1;
    for (int i = 0; i < add; ++i)
        if (HVRFBFriendInfo* filler = create()) {
            // The ids start again at kFillerBase on every call: two fillers get 12241111 and
            // 12241112, and a second call on the same strip would hand out 12241111 again.
            filler->id = std::to_string(kFillerBase + i);
            filler->placeholder = true;
            strip->addObject(filler);
        }
}
