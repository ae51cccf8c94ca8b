/*
 * Spreads the hero sections of the login configuration over plain members, arrays and maps.
 * Sections with fixed keys go straight into members, while the lists and level tables are turned
 * into maps keyed by level or position. Map entries are written by key without a clear, so parsing
 * again overwrites equal keys and leaves the others.
 */
#include "model/HVRGeneralConfig.h"

#include <string>
#include <vector>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using engine::Dictionary;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

void HVRGeneralConfig::parse(const Dictionary* cfg) {
    Dictionary* hero = R::getDict(cfg, "hero");
    H::readConfigInts(hero, soulExchangeNeed);
    heroValue4 = R::getInt(hero, "k4");
    heroValue5 = R::getFloat(hero, "k5");
    Dictionary* heroUp = R::getDict(cfg, "hero_up");
    attackBase = R::getFloat(heroUp, "k1");
    defenceBase = R::getFloat(heroUp, "k2");
    heroUp3 = R::getFloat(heroUp, "k3");
    heroUp4 = R::getFloat(heroUp, "k4");
    heroMax = R::getInt(R::getDict(cfg, "hero_max"), "k1");
    // The section is dereferenced without a test, so getDict must give an empty dictionary for a
    // missing one. The entry's own key is ignored: the value "10|3" opens 3 slots at level 10.
    for (const Dictionary::Entry& entry : *R::getDict(cfg, "fight_number")) {
        // "level|slots"; a value with fewer than two items is skipped.
        int level = 0, slots = 0;
        if (H::splitPair(R::toString(entry.second), "|", level, slots)) formationOpenLevels[level] = slots;
    }
    Dictionary* heroNumber = R::getDict(cfg, "hero_number");
    heroNumber1 = R::getInt(heroNumber, "k1");
    heroNumber3 = R::getInt(heroNumber, "k3");
    heroNumber2 = R::getInt(heroNumber, "k2");
    const std::vector<std::string> steps = H::split(R::getString(heroNumber, "k4"), "|");
    for (size_t i = 0; i < steps.size(); ++i) heroNumberSteps[static_cast<int>(i + 1)] = H::parseInt(steps[i]);
    H::readConfigInts(R::getDict(cfg, "hero_soulstone"), heroSoulstone);
    Dictionary* flushHero = R::getDict(cfg, "flush_hero");
    freeRecruitDaily = R::getInt(flushHero, "k3");
    flushHero1 = R::getInt(flushHero, "k1");
    flushHero2 = R::getInt(flushHero, "k2");
    Dictionary* heroAbility = R::getDict(cfg, "hero_ability");
    for (int i = 0; i < 6; ++i) abilityCounts[i] = R::getInt(heroAbility, H::configKey(i + 1));
    Dictionary* abilityLevels = R::getDict(cfg, "ability_lv");
    // Key and value swap roles: with k1 = 1 and k2 = 20, level 20 maps to 2 abilities. Reading
    // stops at the first missing key, and of two equal levels the later key wins.
    for (int i = 1; R::has(abilityLevels, H::configKey(i)); ++i) abilityOpenLevels[R::getInt(abilityLevels, H::configKey(i))] = i;
    Dictionary* skillPoints = R::getDict(cfg, "hero_skillpoint");
    for (int i = 0; i < 6; ++i) skillPointSteps[i] = R::getInt(skillPoints, H::configKey(i + 1));
}
