#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One lord talent: its definition from the game database and the player's level.
class HVRTalentInfo : public engine::Ref {
public:
    static HVRTalentInfo* create(const engine::Dictionary* item);
    // Reads "id", "levelmax", "effect", "open", "relation", "site" (column,row) and "value" (one
    // number per level, ";"-separated); a null item gives an empty talent. The level starts at 0.
    explicit HVRTalentInfo(const engine::Dictionary* item);

    // True when every opening condition is met, that is when the talent is open to learn; the
    // name says the opposite but callers rely on this meaning. Same as isOpenConditionMet().
    bool isLock() const { return isOpenConditionMet(); }
    // "open" is a "|"-list of "talentId;level" entries: met when the talent table (HVRTalentTable,
    // the talent controller's `talents`) holds each named talent at that level or higher (unknown
    // talents count as level 0). Entries of fewer than two parts are skipped; an empty condition
    // is met.
    bool isOpenConditionMet() const;

    int id = 0;                 ///< "id"
    int curLevel = 0;           ///< the player's level
    int levelMax = 0;           ///< "levelmax"
    int effect = 0;             ///< "effect": the effect number
    std::string open;           ///< "open": the opening condition
    std::string relation;       ///< "relation": drawing of the links to other talents
    int siteColumn = 0;         ///< first number of "site"
    int siteRow = 0;            ///< second number of "site"
    std::vector<int> values;    ///< "value": the effect value per level
};
