#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine.h"

// World and march tuning of the login configuration; each group is read only when present.
struct HVRWorldConfig {
    // From the configuration section "dataConfig": groups and keys that are missing leave their
    // fields as they were.
    void parse(const engine::Dictionary* config);
    // The stamina costs by their place among the configuration's int entries (from 0): 10 a
    // monster attack, 11 a boss attack, 14 an exploration or rally join; 0 for any other.
    int intEntry(int index) const {
        return index == 10 ? monsterDecr : index == 11 ? bossDecr : index == 14 ? monsterExpDecr : 0;
    }

    std::array<double, 6> marchTimes{};  ///< "world_marchtime" k1 to k6 (worldMarchTime); walk and march times read k1, k2, k4, k5
    std::array<int, 3> fire2Values{};    ///< "world_fire2" k1 to k3 (worldFire2)
    std::array<int, 4> fire1Values{};    ///< "world_fire1" k1 to k4 (worldFire1): the city's burn rates with fire2Values
    std::array<int, 2> pveValues{};      ///< "worldmap_pve" k1, k2 (worldmapPve): side lengths of the map types 2 and 3
    int monsterCount = 0;                ///< "monster_count": the stamina maximum
    int monsterDecr = 0;                 ///< "monster_decr": stamina of a monster attack
    int bossDecr = 0;                    ///< "boss_decr": stamina of a boss attack
    std::array<int, 2> monsterInterval{};  ///< "monster_interval" A;B (monsterIntervalA, monsterIntervalB): stamina per step, base step seconds
    int monsterExpDecr = 0;              ///< "monster_exp_decr": stamina of an exploration or rally join
    int resKey = 0;                      ///< "resKey": ring width of the beginners' area
    std::map<int, int> pveNumbers;       ///< "worldmap_pvenum": "kN" read as N → value (worldmapPveNum)
    std::vector<int> pveTimes;           ///< "worldmap_time" k1 to k4: monster camp attack minutes
    std::vector<int> pveMaps;            ///< "worldmap_map" k1 to k4
};
