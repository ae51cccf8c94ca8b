#pragma once

#include <string>

#include "Engine.h"

// One territory building of an alliance on the world map.
class HVRAllianceTerritoryInfo : public engine::Ref {
public:
    // Territory building types ("type").
    static constexpr int kTypeTower = 14;     ///< alliance tower, numbered
    static constexpr int kTypeResource = 18;  ///< alliance resource point

    static HVRAllianceTerritoryInfo* create();
    // The text key of a resource point's name by resource type (0 wood, 1 stone, 2 iron, 3 food);
    // null for another type.
    static const char* resourcePointNameKey(int resType);

    // Applies the keys present; an unnamed tower or resource point gets its shown name, and a
    // named or numbered tower is entered in the own alliance's territory table.
    void parseInfo(const engine::Dictionary* dict);

    std::string uid;           ///< "uid"
    std::string name;          ///< "name", or the shown name by type
    std::string allianceAbbr;  ///< "allianceAbbr"
    std::string allianceName;  ///< "allianceName"
    std::string pic;           ///< "pic"
    int stat = 0;              ///< "stat": state of the building
    int level = 0;             ///< "level"
    int curDef = 0;            ///< "curDef": current defence
    int tq = 0;                ///< "tq"
    int pointId = 0;           ///< "pointId": world tile, 0 when absent
    int type = 0;              ///< "type"
    int resType = 0;           ///< "resType": resource type of a resource point
    bool isLocked = false;     ///< a slot the alliance has not unlocked (set by the client)
    bool owned = false;        ///< "owner" present
    int parsed = 0;            ///< 1 once parsed: a usable slot; 0 for a client slot not usable yet
    int count = 0;             ///< "count": territory number
};
