#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRUploadImageController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using engine::Dictionary;
using engine::Ref;
using engine::UserDefault;

namespace {

using R = HVRDictReader;

std::string subKey(int i) { return "k" + std::to_string(i); }

// "is 1" and "not 0" of an integer value.
bool isOne(const Dictionary* d, const std::string& key) { return R::getInt(d, key) == 1; }
bool isTextOne(const Dictionary* d, const std::string& key) { return R::getString(d, key) == "1"; }

Dictionary* group(const Dictionary* d, const std::string& key) { return HVRCommonUtils::castDict(d->objectForKey(key)); }

// Fills an array from the listed sub-keys of a group; a missing sub-key reads as 0.
template <typename T, size_t N>
void readInts(const Dictionary* g, std::array<T, N>& values, const std::vector<int>& keys) {
    for (size_t i = 0; i < N && i < keys.size(); ++i) values[i] = static_cast<T>(R::getInt(g, subKey(keys[i])));
}

std::vector<int> range(int from, int to) {
    std::vector<int> keys;
    for (int i = from; i <= to; ++i) keys.push_back(i);
    return keys;
}

// Two integers "a<sep>b" of a positional text; false when the text holds fewer than two items.
bool splitPair(const std::string& text, const std::string& separator, int& first, int& second) {
    std::vector<std::string> items;
    HVRCommonUtils::splitString(text, separator, items);
    if (items.size() < 2) return false;
    first = std::atoi(items[0].c_str());
    second = std::atoi(items[1].c_str());
    return true;
}

// Every entry of a group as floats under its own key; entries not named stay.
void readFloatMap(const Dictionary* g, std::map<std::string, float>& map) {
    for (const Dictionary::Entry& entry : *g) map[entry.first] = static_cast<float>(R::toDouble(entry.second));
}

void readSwitches(const Dictionary* cfg, HVRGlobalData* data) {
    if (R::has(cfg, "paypal_switch")) data->paypalSwitch = isOne(cfg, "paypal_switch");
    const std::string& channel = data->publishRegion;
    if (channel == "wesmoor" || channel == "common" || channel == "tencent") data->paypalSwitch = false;
    if (R::has(cfg, "clone_switch")) data->cloneSwitch = R::getInt(cfg, "clone_switch") != 0;
    if (R::has(cfg, "pay_and_exchange")) {
        data->rechargeAble = false;
        data->giftAble = false;
        Dictionary* g = group(cfg, "pay_and_exchange");
        if (R::has(g, "k3")) data->rechargeAble = isOne(g, "k3");
        if (R::has(g, "k4")) data->giftAble = isOne(g, "k4");
    }
    if (R::has(cfg, "month")) {
        Dictionary* g = group(cfg, "month");
        for (int i = 0; i < 3; ++i) data->monthCardSwitches[static_cast<size_t>(i)] = R::has(g, subKey(i + 1)) && isOne(g, subKey(i + 1));
    }
    if (R::has(cfg, "friend_gold")) {
        HVRGoldMineController* mine = HVRGoldMineController::getInstance();
        Dictionary* g = group(cfg, "friend_gold");
        mine->friendSwitch = R::has(g, "k1") && isOne(g, "k1");
        mine->goldMineSwitch = R::has(g, "k3") && isOne(g, "k3");
    }
    if (R::has(cfg, "account")) data->accountLimit = R::getInt(group(cfg, "account"), "k1");
    data->crossServerOpen = R::has(cfg, "cross_open") && R::getBool(cfg, "cross_open");
}

void readAllianceAndWorld(const Dictionary* cfg, HVRGlobalData* data) {
    data->allianceTerritoryK3 = R::getInt(group(cfg, "alliance_territory"), "k3");
    data->territorySwitch = R::getInt(cfg, "territory_switch");
    data->territoryResourceSwitch = R::getInt(cfg, "territory_resource_switch");
}

void readTerritoryEffects(const Dictionary* loginData, HVRGlobalData* data) {
    data->territoryPositiveEffect = R::getInt(loginData, "territory_positive_effect");
    data->territoryNegativeEffect = R::getInt(loginData, "territory_negative_effect");
}

void readAllianceWorldValues(const Dictionary* cfg, HVRGlobalData* data) {
    if (R::has(cfg, "alliance_cost")) readInts(group(cfg, "alliance_cost"), data->allianceCost, {1, 2, 3, 5, 6, 7, 8});
    if (R::has(cfg, "alliance_science")) readInts(group(cfg, "alliance_science"), data->allianceScience, range(1, 12));
    if (R::has(cfg, "resources_weight")) readInts(group(cfg, "resources_weight"), data->resourcesWeight, range(1, 7));
    if (R::has(cfg, "world_rally")) readInts(group(cfg, "world_rally"), data->worldRally, range(1, 4));
    readInts(group(cfg, "world_alliancewar"), data->allianceWar, range(1, 2));
    data->inviteCost = R::getInt(group(cfg, "invite_cost"), "k1");
    data->facebookGift = R::getInt(group(cfg, "facebook_gift"), "k7");
    if (R::has(cfg, "goldmine_fb")) readInts(group(cfg, "goldmine_fb"), data->goldmineFb, range(1, 4));

    HVRWorldConfig& world = data->worldConfig;
    if (R::has(cfg, "monster_count")) world.monsterCount = R::getInt(cfg, "monster_count");
    if (R::has(cfg, "monster_interval")) {
        // "A;B"; a text with fewer than two items leaves both values as they were.
        int a = 0, b = 0;
        if (splitPair(R::getString(cfg, "monster_interval"), ";", a, b)) world.monsterInterval = {a, b};
    }
    if (R::has(cfg, "monster_decr")) world.monsterDecr = R::getInt(cfg, "monster_decr");
    if (R::has(cfg, "boss_decr")) world.bossDecr = R::getInt(cfg, "boss_decr");
    if (R::has(cfg, "monster_exp_decr")) world.monsterExpDecr = R::getInt(cfg, "monster_exp_decr");
    // The two lists hold the current data set's four values, not one set per login.
    if (R::has(cfg, "worldmap_time")) {
        Dictionary* g = group(cfg, "worldmap_time");
        world.pveTimes.clear();
        for (int i = 1; i <= 4; ++i) world.pveTimes.push_back(R::getInt(g, subKey(i)));
    }
    if (R::has(cfg, "worldmap_map")) {
        Dictionary* g = group(cfg, "worldmap_map");
        world.pveMaps.clear();
        for (int i = 1; i <= 4; ++i) world.pveMaps.push_back(R::getInt(g, subKey(i)));
    }
    if (R::has(cfg, "world_marchtime")) {
        Dictionary* g = group(cfg, "world_marchtime");
        for (int i = 0; i < 6; ++i) world.marchTimes[static_cast<size_t>(i)] = R::getDouble(g, subKey(i + 1));
    }
    data->marchGeneralMax = R::has(cfg, "march") ? R::getInt(group(cfg, "march"), "k1") : 1;
    if (R::has(cfg, "world_fire2")) readInts(group(cfg, "world_fire2"), world.fire2Values, range(1, 3));
    if (R::has(cfg, "world_fire1")) readInts(group(cfg, "world_fire1"), world.fire1Values, range(1, 4));
    if (R::has(cfg, "resKey")) world.resKey = R::getInt(cfg, "resKey");
    if (R::has(cfg, "worldmap_pve")) readInts(group(cfg, "worldmap_pve"), world.pveValues, range(1, 2));
    if (R::has(cfg, "worldmap_pvenum")) {
        for (const Dictionary::Entry& entry : *group(cfg, "worldmap_pvenum")) {
            if (entry.first.empty()) continue;
            world.pveNumbers[std::atoi(entry.first.c_str() + 1)] = R::toInt(entry.second);
        }
    }
    data->cityDefInterval = R::getInt(cfg, "cityDefInterval");
}

// "cd_time" and "cd_cost" k1, k2, ... while both carry the key, kept as (time, cost) pairs by time.
void readCdTable(const Dictionary* cfg, HVRGlobalData::GoldByTimeTable& table) {
    Dictionary* times = group(cfg, "cd_time");
    Dictionary* costs = group(cfg, "cd_cost");
    std::vector<std::pair<int, int>> pairs;
    for (int i = 1;; ++i) {
        const std::string key = subKey(i);
        if (!R::has(times, key) || !R::has(costs, key)) break;
        pairs.emplace_back(R::getInt(times, key), R::getInt(costs, key));
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    table.cdTimes.clear();
    table.cdCosts.clear();
    for (const auto& pair : pairs) {
        table.cdTimes.push_back(pair.first);
        table.cdCosts.push_back(pair.second);
    }
}

void readBuildingsAndHeroes(const Dictionary* loginData, const Dictionary* cfg, HVRGlobalData* data) {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    readInts(group(cfg, "building_base"), buildings->buildingBase, range(1, 9));
    data->freeSpeedupSeconds = R::getInt(cfg, "freeSpdT");
    buildings->freeSpeedUpTime = data->freeSpeedupSeconds;
    buildings->checkFreeTime(false);
    readInts(group(cfg, "mail"), data->mailConfig, range(1, 3));

    HVRGeneralConfig& general = data->generalConfig;
    Dictionary* hero = group(cfg, "hero");
    readInts(hero, general.soulExchangeNeed, range(1, 3));
    general.heroValue4 = R::getInt(hero, "k4");
    general.heroValue5 = R::getFloat(hero, "k5");
    HVREquipmentController::getInstance()->retInitConf(group(cfg, "equip_setting"));
    Dictionary* heroUp = group(cfg, "hero_up");
    general.attackBase = R::getFloat(heroUp, "k1");
    general.defenceBase = R::getFloat(heroUp, "k2");
    general.heroUp3 = R::getFloat(heroUp, "k3");
    general.heroUp4 = R::getFloat(heroUp, "k4");
    general.heroMax = R::getInt(group(cfg, "hero_max"), "k1");
    for (const Dictionary::Entry& entry : *group(cfg, "fight_number")) {
        // "level|slots"; a value with fewer than two items is skipped.
        int level = 0, slots = 0;
        if (splitPair(R::toString(entry.second), "|", level, slots)) general.formationOpenLevels[level] = slots;
    }
    Dictionary* heroNumber = group(cfg, "hero_number");
    general.heroNumber1 = R::getInt(heroNumber, "k1");
    general.heroNumber3 = R::getInt(heroNumber, "k3");
    general.heroNumber2 = R::getInt(heroNumber, "k2");
    std::vector<std::string> steps;
    HVRCommonUtils::splitString(R::getString(heroNumber, "k4"), "|", steps);
    for (size_t i = 0; i < steps.size(); ++i) general.heroNumberSteps[static_cast<int>(i + 1)] = std::atoi(steps[i].c_str());
    readInts(group(cfg, "hero_soulstone"), general.heroSoulstone, range(1, 4));
    Dictionary* flushHero = group(cfg, "flush_hero");
    general.freeRecruitDaily = R::getInt(flushHero, "k3");
    general.flushHero1 = R::getInt(flushHero, "k1");
    general.flushHero2 = R::getInt(flushHero, "k2");

    HVRGlobalData::GoldByTimeTable& goldTable = data->goldByTimeTable;
    readCdTable(cfg, goldTable);
    Dictionary* cdGold = group(cfg, "cd_gold");
    for (int i = 1; R::has(cdGold, subKey(i)); ++i) goldTable.cdGold[subKey(i)] = R::getFloat(cdGold, subKey(i));
    readFloatMap(group(cfg, "resource_cost"), data->resGoldTables.resourceCost);
    readFloatMap(group(cfg, "resource_num1"), data->resGoldTables.resourceNum1);
    readFloatMap(group(cfg, "resource_num2"), data->resGoldTables.resourceNum2);
    readFloatMap(group(cfg, "resource_num3"), data->resGoldTables.resourceNum3);
    readInts(group(cfg, "ability_cost"), data->abilityCost, {1, 3, 2});
    readInts(group(cfg, "physical"), data->energyConfig, range(1, 4));
    for (const Dictionary::Entry& entry : *group(cfg, "physical_bug")) data->physicalBug[entry.first] = R::toInt(entry.second);
    Dictionary* cdCost = group(cfg, "cd_cost");
    for (int i = 0; i < 4; ++i) goldTable.cdCostFactors[static_cast<size_t>(i)] = R::getFloat(cdCost, subKey(i + 1));
    data->rankingK3 = R::getInt(group(cfg, "ranking"), "k3");
    readInts(group(cfg, "essence"), data->essenceConfig, range(1, 3));
    data->quickEndBattle = R::getInt(cfg, "quickEndBattle");
    data->recruitedGeneralCount = R::getInt(loginData, "recruitedGeneralCount");
    Dictionary* serverConfig = group(cfg, "serverConfig");
    HVRChatController::getInstance()->chatInterval = R::getInt(serverConfig, "chat_interval");
    data->feedMaxCount = R::getInt(serverConfig, "feed_maxCount");
    Dictionary* heroAbility = group(cfg, "hero_ability");
    for (int i = 0; i < 6; ++i) general.abilityCounts[i] = R::getInt(heroAbility, subKey(i + 1));
    Dictionary* abilityLevels = group(cfg, "ability_lv");
    for (int i = 1; R::has(abilityLevels, subKey(i)); ++i) general.abilityOpenLevels[R::getInt(abilityLevels, subKey(i))] = i;
    Dictionary* skillPoints = group(cfg, "hero_skillpoint");
    for (int i = 0; i < 6; ++i) general.skillPointSteps[i] = R::getInt(skillPoints, subKey(i + 1));

    PortActController* port = PortActController::getInstance();
    port->parseTimeDiv(group(cfg, "online_reward"));
    Dictionary* cargo = group(loginData, "cargo");
    if (R::has(cargo, "rewardTime")) port->cargoRewardTime = static_cast<int>(R::getDouble(cargo, "rewardTime") / 1000);
    if (R::has(cargo, "rewardInfo")) port->cargoRewardInfo = R::getString(cargo, "rewardInfo");

    Dictionary* flushAttr = group(loginData, "flushAttr");
    data->recruitConfig = {R::getInt(flushAttr, "freeTimes"), R::getInt(flushAttr, "goldTimes"), R::getInt(flushAttr, "time")};
}

void readCapsAndShield(const Dictionary* cfg, HVRGlobalData* data) {
    data->playerMax = {99999, 99999, 99999};
    if (R::has(cfg, "player_max")) readInts(group(cfg, "player_max"), data->playerMax, range(1, 3));
    if (R::has(cfg, "shield_base_2")) data->shieldBase = R::getInt(cfg, "shield_base_2");
}

// "chat_switch": the Java chat's translation, mail list, mail screens and sort order.
void readChatSwitch(const Dictionary* cfg) {
    if (!R::has(cfg, "chat_switch")) return;
    Dictionary* g = group(cfg, "chat_switch");
    if (R::has(g, "k1")) ChatServiceTarvel::m_autoTranslateWithGoogle = R::getInt(g, "k1");
    if (R::has(g, "k3")) {
        std::vector<std::string> items;
        HVRCommonUtils::splitString(R::getString(g, "k3"), "|", items);
        if (!items.empty() && items[0] == "0") {
            HVRMailController::getInstance()->setIsNewMailListEnable(false);
            ChatServiceTarvel::setIsNewMailListEnable(false);
        } else if (!items.empty() && items[0] == "1") {
            ChatServiceTarvel::setIsNewMailListEnable(true);
        }
    }
    if (R::has(g, "k6")) {
        std::vector<std::string> items;
        HVRCommonUtils::splitString(R::getString(g, "k6"), "|", items);
        if (!items.empty()) {
            const std::string& first = items[0];
            const bool on = first == "1" || (first != "0" && HVRCommonUtils::checkVersion(first));
            ChatServiceTarvel::setMailNewUIEnable(on);
            HVRMailController::getInstance()->setIsNewMailUIEnable(on);
        }
    }
    if (R::has(g, "k8")) ChatServiceTarvel::setMailSortType(R::getInt(g, "k8"));
    if (R::has(g, "k10")) {
        const int value = R::getInt(g, "k10");
        if (value == 0 || value == 1) ChatServiceTarvel::setDefaultTranslateEnable(value == 1);
    }
}

// "function_on" and "function_on2", then the mail switch-off that follows them at every login.
void readFunctionSwitches(const Dictionary* cfg, HVRGlobalData* data) {
    if (R::has(cfg, "function_on")) {
        Dictionary* g = group(cfg, "function_on");
        data->nativeMailSwitch = R::getInt(g, "k2");
        ChatServiceTarvel::enableNativeChat = data->nativeMailSwitch != 0;
        HVRLotteryController::shared()->setOpenFlag(R::getInt(g, "k3"));
        PortActController::getInstance()->dailyRewardOpen = R::getBool(g, "k4");
        HVRLotteryController::shared()->setOpenFlag2(R::getInt(g, "k6"));
        HVRLotteryController::shared()->setOpenFlag2_ko(R::getInt(g, "k8"));
        HVRAchievementController::getInstance()->setOpenFlag(R::getInt(g, "k9"));
    } else {
        data->nativeMailSwitch = 0;
        ChatServiceTarvel::enableNativeChat = false;
    }
    if (R::has(cfg, "function_on2")) {
        Dictionary* g = group(cfg, "function_on2");
        if (R::has(g, "k10")) {
            HVRUploadImageController* upload = HVRUploadImageController::shared();
            upload->setUploadImageFlag(R::getInt(g, "k10"));
            if (data->publishRegion == "common") upload->setUploadImageFlag(0);
        }
    }
    ChatServiceTarvel::setMailNewUIEnable(false);
    ChatServiceTarvel::setIsNewMailListEnable(false);
    HVRMailController* mail = HVRMailController::getInstance();
    mail->setIsNewMailUIEnable(false);
    mail->setIsNewMailListEnable(false);
    mail->setChatRoomEnable(false);
    ChatServiceTarvel::enableNativeMail = false;
    if (data->publishRegion == "common") {
        data->nativeMailSwitch = 0;
        ChatServiceTarvel::enableNativeChat = false;
    }
}

void readLateSwitches(const Dictionary* login, const Dictionary* cfg, HVRGlobalData* data) {
    readChatSwitch(cfg);
    HVRAprilFoolActController* aprilFool = HVRAprilFoolActController::getInstance();
    aprilFool->purge();
    if (R::has(cfg, "activityOn")) aprilFool->setIsAprilFoolActOpen(R::getInt(cfg, "activityOn"));
    readFunctionSwitches(cfg, data);

    data->agentSelected = UserDefault::getInstance()->getBoolForKey("agent", false);
    if (R::has(cfg, "function_on3")) {
        Dictionary* g = group(cfg, "function_on3");
        const bool agentOn = R::has(g, "k7") && isOne(g, "k7");
        if (agentOn) {
            data->agentOptionShown = true;
        } else if (data->agentSelected) {
            UserDefault::getInstance()->setBoolForKey("agent", false);
            UserDefault::getInstance()->flush();
        }
        if (R::has(g, "k3")) HVRDailyActiveController::getInstance()->setDailyActiveOpenFlag(R::getInt(g, "k3"));
        UserDefault::getInstance()->setStringForKey("connectHKServer", R::getString(g, "k9"));
    }
    if (R::has(cfg, "notice")) {
        Dictionary* g = group(cfg, "notice");
        HVRChatController* chat = HVRChatController::getInstance();
        chat->setNoticeShowTime(static_cast<int>(R::getDouble(g, "k1") / 1000));
        chat->setNoticeCharMax(R::getInt(g, "k2"));
        chat->setNoticePrice(R::getInt(g, "k3"));
    }
    HVRLotteryController::shared()->parseLotteryData(group(login, "lottery"));
    HVRLotteryController::shared()->parseLotteryData2(const_cast<Dictionary*>(cfg));

    if (auto* shield = dynamic_cast<engine::Array*>(login->objectForKey("chatShield"))) data->chatShield.parse(shield);
    if (R::has(cfg, "chatShieldMax")) data->chatShield.maxCount = R::getInt(cfg, "chatShieldMax");
    if (R::has(cfg, "equip")) HVREQUMController::getInstance()->retInitConf(group(cfg, "equip"));
    if (R::has(cfg, "equip_switch")) {
        Dictionary* g = group(cfg, "equip_switch");
        for (int i = 0; i < 3; ++i) data->equipSwitch[static_cast<size_t>(i)] = R::getBool(g, subKey(i + 1));
    }
    if (R::has(cfg, "foreguide_switch")) data->foreguideSwitch = isTextOne(cfg, "foreguide_switch");
    if (R::has(cfg, "skipguide_switch")) data->skipguideSwitch = isTextOne(cfg, "skipguide_switch");
    if (R::has(cfg, "missile_switch")) data->missileSwitch = R::getBool(group(cfg, "missile_switch"), "k1");
    if (R::has(cfg, "hung")) data->hungSwitch = isTextOne(cfg, "hung");
    data->tavernConfig.parse(group(cfg, "tavern_base"));
    if (auto* gifts = dynamic_cast<engine::Array*>(login->objectForKey("exchange_gift")))
        HVRLuaController::getInstance()->initExchangeGiftInfo(gifts);
    if (R::has(login, "repayinfo"))
        RepayController::getInstance()->initRepayInfo(group(login, "repayinfo"));
    else
        RepayController::getInstance()->testInfoInit();
    if (R::has(cfg, "next_day_reward_switch")) data->nextDayRewardSwitch = R::getBool(cfg, "next_day_reward_switch");
    if (R::has(cfg, "Alliance_switch")) {
        // The current data set's steps only: the lists are filled afresh.
        Dictionary* g = group(cfg, "Alliance_switch");
        data->replaceSteps = {R::getInt64(g, "k1"), R::getInt64(g, "k3")};
        data->replaceTimes = {R::getInt64(g, "k2"), R::getInt64(g, "k4"), R::getInt64(g, "k5")};
    }
}

}  // namespace

void HVRCommonUtils::initConfigData(Dictionary* loginData) {
    Dictionary* empty = Dictionary::create();
    const Dictionary* login = loginData ? loginData : empty;
    const Dictionary* cfg = group(login, "dataConfig");
    HVRGlobalData* data = HVRGlobalData::shared();
    readSwitches(cfg, data);
    readAllianceAndWorld(cfg, data);
    readTerritoryEffects(login, data);
    readAllianceWorldValues(cfg, data);
    readBuildingsAndHeroes(login, cfg, data);
    readCapsAndShield(cfg, data);
    readLateSwitches(login, cfg, data);
}
