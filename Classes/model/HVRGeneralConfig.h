#pragma once

#include <array>
#include <map>

#include "Engine.h"

// General (hero) tuning of the login configuration and the lord's recruiting state.
struct HVRGeneralConfig {
    // The hero groups of the configuration section "dataConfig" ("hero", "hero_up", "hero_max",
    // "fight_number", "hero_number", "hero_soulstone", "flush_hero", "hero_ability", "ability_lv",
    // "hero_skillpoint"); each is read as empty when missing, so its values become 0. The lord's
    // recruiting state comes with the lord (HVRGlobalData::parseLord).
    void parse(const engine::Dictionary* config);

    // "hero" k1 to k4 are also called heroValues, k5 heroK5.
    std::array<int, 3> soulExchangeNeed{};  ///< "hero" k1 to k3: soul stones of an exchange by colour 1 to 3
    int heroValue4 = 0;                     ///< "hero" k4
    float heroValue5 = 0.f;                 ///< "hero" k5
    // "hero_up" k1 to k4 are also called heroUp.
    float attackBase = 0.f;                 ///< "hero_up" k1: added to the level before "attack" applies
    float defenceBase = 0.f;                ///< "hero_up" k2: added to the level before "defense" applies
    float heroUp3 = 0.f;                    ///< "hero_up" k3
    float heroUp4 = 0.f;                    ///< "hero_up" k4
    int flushHero1 = 0;                     ///< "flush_hero" k1 (flushHeroK1)
    int flushHero2 = 0;                     ///< "flush_hero" k2 (flushHeroK2)
    int singleRndGenFreeNum = 0;            ///< the lord's free single recruitings left today
    int freeRecruitDaily = 0;               ///< "flush_hero" k3 (flushHeroK3): what the midnight update restores
    int heroMax = 0;                        ///< "hero_max" k1
    int firstRndGenFlag = 1;                ///< the lord's "firstRndGenFlag"
    std::map<int, int> formationOpenLevels; ///< "fight_number" (fightNumber): player level → open line-up slots
    // "hero_number" k1, k3, k2 are also called heroNumber; 4, 3, 3 until a login sets them.
    int heroNumber1 = 4;                    ///< "hero_number" k1
    int heroNumber3 = 3;                    ///< "hero_number" k3
    int heroNumber2 = 3;                    ///< "hero_number" k2: added to the open general positions
    std::map<int, int> heroNumberSteps;     ///< "hero_number" k4 split at "|" (heroNumberByIndex): position from 1 → number
    std::array<int, 4> heroSoulstone{};     ///< "hero_soulstone" k1 to k4
    std::map<int, int> skillPointSteps;     ///< "hero_skillpoint" k1 to k6 under 0 to 5 (heroSkillPoint)
    std::map<int, int> abilityOpenLevels;   ///< "ability_lv" (abilityLevels): general level → abilities open
    std::map<int, int> abilityCounts;       ///< "hero_ability" k1 to k6 (heroAbility): most abilities by colour 0 to 5
};
