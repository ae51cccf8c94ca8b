#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine.h"
#include "model/HVRAllianceAreaOwnerInfo.h"
#include "model/HVRBattleTileInfo.h"
#include "model/HVRLittleKingActivityBuildInfo.h"
#include "model/HVRPlayerTileInfo.h"
#include "model/HVRWorldTypes.h"

struct HVRWorldTileFields;

// What a tile's parse needs of the world beyond the tile itself: the server clock, the player and
// the owners' table. The world controller fills it.
struct HVRWorldTileContext {
    double now = 0;                    ///< server milliseconds
    std::string playerName;
    std::string allianceId;            ///< empty outside an alliance
    bool inSelfServer = true;          ///< the player views the home server
    std::map<std::string, HVRPlayerTileInfo>* owners = nullptr;  ///< per owner name; may be null
};

// A world activity's times read from a tile (throne, trebuchet, small-kingdom buildings).
struct HVRTileActivity {
    bool present = false;  ///< the tile carries one
    WorldActivityType type = WORLD_ACT_THRONE;
    double openTime = 0;
    double startTime = 0;
    double endTime = 0;
};

// One tile of the world map as the client knows it. Times are server milliseconds.
class HVRWorldCityInfo {
public:
    static constexpr uint32_t kMaxIndex = 1201u * 1201u;

    // Fills the record from one tile object of the world data. An "i" of 0 or above kMaxIndex
    // leaves it unchanged (false). A record still at index 0 takes the index, its tile point and
    // its terrain.
    // Sub tiles (the other tiles of a 2 x 2 object) keep their "taid", "tdirection" and "tid".
    // A throne, trebuchet or small-kingdom building on the home server leaves its times in
    // activity.
    bool setInfo(const nlohmann::json& tile, bool isSubTile, const HVRWorldTileContext& context,
                 HVRTileActivity* activity = nullptr);
    // The same from a tile object read ahead (HVRWorldTileFields::readTiles): the record, the
    // owner's entry and the activity come out as from the object itself.
    bool setFieldsInfo(const HVRWorldTileFields& tile, bool isSubTile, const HVRWorldTileContext& context,
                       HVRTileActivity* activity = nullptr);
    // An empty tile at a valid index (1..kMaxIndex), with its terrain; other indices leave the
    // record unchanged.
    void setInfo(uint32_t index);
    // The terrain under the tile point from the world map's layers (HVRWorldTerrainSeam): the
    // "ground" layer's tile id and the name and type of the last of that tile's "terrain" keys;
    // the layer "tile" when that leaves the type "space" or empty. Nothing without a map.
    void setOriginInfo();
    // The index and its tile point ((-1, -1) for an invalid index).
    void setCityIndex(uint32_t index);
    // World activity type of a small-kingdom building (21..24 give 7..10); 0 for any other type.
    WorldActivityType getWorldActType() const;

    uint32_t cityIndex = 0;          ///< "i"
    int parentCityIndex = -1;        ///< anchor of a multi-tile object
    int secondIndex = -1;
    WorldCityType cityType = WORLD_CITY_EMPTY;  ///< "t"
    std::string resourceTypeText;    ///< "t1" of a resource tile
    engine::Vec2 point{0, 0};
    std::string terrainName;
    int tileKind = -1;               ///< drawing kind; -1 once the object has expired
    std::string ownerName;           ///< "o"
    std::string picture;             ///< "pic"
    struct Resource {
        int type = 0;
        int level = 0;
        int value = 0;
        double refreshTime = 0;
    } resource;
    HVRBattleTileInfo battle;
    std::string monsterId;           ///< "t1" of a monster
    int monsterMaxHp = 1;            ///< "mmhp"
    int monsterHp = 0;               ///< "mchp"
    bool monsterRedraw = false;
    std::string territoryOwnerUid;   ///< "tuid"
    AAreaState territoryState = AAREA_STATE_NONE;  ///< "tstat"
    double territoryUpdateTime = -1000;  ///< "tutime" x 1000
    double territoryStartTime = -1000;   ///< "tstime" x 1000
    int territoryDefence = -1;       ///< "tdef"
    int territoryMaxDefence = -1;    ///< "tdefmax"
    int territoryRange = 0;          ///< "trange"
    int territoryCount = 0;          ///< "tcount"
    std::string superMineOwnerUid;   ///< "truid"
    double superMineUpdateTime = -1000;  ///< "trutime" x 1000
    double superMineStartTime = -1000;   ///< "trstime" x 1000
    int superMineDefence = -1;       ///< "trdef"
    int superMineMaxDefence = -1;    ///< "trdefmax"
    AAreaState superMineState = AAREA_STATE_NONE;  ///< "trstat"
    int superMineResource = -1;      ///< "tres"
    int trebuchetQuadrant = 0;
    std::string trebuchetAllianceId; ///< "ai"
    int trebuchetFlag = 0;
    std::string trebuchetOwnerUid;   ///< "oid"
    double trebuchetOpenTime = 0, trebuchetStartTime = 0, trebuchetEndTime = 0;
    std::string throneAllianceId;    ///< "ai"
    std::string throneOwnerUid;      ///< "oid"
    double throneOpenTime = 0, throneStartTime = 0, throneEndTime = 0;
    HVRAllianceAreaOwnerInfo areaOwner;  ///< "oid" and "ai" of a territory fort
    HVRLittleKingActivityBuildInfo littleKing;  ///< "authUid", "ai", "oid" of a small-kingdom building
    double kingOpenTime = 0, kingStartTime = 0, kingEndTime = 0;
    std::string terrainType;         ///< "space", "stop", ...
    std::string allianceShortName;   ///< "asn"
    int mapTileId = 0;
    double monsterStartTime = 0;     ///< "st" x 1000
    double monsterRefreshTime = 0;   ///< "rt" x 1000
    std::string allianceFullName;    ///< "afn"
    std::string thronePicture = "301";  ///< "throne_pic"
    int mcState = 0;                 ///< "mc_state"
    std::string taid;                ///< "taid"
    int tid = -1;                    ///< "tid"
    int tactive = 0;                 ///< "tactive"
    std::string tname, tabbr, ticon; ///< "tname", "tabbr", "ticon"
    int tlv = -1;                    ///< "tlv"
    std::string tnickname;           ///< "tnickname"
    std::string tdirection;          ///< "tdirection"
    int oac = 0, osl = 0, honor = 0; ///< "oac", "osl", "honor"
    std::string campText;            ///< "t1" of a monster-attack camp; "null", "NULL", "0" empty
    double relicResetTime = 0;       ///< "rt" of the relic reset push
    int power = 0;                   ///< "shili" of the last march that won there
    std::string areaOwnerName;       ///< the name of a territory's or super mine's owner; empty for none
    // Range marks of the territory whose range square covers the tile (HVRWorldScene::initAAreaBlankInfo).
    bool inAllianceArea = false;
    bool inOwnAllianceArea = false;  ///< that territory is the player's alliance's
    bool inEstablishedArea = false;  ///< that territory's "tstat" is 2 to 6
    // What the detail reply of an alliance fort or resource point gives.
    struct AreaDetail {
        HVRAllianceAreaOwnerInfo owner;  ///< "territory"/"owner": who holds the building now
        std::string allianceId, allianceName, allianceAbbr, buildingName;
        AAreaState state = AAREA_STATE_NONE;  ///< "stat"
        double buildSpeed = 0;     ///< per second
        double gatherSpeed = 0;    ///< per second
        double updateTime = 0;     ///< seconds
        double startTime = 0;      ///< seconds (the build start, or the gathering start)
        double gatherStart = 0;    ///< seconds
        int64_t defence = 0, maxDefence = 0;
        int resourceType = -1;
        int64_t total = 0;         ///< "tq"
    } areaDetail;

private:
    template <class Tile>
    bool fill(const Tile& tile, bool isSubTile, const HVRWorldTileContext& context, HVRTileActivity* activity);
};
