/*
 * Copies the world tuning out of one login dictionary into the fields of HVRWorldConfig. Every
 * group is tested for its key first, so a second parse with a partial dictionary changes just the
 * groups it carries. Numbered groups are read through keys built by configKey, counting from 1
 * while the containers count from 0.
 */
#include "model/HVRWorldConfig.h"

#include <string>
#include <utility>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using engine::Dictionary;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

void HVRWorldConfig::parse(const Dictionary* cfg) {
    R::readIfPresent(cfg, "monster_count", monsterCount);
    if (R::has(cfg, "monster_interval")) {
        // "A;B"; a text with fewer than two items leaves both values as they were.
        int a = 0, b = 0;
        if (H::splitPair(R::getString(cfg, "monster_interval"), ";", a, b)) monsterInterval = {a, b};
    }
    R::readIfPresent(cfg, "monster_decr", monsterDecr);
    R::readIfPresent(cfg, "boss_decr", bossDecr);
    R::readIfPresent(cfg, "monster_exp_decr", monsterExpDecr);
    // The two lists hold the current data set's four values, not one set per login.
    for (auto list : {std::make_pair("worldmap_time", &pveTimes), std::make_pair("worldmap_map", &pveMaps)}) {
        if (!R::has(cfg, list.first)) continue;
        Dictionary* group = R::getDict(cfg, list.first);
        // Emptied first, so parsing again replaces the four values instead of growing the list to
        // eight.
        list.second->clear();
        for (int i = 1; i <= 4; ++i) list.second->push_back(R::getInt(group, H::configKey(i)));
    }
    if (R::has(cfg, "world_marchtime")) {
        Dictionary* group = R::getDict(cfg, "world_marchtime");
        for (size_t i = 0; i < marchTimes.size(); ++i) marchTimes[i] = R::getDouble(group, H::configKey(static_cast<int>(i) + 1));
    }
    if (R::has(cfg, "world_fire2")) H::readConfigInts(R::getDict(cfg, "world_fire2"), fire2Values);
    if (R::has(cfg, "world_fire1")) H::readConfigInts(R::getDict(cfg, "world_fire1"), fire1Values);
    R::readIfPresent(cfg, "resKey", resKey);
    if (R::has(cfg, "worldmap_pve")) H::readConfigInts(R::getDict(cfg, "worldmap_pve"), pveValues);
    if (R::has(cfg, "worldmap_pvenum")) {
        for (const Dictionary::Entry& entry : *R::getDict(cfg, "worldmap_pvenum")) {
            // substr(1) throws on an empty string, so an empty key has to be skipped before the
            // next line.
            if (entry.first.empty()) continue;
            // "k12" is stored under 12. The map is not cleared, so numbers absent from this group
            // keep their earlier values.
            pveNumbers[H::parseInt(entry.first.substr(1))] = R::toInt(entry.second);
        }
    }
}
