/*
 * Turns the JSON text of world tiles into flat records without building a document tree. readTiles
 * runs the library's event parser over the text, and TileCollector opens a record at each tile
 * object, looks up each key through keyOf and writes the value that follows into that key's slot.
 * Depth counting separates a tile's own keys from nested ones. The name table, the enum and the
 * slots share one numbering, so they must change together.
 */
#include "model/HVRWorldTileFields.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "model/HVRRecordHelpers.h"

using nlohmann::json;

namespace {

// Indexed by HVRTileKey, so the order must be the enum's. Two swapped names would file values
// under the wrong key with no error, and a name left out leaves a null pointer at the end that
// strcmp would read.
const char* const kNames[HVRWorldTileFields::kKeyCount] = {
    "asn", "afn", "o", "pic", "ai", "tname", "tabbr", "ticon", "tnickname", "taid", "tdirection", "aic", "t1",
    "officer", "facilitiesEffect", "cf", "throne_pic", "oid", "tuid", "truid", "authUid",
    "i", "t", "oac", "osl", "honor", "mc_state", "tactive", "tlv", "tid", "pt", "ft", "pt_resource", "l", "v",
    "rt", "st", "mchp", "mmhp", "opt", "et", "tstat", "tutime", "tstime", "tdef", "tdefmax", "trange", "tcount",
    "trutime", "trstime", "trdef", "trdefmax", "trstat", "tres"};

struct NamedKey {
    const char* name;
    HVRTileKey key;
};

// The names in byte order, for a binary search.
const std::vector<NamedKey>& sortedNames() {
    // Built once on first use; later calls share the same sorted table.
    static const std::vector<NamedKey> sorted = [] {
        std::vector<NamedKey> all;
        for (int k = 0; k < HVRWorldTileFields::kKeyCount; ++k) all.push_back({kNames[k], static_cast<HVRTileKey>(k)});
        std::sort(all.begin(), all.end(), [](const NamedKey& a, const NamedKey& b) { return std::strcmp(a.name, b.name) < 0; });
        return all;
    }();
    return sorted;
}

// Collects the tile objects of one text as the parser walks it; the nested values of a tile's
// keys only mark the key (a tile object reads them as neither text nor number).
class TileCollector : public nlohmann::json_sax<json> {
public:
    TileCollector(bool wholeIsTile, std::vector<HVRWorldTileFields>& tiles) : m_wholeIsTile(wholeIsTile), m_tiles(tiles) {}

    bool null() override { return put(HVRWorldTileFields::Kind::Null); }
    bool boolean(bool) override { return put(HVRWorldTileFields::Kind::Other); }
    bool number_integer(number_integer_t value) override {
        if (HVRWorldTileFields::Value* slot = valueSlot(HVRWorldTileFields::Kind::Whole)) slot->whole = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (HVRWorldTileFields::Value* slot = valueSlot(HVRWorldTileFields::Kind::Whole))
            slot->whole = static_cast<int64_t>(value);
        return true;
    }
    // The library also reports whole numbers too large for 64 bits here, so these arrive as Real
    // instead of Whole.
    bool number_float(number_float_t value, const string_t&) override {
        if (HVRWorldTileFields::Value* slot = valueSlot(HVRWorldTileFields::Kind::Real)) slot->real = value;
        return true;
    }
    bool string(string_t& value) override {
        // valueSlot runs first, so a number key given a text is still marked Text, but its
        // characters are dropped: texts has slots for the text keys alone.
        if (valueSlot(HVRWorldTileFields::Kind::Text) && static_cast<int>(m_key) < HVRWorldTileFields::kTextCount) {
            HVRRecordHelpers::boundText(value, HVRWorldTileFields::maxLength(m_key));
            m_tile->texts[static_cast<int>(m_key)] = std::move(value);
        }
        return true;
    }
    bool binary(binary_t&) override { return put(HVRWorldTileFields::Kind::Other); }
    bool start_object(std::size_t) override {
        ++m_depth;
        // A tile starts at depth 1 when the whole text is the tile, otherwise at depth 2 under an
        // array. For {"a":{"t":1}} read as a list, the inner object is at depth 2 but the root is
        // no array, so nothing is collected.
        if (!m_tile && (m_wholeIsTile ? m_depth == 1 : m_depth == 2 && m_rootIsArray)) {
            m_tiles.emplace_back();
            // The pointer into the vector stays valid because no further record is appended until
            // this tile's closing brace clears it.
            m_tile = &m_tiles.back();
            m_tileDepth = m_depth;
            m_key = HVRTileKey::count;
            return true;
        }
        // The depth has already been raised for the nested value, while the key it belongs to sits
        // one level up, hence m_depth - 1. For "pic":["a"] the array marks pic as Other, and "a"
        // is then ignored as too deep.
        if (m_tile && m_depth == m_tileDepth + 1) put(HVRWorldTileFields::Kind::Other, m_depth - 1);
        return true;
    }
    bool key(string_t& name) override {
        // Keys of nested objects are passed over, so they cannot redirect the tile's current key.
        if (m_tile && m_depth == m_tileDepth) m_key = HVRWorldTileFields::keyOf(name);
        return true;
    }
    bool end_object() override {
        // Compared before the depth is lowered; a nested object's end is one level deeper and
        // leaves the tile open.
        if (m_tile && m_depth == m_tileDepth) m_tile = nullptr;
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        ++m_depth;
        if (m_depth == 1) m_rootIsArray = true;
        if (m_tile && m_depth == m_tileDepth + 1) put(HVRWorldTileFields::Kind::Other, m_depth - 1);
        return true;
    }
    bool end_array() override {
        --m_depth;
        return true;
    }
    // Returning false makes sax_parse report failure, which readTiles answers by rolling back.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The slot of the key whose value comes now, given its kind; null outside a tile's own keys.
    HVRWorldTileFields::Value* valueSlot(HVRWorldTileFields::Kind kind, int depth = -1) {
        if (!m_tile || (depth < 0 ? m_depth : depth) != m_tileDepth || m_key == HVRTileKey::count) return nullptr;
        HVRWorldTileFields::Value& slot = m_tile->values[static_cast<int>(m_key)];
        // Resetting the slot lets a repeated key's last value win without leftovers of the earlier
        // number. An older text may remain in texts, but text() reads it only while the kind is
        // Text.
        slot = HVRWorldTileFields::Value();
        slot.kind = kind;
        return &slot;
    }
    bool put(HVRWorldTileFields::Kind kind, int depth = -1) {
        valueSlot(kind, depth);
        return true;
    }

    const bool m_wholeIsTile;
    std::vector<HVRWorldTileFields>& m_tiles;
    HVRWorldTileFields* m_tile = nullptr;
    int m_depth = 0;
    int m_tileDepth = 0;
    bool m_rootIsArray = false;
    HVRTileKey m_key = HVRTileKey::count;
};

}  // namespace

HVRTileKey HVRWorldTileFields::keyOf(const std::string& name) {
    const std::vector<NamedKey>& sorted = sortedNames();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const NamedKey& a, const std::string& b) { return std::strcmp(a.name, b.c_str()) < 0; });
    // lower_bound gives the first name not below the one sought, which may be a different name, so
    // equality is checked. This compares the full string, whereas strcmp stops at a zero byte.
    return it != sorted.end() && name == it->name ? it->key : HVRTileKey::count;
}

size_t HVRWorldTileFields::maxLength(HVRTileKey key) {
    // An alliance's abbreviation is a few letters; a name (a player's rename allows 16 bytes), an
    // id, a picture or a code stays far below 64. A map label shows less than either.
    constexpr size_t kAbbreviation = 16;
    constexpr size_t kText = 64;
    return key == HVRTileKey::asn || key == HVRTileKey::tabbr ? kAbbreviation : kText;
}

const char* HVRWorldTileFields::nameOf(HVRTileKey key) {
    return key < HVRTileKey::count ? kNames[static_cast<int>(key)] : "";
}

bool HVRWorldTileFields::readTiles(const std::string& text, bool wholeIsTile, std::vector<HVRWorldTileFields>& tiles) {
    // Remembers how many tiles the caller already had, so that a failed parse removes just those
    // added here, including complete ones read before the error.
    const size_t before = tiles.size();
    TileCollector collector(wholeIsTile, tiles);
    if (json::sax_parse(text, &collector)) return true;
    tiles.resize(before);
    return false;
}
