#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One soldier line of a march's composition.
struct MarchSoldierDetail {
    std::string armyId;      ///< "armyId"
    int count = 0;           ///< "count"
    std::string memberName;  ///< the member it marches with (or the march's name)
    bool leader = false;     ///< of the rally's leader
    std::string monsterId;   ///< the member's "monsterId"; empty for a player
};

// One general of a march.
struct MarchGeneralDetail {
    std::string genId;  ///< "genId"
    int level = 0;      ///< "level"
};

// One altar hero of a march.
struct MarchHeroDetail {
    std::string heroId;  ///< "altarHeroId"
    std::string name;    ///< the march's name
};

// The composition of one march as "world.get.march" answers it: its members, soldier groups,
// generals and altar heroes.
class HVRMarchDetailInfo {
public:
    static constexpr int kLeaderGroup = 1;
    static constexpr int kFirstGroup = 2;

    // Fills the record from the reply's data; nothing for null. Keys missing keep their values;
    // the heroes and the groups start empty. A member that is the march's owner (its "uid") or a
    // monster makes the top-level "soldiers", "totalTroops" and "altarHeroId" be ignored.
    void setInfo(const engine::Dictionary* d);

    std::string uid;          ///< "uid": the march's owner
    std::string uuid;         ///< "uuid"
    int targetPointIndex = 0; ///< "targetPointIndex"
    int marchState = 0;       ///< "marchState"
    int targetType = 0;       ///< "targetType"
    int marchType = 0;        ///< "marchType"
    int totalTroops = 0;      ///< the members' soldiers, or "totalTroops"
    double startStamp = 0;    ///< "startStamp"
    double endStamp = 0;      ///< "endStamp"
    int actionMax = 0;        ///< "actionMax"
    std::string name;         ///< "name"
    std::map<int, std::vector<MarchSoldierDetail>> soldiers;  ///< by group: 1 the leader's, then 2, 3, ...
    std::vector<MarchGeneralDetail> generals;                 ///< "generals"
    std::vector<MarchHeroDetail> altarHeroes;                 ///< "altarHeroId"s
    bool flag = false;        ///< cleared by every parse
};
