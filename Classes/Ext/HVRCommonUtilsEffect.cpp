#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

using R = HVRDictReader;

constexpr int kTileOnlyEffect = 65;

// Effect number to value of the database group "territory_effect".
std::map<int, int> territoryEffectTable() {
    std::map<int, int> table;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return table;
    for (const Dictionary::Entry& entry : *database->getGroupByKey("territory_effect")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        std::vector<std::string> numbers;
        HVRCommonUtils::splitString(R::getString(item, "k1"), ";", numbers);
        if (numbers.size() != 1 && numbers.size() != 4) continue;
        const int value = R::getInt(item, "k2");
        for (const std::string& number : numbers) table[std::atoi(number.c_str())] = value;
    }
    return table;
}

float valueOr0(const std::map<int, int>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? 0.f : static_cast<float>(it->second);
}

}  // namespace

void HVRCommonUtils::initEffect(Dictionary* loginData) {
    if (R::has(loginData, "effect")) HVRGlobalData::shared()->parseEffects(R::getDict(loginData, "effect"));
}

void HVRCommonUtils::initEffectState(Dictionary* loginData) {
    if (!loginData) return;
    if (auto* states = dynamic_cast<Dictionary*>(loginData->objectForKey("effectState")))
        HVRGlobalData::shared()->parseEffectStates(states);
}

void HVRCommonUtils::initStatus(Dictionary* loginData) {
    if (R::has(loginData, "status")) HVRGlobalData::shared()->parseStatusEffects(R::getArray(loginData, "status"));
}

float HVRCommonUtils::getEffectValueByNum(int effect, bool all) {
    HVRGlobalData* data = HVRGlobalData::shared();
    float status = 0;
    auto listed = data->statusEffects.find(effect);
    if (listed != data->statusEffects.end()) {
        const double now = data->getWorldTime();
        for (const stateEffect& entry : listed->second) {
            auto end = data->statusEndTimes.find(entry.stateId);
            const double until = end == data->statusEndTimes.end() ? 0.0 : end->second;
            if (now < until) status += entry.value;
        }
    }
    auto base = data->effects.find(effect);
    float value = base == data->effects.end() ? 0.f : base->second;
    value += getVipEffectValueByNum(effect) + static_cast<float>(getOfficerValueByNum(effect));
    if (all)
        value += HVREffectShares::valueOf(HVREffectShares::kGeneralSkills, effect) + getTerritoryEffectValueByNum(effect);
    float total = status + (value + getFacilitiesValueByNum(effect)) +
                  HVREffectShares::valueOf(HVREffectShares::kHeroEquipment, effect);
    if (data->playerInfo.isInAlliance()) total += HVREffectShares::valueOf(HVREffectShares::kAllianceScience, effect);
    return total;
}

float HVRCommonUtils::getVipEffectValueByNum(int effect) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->playerInfo.vipEndTime <= data->getWorldTime()) return 0;
    auto it = data->vipEffects.find(effect);
    return it == data->vipEffects.end() ? 0.f : static_cast<float>(it->second);
}

float HVRCommonUtils::getTerritoryEffectValueByNum(int effect) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int tileFlag = data->territoryEffectCached;
    if (data->territoryPositiveEffect < 1 && tileFlag != 1) return 0;
    const std::map<int, int> table = territoryEffectTable();
    if (effect == kTileOnlyEffect) return tileFlag == 1 ? valueOr0(table, effect) * static_cast<float>(tileFlag) : 0.f;
    if (!table.count(effect)) return 0;
    return valueOr0(table, effect) * static_cast<float>(data->territoryPositiveEffect);
}

float HVRCommonUtils::getTerritoryNegativeEffectValueByNum(int effect) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->territoryNegativeEffect < 1) return 0;
    return valueOr0(territoryEffectTable(), effect) * static_cast<float>(data->territoryNegativeEffect);
}

void HVRCommonUtils::resetTerritoryTileFlag() { HVRGlobalData::shared()->territoryEffectCached = 0; }

int HVRCommonUtils::getResGlodByType(int resourceType, int amount) {
    const HVRGlobalData::ResGoldTables& tables = HVRGlobalData::shared()->resGoldTables;
    auto value = [](const std::map<std::string, float>& map, int k) {
        auto it = map.find("k" + std::to_string(k));
        return it == map.end() ? 0.f : it->second;
    };
    const float d = static_cast<float>(amount);
    float a = 0, p = 0, b = 0;
    int tier = 4;
    for (int k = 1; k <= 4; ++k)
        if (d <= value(tables.resourceCost, k)) {
            tier = k - 1;
            break;
        }
    if (tier < 4) {
        a = value(tables.resourceNum1, tier * 3 + 1);
        p = value(tables.resourceNum1, tier * 3 + 2);
        b = value(tables.resourceNum1, tier * 3 + 3);
    } else {
        a = value(tables.resourceNum2, 1);
        p = value(tables.resourceNum2, 2);
        b = value(tables.resourceNum2, 3);
    }
    // Factor by resource type: 3, 0, 2, 1 take k1 to k4; other types get none.
    static const std::map<int, int> kFactorKey{{3, 1}, {0, 2}, {2, 3}, {1, 4}};
    auto factorKey = kFactorKey.find(resourceType);
    const float f = factorKey == kFactorKey.end() ? 0.f : value(tables.resourceNum3, factorKey->second);
    const float gold = a * powf(d * f, p) + b;
    if (!std::isfinite(gold) || gold < 1) return 1;
    if (gold >= 2147483647.0f) return 2147483647;
    return static_cast<int>(gold);
}
