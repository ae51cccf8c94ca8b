#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keys of a world tile object the client reads. The text keys come first (their slot in
// HVRWorldTileFields::texts is the key's number).
enum class HVRTileKey : uint8_t {
    // texts
    asn, afn, o, pic, ai, tname, tabbr, ticon, tnickname, taid, tdirection, aic, t1, officer,
    facilitiesEffect, cf, throne_pic, oid, tuid, truid, authUid,
    // numbers
    i, t, oac, osl, honor, mc_state, tactive, tlv, tid, pt, ft, pt_resource, l, v, rt, st, mchp,
    mmhp, opt, et, tstat, tutime, tstime, tdef, tdefmax, trange, tcount, trutime, trstime, trdef,
    trdefmax, trstat, tres,
    count
};

// One tile object of a "world.get" reply, read in one pass over its keys: each key the client
// reads with the kind of value the text gave it (the last of a repeated key wins, as in a parsed
// document). Keys the client does not read are not kept.
struct HVRWorldTileFields {
    static constexpr int kKeyCount = static_cast<int>(HVRTileKey::count);
    static constexpr int kTextCount = static_cast<int>(HVRTileKey::authUid) + 1;

    enum class Kind : uint8_t { Absent, Null, Text, Whole, Real, Other };
    struct Value {
        Kind kind = Kind::Absent;
        int64_t whole = 0;  ///< a whole number (one above the int64 range wraps, as a parsed document reads it)
        double real = 0;
    };
    Value values[kKeyCount];
    std::string texts[kTextCount];  ///< the text of a text key whose value is a text

    const Value& at(HVRTileKey key) const { return values[static_cast<int>(key)]; }
    // The key is there and not null.
    bool has(HVRTileKey key) const { return at(key).kind != Kind::Absent && at(key).kind != Kind::Null; }
    // The text of a text key, or the fallback when its value is no text.
    const std::string& text(HVRTileKey key, const std::string& fallback) const {
        return at(key).kind == Kind::Text && static_cast<int>(key) < kTextCount ? texts[static_cast<int>(key)] : fallback;
    }

    // The key of a name; HVRTileKey::count for a name the client does not read.
    static HVRTileKey keyOf(const std::string& name);
    static const char* nameOf(HVRTileKey key);
    // The characters a text key's value may keep (HVRRecordHelpers::boundText): what its use can
    // show, far above any real value.
    static size_t maxLength(HVRTileKey key);

    // Reads the tile objects of one reply text into tiles, in order: with wholeIsTile the text is
    // one tile (nothing when it is no object); otherwise an array whose object elements are the
    // tiles (others skipped). Texts are cut to maxLength. A text that does not parse adds nothing
    // (false).
    static bool readTiles(const std::string& text, bool wholeIsTile, std::vector<HVRWorldTileFields>& tiles);
};
