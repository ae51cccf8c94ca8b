#pragma once

#include <string>

// One line of the alliance fight log, read from its JSON text.
class HVRAllianceFightInfo {
public:
    // Reads a JSON object; missing fields keep their defaults. False when the text is not a JSON
    // object (then nothing changes).
    bool parseInfo(const std::string& json);

    double time = 0;              ///< "time"
    int win = 0;                  ///< "win"
    int type = 0;                 ///< "type"
    int role = 0;                 ///< "att"."role"
    std::string attName;          ///< "att"."name"
    std::string attAsn;           ///< "att"."asn": attacker's alliance tag
    std::string attAid;           ///< "att"."aid": attacker's alliance id
    std::string monsterId;        ///< "att"."monsterId"
    std::string resText;          ///< "res": "name:amount" joined by ","; "0" for none
    std::string defName;          ///< "def"."name"
    std::string defAsn;           ///< "def"."asn"
    std::string defAid;           ///< "def"."defAID"
    int defKill = 0;              ///< "def"."kill"
    bool isSelfAttack = false;    ///< the own alliance attacked
};
