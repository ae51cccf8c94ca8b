#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A scout report's content dictionary read once: one part per kind of scouted information, each
// present exactly when the server sent it in a usable form. Missing or wrong-kind values read as
// empty or 0; a count marked "about" is an estimate.
struct HVRScoutReport {
    // The scouted target ("user").
    struct Target {
        std::string name;      ///< "name"
        std::string abbr;      ///< "abbr": the alliance's short name
        std::string pic;       ///< "pic"
        std::string uid;       ///< "uid"
        int picVer = 0;        ///< "picVer"
        int heroState = 0;     ///< "heroState": 2 the lord is held
        bool hasLv = false;    ///< "lv" present
        int lv = 0;            ///< "lv"
        bool hasPoint = false; ///< "pointId" present
        int pointId = 0;       ///< "pointId": the world tile index
        int shili = 0;         ///< "shili": the force
        bool noDef = false;    ///< "noDef": a target without defender
        bool hasLevel = false; ///< "level" present (with "noDef")
        int count = 1;         ///< "count" (with "noDef"); 1 when missing or no number

        // "(abbr)" before the name when the short name is not empty.
        std::string nameWithAbbr() const;
    };
    // A total with its estimate flag.
    struct Total {
        int total = 0;       ///< "total"
        bool about = false;  ///< "about"
    };
    // One row of troops or traps.
    struct Row {
        std::string id;  ///< "id" (troops: "ID" when "id" is empty)
        int num = 0;     ///< "num"
    };
    // One troop type of a reinforcing player ("rein_about_detail" entry).
    struct ReinTroop {
        std::string armyId;  ///< "armyId"
        int count = 0;       ///< "count"
    };
    // One reinforcing player ("rein_detail" entry).
    struct Reinforcer {
        std::string name, abbr, pic;  ///< "name", "abbr", "pic"
        int shili = 0;                ///< "shili"
        std::string nameWithAbbr() const;
    };
    struct Tower {
        int level = 0;       ///< "level"
        bool about = false;  ///< "about"
    };
    struct Talent {
        std::string id;  ///< "id"
        int level = 0;   ///< "level"
    };

    // Reads the content; a "rein_about" derived from "rein_about_detail" is stored into it for the
    // readers after this one.
    static HVRScoutReport read(engine::Dictionary* content);

    bool hasTarget = false;
    Target target;
    HVRSafeObject<engine::Dictionary> resource;  ///< "resource" when it is a dictionary, else null
    bool resourceShield = false;   ///< "isResourceShieldState"
    bool hasCityDefence = false;   ///< "cityDefValue" is a dictionary holding "cityDefValue"
    int cityDefValue = 0, cityDefMax = 0;
    bool hasTroops = false;        ///< "defence" is a dictionary
    Total troopTotal;
    std::vector<Row> troops;
    // "rein_about", or derived from "rein_about_detail": the sum of every "count", the last
    // entry's "about".
    bool hasReinforcements = false;
    Total reinTotal;
    std::vector<Reinforcer> reinforcers;  ///< "rein_detail"
    // The troops of "rein_about_detail", one list per reinforcing player, in its order.
    std::vector<std::vector<ReinTroop>> reinTroops;
    bool hasTraps = false;         ///< "fort" is a dictionary
    Total trapTotal;
    std::vector<Row> traps;
    bool hasTowers = false;        ///< "tower" is a list or a dictionary
    std::vector<Tower> towers;     ///< a single dictionary gives one
    std::vector<std::string> science;   ///< "science" ids; no section when empty
    std::vector<Talent> talents;        ///< "talent"
    std::vector<std::string> abilities; ///< "ability" ids
};
