#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// The state of a building record (`HVRFunBuildInfo::state`); 2 and 7 are not used.
enum FunBuildState : int {
    FUN_BUILD_IDLE = 0,                 ///< standing, no job running
    FUN_BUILD_EMPTY = 1,                ///< free plot: a record without a building
    FUN_BUILD_CONSTRUCTING = 3,         ///< construction running
    FUN_BUILD_UPGRADING = 4,            ///< upgrade running
    FUN_BUILD_CONSTRUCT_DONE = 5,       ///< construction finished, not yet completed
    FUN_BUILD_UPGRADE_DONE = 6,         ///< upgrade finished, not yet completed
    FUN_BUILD_CONSTRUCT_ORDERED = 8,    ///< construction sent, waiting for the server
    FUN_BUILD_CONSTRUCT_SYNCED = 9,     ///< construction state taken from the server after a failure
    FUN_BUILD_UPGRADE_SYNCED = 10,      ///< upgrade state taken from the server after a failure
    FUN_BUILD_IDLE_SYNCED = 11,         ///< idle state taken from the server after a failure
    FUN_BUILD_DEMOLISHING = 12,         ///< demolition running
    FUN_BUILD_DEMOLISH_DONE = 13,       ///< demolition finished
    FUN_BUILD_CONSTRUCT_CANCELLED = 14, ///< construction cancelled
    FUN_BUILD_UPGRADE_CANCELLED = 15,   ///< upgrade cancelled
};

// One city building: the definition of one level from the game database and the state the
// server keeps for the player's copy. Copies are plain value copies without side effects.
class HVRFunBuildInfo {
public:
    static constexpr int kMainBuildingType = 400000;  ///< `type` of the main building
    static constexpr const char* kMainLevelKey = "fun_build_main_level";  ///< store key of its level

    // An empty record: texts empty, `num` 1, `state` FUN_BUILD_EMPTY, every other number 0.
    HVRFunBuildInfo() = default;
    // A record of one level from its database item (SetInfoFromXml).
    explicit HVRFunBuildInfo(const engine::Dictionary* xmlItem);

    // Fills the database fields from an item and clears the server fields.
    void SetInfoFromXml(const engine::Dictionary* xmlItem);
    // Applies one building of the server's data. Every key is read (a missing one gives 0 or
    // empty); a "nextLevelInfo" dictionary goes to the game data's `buildingsUnderWay` (its finish
    // time cleared, HVRCityTable::putUnderWay); the main building
    // stores its level under kMainLevelKey in the key-value store.
    void SetInfoFromServer(const engine::Dictionary* dict);

    // True when every building condition of `building` is met (an empty list is met).
    bool isUnLock() const;
    // The items of an `item` text: its (id, count) pairs; a pair that does not read or has no
    // positive count asks for nothing.
    static std::vector<std::pair<int, int>> readItemNeeds(const std::string& list);
    // The information text of a level from the `information` list; empty when none applies.
    std::string getInfomationByLv(int level) const;

    int key = 0;                  ///< building key: type x 1000 + position (set by the controller)
    int itemId = 0;               ///< "id": the building type's item id (a multiple of 1000)
    std::string uuid;             ///< "uuid": the player's building instance
    std::string name;             ///< "name": text key of the name
    int time = 0;                 ///< "time": build time of the level in seconds
    int destroyTime = 0;          ///< "destroy_time": demolition time
    std::string description;      ///< "description": text key
    std::string destip;           ///< "destip": text key of the demolition tip
    std::string tip;              ///< "tip": text key
    std::string information;      ///< "information": the per-level list of getInfomationByLv
    std::string pic;              ///< "pic": picture name
    int pos = 0;                  ///< "pos": position in the city (0-41)
    int open = 0;                 ///< "open": main-building level at which the building opens
    int state = FUN_BUILD_EMPTY;  ///< a FunBuildState
    int opType = 0;               ///< "opType": the server's operation type (2 a demolition)
    int level = 0;                ///< "level": current level
    double updateTime = 0;        ///< "updateTime": end of the running job, world seconds; 0 none
    int type = 0;                 ///< "id" again: the building type
    int exp = 0;                  ///< "exp": experience given by the level
    int lastExp = 0;              ///< the experience of the previous level
    int silver = 0;               ///< "silver": cost
    int wood = 0;                 ///< "wood": cost
    int stone = 0;                ///< "stone": cost
    int food = 0;                 ///< "food": cost
    int iron = 0;                 ///< "iron": cost
    int rebirthTime = 0;          ///< "rebirth_time"
    int rebirthCostFood = 0;      ///< "rebirth_cost_food"
    int rebirthCostWood = 0;      ///< "rebirth_cost_wood"
    int rebirthCostIron = 0;      ///< "rebirth_cost_iron"
    int rebirthCostStone = 0;     ///< "rebirth_cost_stone"
    int cloneTime = 0;            ///< "clone_time"
    int cloneCostFood = 0;        ///< "clone_cost_food"
    int cloneCostWood = 0;        ///< "clone_cost_wood"
    int cloneCostIron = 0;        ///< "clone_cost_iron"
    int cloneCostStone = 0;       ///< "clone_cost_stone"
    int cloneDiamond = 0;         ///< "clone_diamond": gold price of a clone
    std::string item;             ///< "item": items needed, "id;count" joined by "|"
    int num = 1;                  ///< "num": count
    std::string building;         ///< "building": conditions, "type;level" joined by "|"
    int para1 = 0;                ///< "para1": building parameter (output, capacity, ...)
    int para2 = 0;                ///< "para2"
    int para3 = 0;                ///< "para3"
    float para4 = 0.f;            ///< "para4"
    float para5 = 0.f;            ///< "para5"
    double refreshTime = 0;       ///< "refreshTime": world seconds; 0 none
    std::string nextLevelParas;   ///< "nextLevelParas": the next level's parameters
    std::string prisonTime;       ///< "prison_time" (prison building)
    std::string executableTime;   ///< "executable_time" (prison building)
    std::map<int, std::string> paraTexts;  ///< server "para1", "para2", ... as texts, by number
    std::map<int, int> powerByLevel;       ///< "power": power gained at each level from 1
    std::vector<std::string> picOrder;     ///< "pic_order" split at ";"
    std::string openArms;         ///< "open_arms": what the building opens
    double effectTime = 0;        ///< "effectTime": end of the output boost, world seconds; 0 none
    // The working counters of the building controller.
    bool resyncPending = false;   ///< the state is to be taken again from the server
    char instantPending = 0;      ///< an instant (gold) finish waits for its reply
};
