// The game data's readers of the login reply and of the login data set's sections.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::UserDefault;

namespace {

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

// "is 1" of an integer value and of a text.
bool isOne(const Dictionary* d, const std::string& key) { return R::getInt(d, key) == 1; }
// Compares the text itself, so "1" counts while "01" or "true" does not; isOne goes by the integer
// value instead.
bool isTextOne(const Dictionary* d, const std::string& key) { return R::getString(d, key) == "1"; }

// Every entry of a group as floats under its own key; entries not named stay.
void readFloatMap(const Dictionary* group, std::map<std::string, float>& map) {
    // The group is dereferenced without a test, so callers must pass a dictionary and not null.
    // Writing through the map's index replaces a value already held under the same key.
    for (const Dictionary::Entry& entry : *group) map[entry.first] = static_cast<float>(R::toDouble(entry.second));
}

// "paypal_switch" with the channel rule, "clone_switch", "pay_and_exchange", "month", "account",
// "cross_open".
void readSwitches(const Dictionary* cfg, HVRGlobalData& data) {
    // Without the key the switch keeps the value it had before this data set.
    if (R::has(cfg, "paypal_switch")) data.paypalSwitch = isOne(cfg, "paypal_switch");
    const std::string& channel = data.publishRegion;
    // Must follow the read above: on these three channels the rule overrides whatever the server
    // sent.
    if (channel == "wesmoor" || channel == "common" || channel == "tencent") data.paypalSwitch = false;
    // Unlike the switches tested with isOne, any non-zero number turns this one on.
    if (R::has(cfg, "clone_switch")) data.cloneSwitch = R::getInt(cfg, "clone_switch") != 0;
    // Buying and gifting stay off unless the group turns them on.
    data.rechargeAble = false;
    data.giftAble = false;
    // The two flags were just cleared, so a group that lacks k3 or k4, or carries a value such as
    // 2 there, leaves that flag false.
    if (R::has(cfg, "pay_and_exchange")) {
        Dictionary* group = R::getDict(cfg, "pay_and_exchange");
        if (R::has(group, "k3")) data.rechargeAble = isOne(group, "k3");
        if (R::has(group, "k4")) data.giftAble = isOne(group, "k4");
    }
    if (R::has(cfg, "month")) {
        Dictionary* group = R::getDict(cfg, "month");
        // Slot i holds key i + 1, so slot 0 is k1 and slot 2 is k3. Within a group that was sent,
        // a missing key turns its slot off; without the group all three slots keep their values.
        for (size_t i = 0; i < data.monthCardSwitches.size(); ++i) {
            const std::string key = H::configKey(static_cast<int>(i) + 1);
            data.monthCardSwitches[i] = R::has(group, key) && isOne(group, key);
        }
    }
    if (R::has(cfg, "account")) data.accountLimit = R::getInt(R::getDict(cfg, "account"), "k1");
    // A data set without the key closes this switch, where "clone_switch" and "paypal_switch"
    // would keep their former value.
    data.crossServerOpen = R::has(cfg, "cross_open") && R::getBool(cfg, "cross_open");
}

// The alliance and territory values and the world group's members of the game data itself.
void readAllianceAndWorld(const Dictionary* login, const Dictionary* cfg, HVRGlobalData& data) {
    // The values read without a presence test are overwritten by every data set; those behind
    // R::has survive a data set that lacks their group.
    data.allianceTerritoryK3 = R::getInt(R::getDict(cfg, "alliance_territory"), "k3");
    data.territorySwitch = R::getInt(cfg, "territory_switch");
    data.territoryResourceSwitch = R::getInt(cfg, "territory_resource_switch");
    // The two effect numbers are top-level keys of the login data, while the switches above come
    // from the configuration section.
    data.territoryPositiveEffect = R::getInt(login, "territory_positive_effect");
    data.territoryNegativeEffect = R::getInt(login, "territory_negative_effect");

    // The number list names the key of each slot. k4 is skipped, so slots 0 to 2 hold k1 to k3,
    // slot 3 holds k5 and slot 6 holds k8. Code that indexes allianceCost depends on this order.
    if (R::has(cfg, "alliance_cost")) H::readConfigInts(R::getDict(cfg, "alliance_cost"), data.allianceCost, {1, 2, 3, 5, 6, 7, 8});
    if (R::has(cfg, "alliance_science")) H::readConfigInts(R::getDict(cfg, "alliance_science"), data.allianceScience);
    if (R::has(cfg, "resources_weight")) H::readConfigInts(R::getDict(cfg, "resources_weight"), data.resourcesWeight);
    if (R::has(cfg, "world_rally")) H::readConfigInts(R::getDict(cfg, "world_rally"), data.worldRally);
    H::readConfigInts(R::getDict(cfg, "world_alliancewar"), data.allianceWar);
    data.inviteCost = R::getInt(R::getDict(cfg, "invite_cost"), "k1");
    data.facebookGift = R::getInt(R::getDict(cfg, "facebook_gift"), "k7");
    if (R::has(cfg, "goldmine_fb")) H::readConfigInts(R::getDict(cfg, "goldmine_fb"), data.goldmineFb);

    data.worldConfig.parse(cfg);
    data.marchGeneralMax = R::has(cfg, "march") ? R::getInt(R::getDict(cfg, "march"), "k1") : 1;
    data.cityDefInterval = R::getInt(cfg, "cityDefInterval");
}

// Speed-up, mail, the hero and cost groups, "flushAttr", the level caps and the shield.
void readBuildingsHeroesAndCosts(const Dictionary* login, const Dictionary* cfg, HVRGlobalData& data) {
    data.freeSpeedupSeconds = R::getInt(cfg, "freeSpdT");
    H::readConfigInts(R::getDict(cfg, "mail"), data.mailConfig);
    data.generalConfig.parse(cfg);
    data.goldByTimeTable.parse(cfg);
    data.resGoldTables.parse(cfg);
    // The slots follow the order k1, k3, k2: with k1 = 10, k2 = 20 and k3 = 30 the array becomes
    // {10, 30, 20}, which puts the skill reset price in slot 1.
    H::readConfigInts(R::getDict(cfg, "ability_cost"), data.abilityCost, {1, 3, 2});
    H::readConfigInts(R::getDict(cfg, "physical"), data.energyConfig);
    // Entries are merged into the map; a key that this data set no longer names keeps its earlier
    // number.
    for (const Dictionary::Entry& entry : *R::getDict(cfg, "physical_bug")) data.physicalBug[entry.first] = R::toInt(entry.second);
    data.rankingK3 = R::getInt(R::getDict(cfg, "ranking"), "k3");
    H::readConfigInts(R::getDict(cfg, "essence"), data.essenceConfig);
    data.quickEndBattle = R::getInt(cfg, "quickEndBattle");
    data.recruitedGeneralCount = R::getInt(login, "recruitedGeneralCount");
    data.feedMaxCount = R::getInt(R::getDict(cfg, "serverConfig"), "feed_maxCount");
    // "flushAttr" belongs to the login data and not to the configuration section. Its three values
    // are stored by position: free times, gold times, time.
    Dictionary* flushAttr = R::getDict(login, "flushAttr");
    data.recruitConfig = {R::getInt(flushAttr, "freeTimes"), R::getInt(flushAttr, "goldTimes"), R::getInt(flushAttr, "time")};

    // Set before the group is read, so a data set without "player_max" leaves 99999 for the
    // player, general and building level, and not the field's initial 0, 0, 30 or an earlier set's
    // caps.
    data.playerMax = {99999, 99999, 99999};
    if (R::has(cfg, "player_max")) H::readConfigInts(R::getDict(cfg, "player_max"), data.playerMax);
    R::readIfPresent(cfg, "shield_base_2", data.shieldBase);
}

// The chat switch of "function_on" and the agent entry of "function_on3" with the stored "agent".
void readChatAndAgent(const Dictionary* cfg, HVRGlobalData& data) {
    data.nativeMailSwitch = R::has(cfg, "function_on") ? R::getInt(R::getDict(cfg, "function_on"), "k2") : 0;
    // Comes after the read so that the channel "common" has the switch at 0 whatever "function_on"
    // says.
    if (data.publishRegion == "common") data.nativeMailSwitch = 0;

    UserDefault* store = UserDefault::getInstance();
    // Read before the group is examined, because the branch below needs the stored choice to
    // decide whether there is anything to reset.
    data.agentSelected = store->getBoolForKey("agent", false);
    if (R::has(cfg, "function_on3")) {
        Dictionary* group = R::getDict(cfg, "function_on3");
        if (R::has(group, "k7") && isOne(group, "k7")) {
            data.agentOptionShown = true;
        } else if (data.agentSelected) {
            // Reached when k7 is missing or is not 1 and the stored choice is on. Testing the
            // choice first avoids a write and flush when the store already holds false. Without
            // "function_on3" the store is left alone.
            store->setBoolForKey("agent", false);
            store->flush();
        }
    }
}

// The late switches, the chat shield and the tavern.
void readLateSwitches(const Dictionary* login, const Dictionary* cfg, HVRGlobalData& data) {
    // The block list is a top-level key of the login data, while its limit below is a
    // configuration key. A missing value or one that is not an array leaves the present list as it
    // is.
    if (auto* shield = dynamic_cast<Array*>(login->objectForKey("chatShield"))) data.chatShield.parse(shield);
    R::readIfPresent(cfg, "chatShieldMax", data.chatShield.maxCount);
    if (R::has(cfg, "equip_switch")) {
        Dictionary* group = R::getDict(cfg, "equip_switch");
        for (size_t i = 0; i < data.equipSwitch.size(); ++i)
            data.equipSwitch[i] = R::getBool(group, H::configKey(static_cast<int>(i) + 1));
    }
    if (R::has(cfg, "foreguide_switch")) data.foreguideSwitch = isTextOne(cfg, "foreguide_switch");
    if (R::has(cfg, "skipguide_switch")) data.skipguideSwitch = isTextOne(cfg, "skipguide_switch");
    if (R::has(cfg, "missile_switch")) data.missileSwitch = R::getBool(R::getDict(cfg, "missile_switch"), "k1");
    if (R::has(cfg, "hung")) data.hungSwitch = isTextOne(cfg, "hung");
    data.tavernConfig.parse(R::getDict(cfg, "tavern_base"));
    R::readIfPresent(cfg, "next_day_reward_switch", data.nextDayRewardSwitch);
    if (R::has(cfg, "Alliance_switch")) {
        // The current data set's steps only: the lists are filled afresh.
        Dictionary* group = R::getDict(cfg, "Alliance_switch");
        // Odd and even keys are split over two lists: k1 and k3 are power steps, k2, k4 and k5 are
        // absence times. Assigning the braces replaces the old contents, so the sizes stay 2 and 3
        // however often a data set is applied. Without the group both lists remain.
        data.replaceSteps = {R::getInt64(group, "k1"), R::getInt64(group, "k3")};
        data.replaceTimes = {R::getInt64(group, "k2"), R::getInt64(group, "k4"), R::getInt64(group, "k5")};
    }
}

}  // namespace

void HVRGlobalData::parseLoginReply(const Dictionary* reply) {
    // A null reply and a "downloadurl" that is not a string object both end in the else branch: no
    // update is announced, and downloadUrl keeps its former text.
    if (auto* url = dynamic_cast<const engine::String*>(reply ? reply->objectForKey("downloadurl") : nullptr)) {
        downloadUrl = url->getString();
        updateType = R::getInt(reply, "updateType");
    } else {
        updateType = 0;
    }
    downloadUrlCdn = R::getString(reply, "downloadurlcdn");
    // Runs after downloadUrl has been settled, since it copies the value held at that moment.
    if (downloadUrlCdn.empty()) downloadUrlCdn = downloadUrl;
    fbLikeUrl = R::getString(reply, "fblikeutil");
    xmlVersion = R::getString(reply, "xmlVersion");
    xmlCode = R::getString(reply, "xmlCode");
    serverVersion = R::getString(reply, "serverVersion");
}

// Keys read with readIfPresent keep their field when the lord section omits them; the other fields
// are overwritten on each call, so a partial section would reset them.
void HVRGlobalData::parseLord(const Dictionary* lord) {
    generalConfig.singleRndGenFreeNum = R::getInt(lord, "singleRndGenFreeNum");
    generalConfig.firstRndGenFlag = R::getInt(lord, "firstRndGenFlag");
    buyGeneralTimes = R::getInt(lord, "buyGeneralTimes");
    medalId = R::getString(lord, "medal");
    // Stored in whole seconds, so 1700000000000 becomes 1700000000 and fits an int.
    // nextEnergyRecoverTime below is stored in the unit the server sent, and the two cannot be
    // compared directly.
    lastAcceptEnergyTime = H::secondsFromMs(R::getInt64(lord, "lastAcceptEnergyTime"));
    R::readIfPresent(lord, "levelUp", levelUpReward);
    loginAward = R::getBool(lord, "loginAward");
    energy = R::getInt(lord, "energy");
    nextEnergyRecoverTime = R::getDouble(lord, "nextEnergyRecoverTime");
    buyEnergyTimesDaily = R::getInt(lord, "buyEnergyTimesDaily");
    R::readIfPresent(lord, "feedCount", feedCount);
}

void HVRGlobalData::parseCityDefence(const Dictionary* world) {
    cityDefValue = R::getInt(world, "cityDefValue");
    cityFireTime = R::getDouble(world, "ft");
    lastCityDefTime = R::getDouble(world, "lastCityDefTime");
    gridType = R::getInt(world, "gridType");
}

void HVRGlobalData::parseMixedInfo(const Ref* mixedInfo) {
    // The cast yields null for a null pointer as well as for another type, and the switch then
    // turns off.
    auto* mixed = dynamic_cast<const Dictionary*>(mixedInfo);
    scoreSwitch = mixed && R::getBool(mixed, "scoreSwitch");
}

void HVRGlobalData::parseEffects(const Dictionary* effect) {
    if (!effect) return;
    // The value passes through an int before it becomes a float, so base effects are whole
    // numbers.
    for (const Dictionary::Entry& entry : *effect) effects[H::parseInt(entry.first)] = static_cast<float>(R::toInt(entry.second));
}

// Each end time is kept in up to two forms: the player record takes the server's number unchanged,
// while statusEndTimes takes seconds on the world clock. Statuses that the dictionary does not
// name keep their earlier end.
void HVRGlobalData::parseEffectStates(const Dictionary* states) {
    if (!states) return;
    for (const char* key : {"500000", "500001", "500002", "500003", "500004", "500009"})
        R::readIfPresent(states, key, playerInfo.protectTimeStamp);
    // Overwritten even when "501051" is missing, whereas protectTimeStamp above keeps its value if
    // none of its keys is present.
    playerInfo.effect501051End = R::getDouble(states, "501051");
    for (const Dictionary::Entry& entry : *states) {
        // For example 1700000000500 milliseconds give 1700000000.5; the cast below drops the half
        // second before changeTime moves the stamp to the world clock. An end of 0 or less skips
        // the conversion and is stored as it is.
        double end = R::toDouble(entry.second) / 1000;
        // Within the int64 range of changeTime; larger stamps are the end of time.
        if (end > 0) end = static_cast<double>(changeTime(static_cast<int64_t>(std::min(end, 9.2e18))));
        statusEndTimes[H::parseInt(entry.first)] = end;
    }
}

void HVRGlobalData::parseStatusEffects(const Array* status) {
    // Cleared before the null test, so a missing array empties the table instead of keeping old
    // effects.
    statusEffects.clear();
    if (!status) return;
    for (Ref* item : *status) {
        stateEffect effect(dynamic_cast<Dictionary*>(item));
        // Several items may share an effect number; they collect under it in the order received.
        statusEffects[effect.effectNum].push_back(effect);
    }
}

// The channel must already be in publishRegion, because the switch and chat steps compare it. A
// null argument is replaced by an empty dictionary, so the steps still run: unconditional values
// are reset and guarded ones stay.
void HVRGlobalData::parseConfig(const Dictionary* loginData, const Dictionary* config) {
    const Dictionary* login = loginData ? loginData : Dictionary::create();
    const Dictionary* cfg = config ? config : Dictionary::create();
    readSwitches(cfg, *this);
    readAllianceAndWorld(login, cfg, *this);
    readBuildingsHeroesAndCosts(login, cfg, *this);
    readChatAndAgent(cfg, *this);
    readLateSwitches(login, cfg, *this);
}

void HVRGlobalData::GoldByTimeTable::parse(const Dictionary* cfg) {
    // "cd_time" and "cd_cost" k1, k2, ... while both carry the key, kept as (time, cost) pairs by time.
    Dictionary* times = R::getDict(cfg, "cd_time");
    Dictionary* costs = R::getDict(cfg, "cd_cost");
    std::vector<std::pair<int, int>> pairs;
    for (int i = 1;; ++i) {
        const std::string key = H::configKey(i);
        // The first number missing from either group ends the list: times k1 to k4 with costs k1
        // to k3 give three pairs, and keys after a gap are not reached.
        if (!R::has(times, key) || !R::has(costs, key)) break;
        pairs.emplace_back(R::getInt(times, key), R::getInt(costs, key));
    }
    // Sorting whole pairs keeps each cost beside its time: (300, 5), (60, 2) become times {60,
    // 300} and costs {2, 5}. cdCosts is therefore ordered by time, not by cost, and equal times
    // keep their key order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    cdTimes.clear();
    cdCosts.clear();
    for (const auto& pair : pairs) {
        cdTimes.push_back(pair.first);
        cdCosts.push_back(pair.second);
    }
    Dictionary* gold = R::getDict(cfg, "cd_gold");
    // Also stops at the first missing key, but the map is not cleared, so entries from an earlier
    // data set stay unless they are overwritten.
    for (int i = 1; R::has(gold, H::configKey(i)); ++i) cdGold[H::configKey(i)] = R::getFloat(gold, H::configKey(i));
    // Taken straight from the group by key number, independent of the sort above: slot 0 is k1
    // even if that pair moved in cdCosts.
    for (size_t i = 0; i < cdCostFactors.size(); ++i) cdCostFactors[i] = R::getFloat(costs, H::configKey(static_cast<int>(i) + 1));
}

void HVRGlobalData::ResGoldTables::parse(const Dictionary* cfg) {
    // A group that is missing reads as empty and leaves its map unchanged.
    readFloatMap(R::getDict(cfg, "resource_cost"), resourceCost);
    readFloatMap(R::getDict(cfg, "resource_num1"), resourceNum1);
    readFloatMap(R::getDict(cfg, "resource_num2"), resourceNum2);
    readFloatMap(R::getDict(cfg, "resource_num3"), resourceNum3);
}
