#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One march coming at the player, as the watchtower shows it.
class HVREnemyInfo : public engine::Ref {
public:
    // March type whose picture is fixed.
    static constexpr int kTypeMonster = 8;
    // March type of a zombie attack on the city.
    static constexpr int kTypeZombieAttack = 9;

    static HVREnemyInfo* create(const engine::Dictionary* dict);
    explicit HVREnemyInfo(const engine::Dictionary* dict);

    std::string uuid;             ///< "uuid": the march
    std::string uid;              ///< "uid": its owner
    int arrivalTime = 0;          ///< "arrivalTime", world clock; 0 when not positive
    int arrivalSeconds = 0;       ///< "arrivalTime" / 1000 as the server sent it
    std::string name;             ///< "name"
    int createTime = 0;           ///< "createTime", world clock; 0 when not positive
    int xy = 0;                   ///< "xy": tile index of the owner's city
    std::string xyText;           ///< "x:<x>, y:<y>" of that tile
    int attXy = 0;                ///< "attXy": tile the march comes from
    std::string attXyText;        ///< its position text
    int defXy = 0;                ///< "defXy": tile the march goes to
    std::string defXyText;        ///< its position text
    int defType = 0;              ///< "defType"
    int type = 0;                 ///< "type": march type
    int level = 0;                ///< "level", or "monsterLevel" when present
    int totalTroops = 0;          ///< "totalTroops"
    int64_t power = 0;            ///< "power"
    std::string abbr;             ///< "abbr": alliance tag
    std::string pic;              ///< "pic"; "tile_pop_icon21" for type 8
    std::string allianceId;       ///< "allianceId"
    int picVer = 0;               ///< "picVer"
    int shili = 0;                ///< "shili": faction
    int marchTime = 0;            ///< "marchTime" in seconds
    int monsterCount = 0;         ///< "monsterCount"
    std::string monsterArmyInfo;  ///< "monsterArmyInfo"
    double zombieTotalPower = 0;  ///< "zombieTotalPower"
    std::string teamId;           ///< "teamId": the rally
    std::vector<std::pair<std::string, int>> soldiers;  ///< "soldiers": ("armyId", "count")
    std::vector<std::pair<std::string, int>> generals;  ///< "generals": ("genId", "level")
    std::vector<std::pair<int, int>> science;           ///< "science": ("id", "level")
    std::vector<std::pair<int, int>> talent;            ///< "talent": ("id", "level")
    std::vector<int> ability;                           ///< "ability": "id"
    HVRSafeObject<engine::Dictionary> data;             ///< the server's dictionary ("team", "tradeRes")
};
