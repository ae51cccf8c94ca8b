#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine.h"

// One side of a battle report as its "atkUser" or "defUser" dictionary describes it. Missing or
// wrong-kind values read as empty or 0.
struct HVRBattleReportSide {
    std::string uid;          ///< "uid"
    std::string name;         ///< "name"
    std::string alliance;     ///< "alliance"
    std::string pic;          ///< "pic"
    int picVer = 0;           ///< "picVer"
    int pointId = 0;          ///< "pointId": the side's tile index
    bool monster = false;     ///< "monster"
    std::string npcId;        ///< "npcId": a boss defender when not empty

    static HVRBattleReportSide read(const engine::Dictionary* user);
    // "(" alliance ")" before the name when the alliance is not empty.
    std::string nameWithAlliance() const;
};

// Troop counts of a report's army dictionaries ("atkArmyTotal", "atkReport" entries,
// "defFortLost" entries ...), summed without overflow.
struct HVRBattleArmyCount {
    int64_t kill = 0;  ///< "kill"
    int64_t dead = 0;  ///< "dead"
    int64_t hurt = 0;  ///< "hurt"
    int64_t num = 0;   ///< "num"

    static HVRBattleArmyCount read(const engine::Dictionary* army);
    // Every dictionary entry of the list added up; other entries are skipped.
    static HVRBattleArmyCount sum(const engine::Array* list);
    void add(const HVRBattleArmyCount& other);
};

// One plunder entry {"t": reward type, "v": amount}.
struct HVRBattleReward {
    int type = 0;   ///< "t"
    int value = 0;  ///< "v"
    static HVRBattleReward read(const engine::Dictionary* entry);
};

// The sum of a list of decimal texts ("atkGenKill"); entries that are no number are skipped.
int64_t hvrSumOfNumbers(const engine::Array* list);

// A side's war effects ("atkWarEffect", "dfWarEffect"): every dictionary of the list, each key
// an effect id and its value a number; values above 0 are kept truncated, the last of an id wins.
// Keys that are no id and values that are no number are skipped.
std::map<int, int> hvrReadWarEffects(const engine::Array* list);
