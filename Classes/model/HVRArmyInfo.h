#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One kind of troop the player can own: a soldier type, a trap (fort) or a missile, with the
// player's counts and the finish time of the training in progress.
class HVRArmyInfo : public engine::Ref {
public:
    // Which login list a record comes from.
    enum class Kind {
        Soldier,  ///< "army"
        Fort,     ///< "fort": traps
        Missile,  ///< "missile"
    };

    HVRArmyInfo() = default;
    // Reads every key; "train" only when present and "power" 1.0 when absent.
    explicit HVRArmyInfo(const engine::Dictionary* dict);
    HVRArmyInfo(const HVRArmyInfo& other) = default;
    HVRArmyInfo& operator=(const HVRArmyInfo& other) = default;
    HVRArmyInfo(HVRArmyInfo&& other) = default;
    HVRArmyInfo& operator=(HVRArmyInfo&& other) = default;
    ~HVRArmyInfo() override;

    // Applies the keys present ("distance" is not read here).
    void setArmyInfo(const engine::Dictionary* dict);
    // A non-empty "finish" (server milliseconds) sets the finish time and "train" the units in
    // training; an empty one changes nothing.
    void setFinishiTime(const engine::Dictionary* dict);
    // Ends or moves the training: at 0 the trained units join the free ones (unless quiet) and
    // nothing stays in training. Stops the record's scheduled callbacks.
    void setEndTime(double seconds, bool quiet);

    // Look-ups in the game database by id.
    std::string getRealItemId() const { return id; }
    std::string getName() const;
    std::string getNameShort() const;
    std::string getDesc() const;
    std::string getTypeIcon() const;
    std::string getFlag() const;
    std::string getBodyIcon(int variant) const;
    std::string getHeadIcon(int variant) const;
    // The n-th picture of "featureicon"; empty when there are fewer.
    std::string getAttrIcon(int n) const;
    // Appends the two texts of the n-th "featuredescription" part (empty ones when missing).
    void getAttrDesc(int n, std::vector<std::string>& list) const;

    // Rebuilds a troop map from a login list ("army", "fort" or "missile"), keeping each known
    // type's unlock level, and raises the stat maxima (soldiers: "attack", "defence", "health",
    // "load", "range", "speed"; traps: the first three, which start again from 0). The list ends
    // at its first entry that is not a dictionary.
    static void initFromLoginList(const engine::Array* list, Kind kind, std::map<std::string, HVRArmyInfo>& troops,
                                  std::map<std::string, int>* statMaxima);

    int range = 0;          ///< "range": attack range
    std::string id;         ///< "id": item id of the type
    int healSilver = 0;     ///< "heal_silver": healing cost per unit
    int healRes = 0;        ///< "heal_res"
    int healTime = 0;       ///< "heal_time": healing time per unit
    int trainTime = 0;      ///< "time": training time per unit
    int free = 0;           ///< "free": units in the city
    float upkeep = 0.f;     ///< "upkeep": food per unit
    int defence = 0;        ///< "defen"
    int move = 0;           ///< "move"
    int attack = 0;         ///< "attack"
    int defenceValue = 0;   ///< "defen" again; the stat maxima use this one
    int distance = 0;       ///< "distance" (constructor only)
    int pve = 0;            ///< "pve"
    int wood = 0;           ///< "wood": training cost per unit
    int food = 0;           ///< "food"
    int silver = 0;         ///< "silver"
    int iron = 0;           ///< "iron"
    int stone = 0;          ///< "stone"
    int level = 0;          ///< "level"
    int idSuffix = 0;       ///< id modulo 100
    int load = 0;           ///< "load": carrying capacity per unit
    float power = 1.f;      ///< "power" per unit
    int speed = 0;          ///< "speed"
    int finishTime = 0;     ///< world seconds when the training ends; 0 for none
    int train = 0;          ///< "train": units in training
    bool isSoldier = true;  ///< false for traps and missiles
    bool isMissile = false; ///< true for missiles
    int march = 0;          ///< "march": units out on marches
    int health = 0;         ///< "health"
    int unlockLevel = 0;    ///< building level that unlocks the type; kept over login rebuilds
};
