#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

// Whose side a bulletin line is told from: the player's name, alliance and gm flag, and the
// building's name that the lines name.
struct FightInfoViewer {
    std::string name;        ///< the player's name
    std::string allianceId;  ///< empty outside an alliance
    bool gm = false;         ///< a game master sees every line
    std::string building;    ///< the building's shown name
};

// One row of a war information list: a bulletin line (kind 1) or a past holder (kind 2).
class FightInfo : public engine::Ref {
public:
    enum Kind { kBulletin = 1, kKingRecord = 2 };
    enum Side { kOurs = 0, kTheirs = 1, kNeither = 2 };

    static FightInfo* create();

    // Composes a bulletin line from its JSON text; false (the record unchanged) for a text that
    // is no JSON object and for a line the viewer may not see.
    bool parseBulletin(const std::string& json, const FightInfoViewer& viewer);
    // A past holder from an entry of a record page ("kPic", "kName", "kUid", "kAbbr", "kTime",
    // "kPeriodId", "kPicVer"); false for no dictionary.
    bool parseKingRecord(const engine::Dictionary* entry);
    // "(" abbreviation ")" name, or the name alone.
    std::string holderText() const;

    int64_t time = 0;       ///< seconds since 1970
    std::string text;       ///< the composed line
    int side = kNeither;
    int kind = kBulletin;
    std::string picture;    ///< "kPic"
    int pictureVersion = 0; ///< "kPicVer"
    int period = 0;         ///< "kPeriodId": the number of the reign
    std::string allianceAbbr;
    std::string name;
    std::string uid;
};

// A facility's row: the same fields.
class LittleFightInfo : public FightInfo {
public:
    static LittleFightInfo* create();
};
