/*
 * Moves counts between the chosen maps and the available soldiers, and keeps the number of
 * selected generals in step with them. Choices for the march and soldier choices for the wall both
 * pass through choose, so the two line-ups share availableSoldiers and the selection count. For a
 * march, saveBattle must run before retSaveBattle, which then books the departure in the global
 * data. For the wall, fillDefence turns login data, pushes and automatic replies into wallDefence
 * and defenceGenerals, while edits wait in defenceEdits until saveDefence sends them.
 */
#include "controller/HVRTroopsController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGeneralManager.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kMarchSizeType = 427000;  ///< building whose para1 raises the march size
constexpr int kMainBuildingKey = 400000000;

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

float effect(int number) { return HVRCommonUtils::getEffectValueByNum(number); }

void refuse(const char* key) { HVRCommonUtils::flyText(H::text(key), Color3B::RED, 0.5f); }

// The general of a uid among the player's generals; null when not held.
HVRGeneralInfo* generalOf(const std::string& uid) {
    // The result points into the global map, so setting defending through it changes the player's
    // own record.
    auto& generals = HVRGlobalData::shared()->generals;
    auto it = generals.find(uid);
    return it == generals.end() ? nullptr : &it->second;
}

// The soldier type a general leads: the database property "arms" of its general id.
std::string armsOf(const std::string& uid) {
    const HVRGeneralInfo* general = generalOf(uid);
    // A uid that is not held is itself used as the general id for the lookup.
    return HVRCommonUtils::getPropById(general ? general->generalId : uid, "arms");
}

// A missing key reads as 0 and is not inserted, so const methods can use this.
int valueOf(const std::map<std::string, int>& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

}  // namespace

// --- march limits ---

int HVRTroopsController::getMaxSoilder() const {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int highest = city->getMaxLvBuildByType(kMarchSizeType, 999);
    const auto& buildings = HVRGlobalData::shared()->buildings;
    auto building = buildings.find(highest);
    // Without such a building the para1 share is 0 and the other terms still count.
    const float tent = highest && building != buildings.end() ? static_cast<float>(building->second.para1) : 0.f;
    const float base = static_cast<float>(city->buildingBase[4]);
    // With para1 1000, base 500, effect 56 at 100 and effect 8 at 25, this gives 1600 x 1.25 =
    // 2000.
    return H::truncToInt((tent + base + effect(56)) * (effect(8) / 100 + 1));
}

float HVRTroopsController::getMaxPowerOneQueue() const {
    std::vector<const HVRArmyInfo*> order;
    for (const auto& entry : HVRGlobalData::shared()->soldiers) {
        const HVRArmyInfo& army = entry.second;
        if (army.isSoldier && static_cast<int64_t>(army.free) + army.march > 0) order.push_back(&army);
    }
    // The pointers stay valid because the soldiers map is not changed here. Types with an equal
    // idSuffix keep the map's key order.
    std::stable_sort(order.begin(), order.end(),
                     [](const HVRArmyInfo* a, const HVRArmyInfo* b) { return a->idSuffix > b->idSuffix; });
    int64_t room = getMaxSoilder();
    float power = 0;
    for (const HVRArmyInfo* army : order) {
        if (room < 1) break;
        // Takes the whole type or whatever room is left. With room 1000, 700 soldiers of power 3
        // and then 600 of power 2 give 700 x 3 + 300 x 2 = 2700.
        const int64_t taken = std::min<int64_t>(static_cast<int64_t>(army->free) + army->march, room);
        power += static_cast<float>(taken) * army->power;
        room -= taken;
    }
    return power;
}

int HVRTroopsController::getMaxSendTime() const {
    const auto& buildings = HVRGlobalData::shared()->buildings;
    auto main = buildings.find(kMainBuildingKey);
    return main == buildings.end() ? 0 : main->second.para2;
}

// --- generals ---

bool HVRTroopsController::selHero(int delta) {
    // Added in 64 bits so that a large delta cannot overflow before the limit is checked.
    const int64_t selected = static_cast<int64_t>(m_selectedGenerals) + delta;
    if (selected > HVRGlobalData::shared()->marchGeneralMax) return false;
    m_selectedGenerals = H::clampInt(selected);
    post(notice::kTroopsBattle);
    return true;
}

// At or above the limit, not just equal: reSetAutoDefHero sets the count without asking selHero.
bool HVRTroopsController::isFullHero() const { return m_selectedGenerals >= HVRGlobalData::shared()->marchGeneralMax; }

void HVRTroopsController::resetGeneralToSend() {
    // A server limit beyond any line-up creates no more slots than kMaxGeneralSlots.
    const int slots = std::min(HVRGlobalData::shared()->marchGeneralMax, kMaxGeneralSlots);
    // Slots numbered from the limit upward keep what they hold.
    for (int slot = 0; slot < slots; ++slot) generalSlots[slot].clear();
}

// --- the march ---

void HVRTroopsController::choose(std::map<std::string, int>& chosen, const std::string& key, int count,
                                 const std::string& availableKey) {
    // Both lookups create a missing entry as 0, so the chosen maps can hold keys with count 0 and
    // readers have to skip them.
    int& current = chosen[key];
    int& available = availableSoldiers[availableKey];
    const int old = current;
    const int availableBefore = available;
    // The change, not the new count, is what moves between the maps. A negative count is treated
    // as 0.
    const int64_t delta = static_cast<int64_t>(std::max(count, 0)) - old;
    if (delta < 0) {
        current = H::clampInt(old + delta);
        // Subtracting a negative delta gives soldiers back: going from 30 to 10 adds 20 to the
        // available count.
        available = H::clampInt(available - delta);
    } else if (delta > available) {
        // Too few are left, so all of them are taken: with 30 chosen, 50 available and 100 asked
        // for, the choice ends at 80.
        current = H::clampInt(static_cast<int64_t>(old) + std::max(available, 0));
        available = 0;
    } else {
        current = H::clampInt(old + delta);
        available = H::clampInt(available - delta);
    }
    // Only crossing between 0 and a positive count touches the selection; going from 10 to 30
    // leaves it alone.
    if (old < 1 && current > 0) {
        if (!selHero(1)) {
            // Both sides are restored together, otherwise the soldiers taken above would be
            // missing from the available count.
            current = old;
            available = availableBefore;
        }
    } else if (old >= 1 && current < 1) {
        selHero(-1);
    }
}

int HVRTroopsController::updateTmpBattleData(const std::string& id, int count, const std::string& availableKey,
                                             const std::string& name) {
    choose(chosenSoldiers, id, count, availableKey);
    makeLoadNum(availableKey, count, false, name);
    post(notice::kTroopsSoldierUpdate);
    // Read back from the map because choose may have stored less than was asked for.
    return chosenSoldiers[id];
}

void HVRTroopsController::makeLoadNum(const std::string&, int, bool, const std::string& name) {
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    HVRArmyController* army = HVRArmyController::getInstance();
    const bool withGeneral = !generalSlots.empty();
    double load = 0;
    for (const auto& entry : chosenSoldiers) {
        auto record = soldiers.find(entry.first);
        if (record == soldiers.end()) continue;
        // Floored per type before adding: loads of 10.6 and 5.7 give 15, not 16.
        load += std::floor(army->getLoad(record->second, withGeneral, entry.second, name));
    }
    totalLoad = H::truncToInt(load);
    post(notice::kTroopsBattleLoad);
}

void HVRTroopsController::changeArrTime() {
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    bool any = false;
    int slowest = 0;
    for (const auto& entry : chosenSoldiers) {
        if (entry.second <= 0) continue;
        auto record = soldiers.find(entry.first);
        const int speed = record == soldiers.end() ? 0 : record->second.speed;
        // The first chosen type sets the value directly, since the initial 0 would win every
        // minimum.
        slowest = any ? std::min(slowest, speed) : speed;
        any = true;
    }
    marchSpeed = slowest;
    post(notice::kTroopsTime);
}

Dictionary* HVRTroopsController::saveBattle() {
    Dictionary* line = Dictionary::create();
    int64_t total = 0;
    for (const auto& entry : chosenSoldiers) {
        if (entry.second <= 0) continue;
        line->setObject(Integer::create(entry.second), entry.first);
        total += entry.second;
    }
    chosenTotal = H::clampInt(total);
    // Opens the way for retSaveBattle, which does nothing while this is false.
    marchSaved = true;
    return line;
}

void HVRTroopsController::retSaveBattle(const std::string& heroUid) {
    if (!marchSaved) return;
    marchSaved = false;
    HVRGlobalData* data = HVRGlobalData::shared();
    auto hero = data->heroes.find(heroUid);
    if (hero != data->heroes.end()) hero->second.setHeroStatus(3);
    for (const auto& entry : availableSoldiers) {
        auto soldier = data->soldiers.find(entry.first);
        if (soldier == data->soldiers.end()) continue;
        HVRArmyInfo& army = soldier->second;
        // What was taken from the available count is what leaves: free 100 with 60 still available
        // moves 40 to marching. If more is available than free, nothing moves.
        const int64_t leaving = std::max<int64_t>(static_cast<int64_t>(army.free) - entry.second, 0);
        army.march = H::clampInt(army.march + leaving);
        army.free = H::clampInt(army.free - leaving);
    }
    reFreshDefInfo();
}

bool HVRTroopsController::isHaveDefHeroInBattle() const {
    for (const auto& entry : chosenSoldiers)
        if (entry.second > 0 && wallDefence.count(entry.first)) return true;
    return false;
}

void HVRTroopsController::reFreshDefInfo() {
    std::map<int, std::string>& places = HVRGeneralManager::getInstance()->generalPlaces;
    for (const auto& slot : generalSlots) {
        if (slot.second.empty()) continue;
        for (auto& place : places)
            if (place.second == slot.second) {
                // The place stays in the map with an empty uid; only its occupant is removed.
                place.second.clear();
                break;
            }
    }
}

// --- the wall ---

void HVRTroopsController::initWall(const Dictionary* wall) {
    // Read before the line-up, because fillDefence looks at autoWallType to decide whether uids
    // become defence generals.
    R::readIfValue(wall, "autoType", autoWallType);
    if (R::has(wall, "defense")) initDefenceData(R::getDict(wall, "defense"));
}

void HVRTroopsController::fillDefence(const Dictionary* defence, bool markGenerals, bool serverValues) {
    // Cleared before the null check, so a missing line-up empties both maps.
    wallDefence.clear();
    defenceGenerals.clear();
    if (!defence) return;
    for (const auto& entry : *defence) {
        if (entry.first.empty() || dynamic_cast<Dictionary*>(entry.second) || dynamic_cast<Array*>(entry.second))
            continue;
        const int value = R::toInt(entry.second);
        wallDefence[entry.first] = value;
        // For a uid with value 500, wallDefence always gets 500, while defenceGenerals gets 500
        // from an automatic reply but just the marker 1 from a push.
        if (serverValues) defenceGenerals[entry.first] = value;
        else if (markGenerals || autoWallType == 1) defenceGenerals[entry.first] = 1;
        if (markGenerals)
            if (HVRGeneralInfo* general = generalOf(entry.first)) general->defending = true;
    }
}

void HVRTroopsController::initDefenceData(const Dictionary* defence) { fillDefence(defence, false, false); }

void HVRTroopsController::pushDefenceData(const Dictionary* push) {
    if (!push) return;
    Ref* defence = push->objectForKey("defense");
    // A missing "defense" passes on as null and empties the line-up.
    if (defence && !dynamic_cast<Dictionary*>(defence)) return;
    fillDefence(static_cast<Dictionary*>(defence), true, false);
}

bool HVRTroopsController::isReservedParamName(const std::string& name) {
    return name == "cmdBaseTime" || name == "autoType";
}

bool HVRTroopsController::saveDefence(int autoType, bool showText) {
    // Kept for retSaveDefence, which decides by it whether to show a result text.
    showSaveText = showText;
    std::string lineUp;
    for (const auto& entry : defenceEdits) {
        HVRGeneralInfo* general = generalOf(entry.first);
        if (entry.second < 1) {
            if (general) general->defending = false;
            continue;
        }
        if (general) general->defending = true;
        // The number sent is a fixed 0, not the edit's value. Edits u1 = 1, u2 = 0, u3 = 1 become
        // "u1:0|u3:0" once the last separator is dropped.
        lineUp += entry.first + ":0|";
    }
    // An empty line-up has no separator to drop, and pop_back on an empty string is undefined. The
    // empty text is still sent.
    if (!lineUp.empty()) lineUp.pop_back();
    lastDefenceText = lineUp;
    (new TroopsCommand("wall.defence", lineUp, autoType))->sendAndRelease();
    autoWallType = autoType;
    return true;
}

bool HVRTroopsController::saveAutoDefence(int mode) {
    // The server is asked to choose only while no defence general is known; the line-up then
    // arrives through retSaveAutoDefence.
    if (defenceGenerals.empty() && mode == 1) {
        (new TroopsAutoCommand(1))->sendAndRelease();
        // Needed for the answer, as retSaveAutoDefence ignores replies unless this is 1.
        autoWallType = 1;
    } else if (autoSwitch == 0 || mode != 0) {
        if (mode == 1 && autoWallType == 0) reSetAutoDefHero();
    } else if (autoWallType == 1) {
        // While this is 0, another call with mode 0 ends in the branch above and sends nothing.
        autoSwitch = 0;
        (new TroopsAutoCommand(0))->sendAndRelease();
        autoWallType = 0;
    }
    return true;
}

void HVRTroopsController::retSaveDefence(Dictionary* reply) {
    if (!reply) return;
    if (R::has(reply, "errorCode")) {
        refuse("102271");
        return;
    }
    Ref* defence = reply->objectForKey("defense");
    if (defence && !dynamic_cast<Dictionary*>(defence)) return;
    // Cleared only after the error and type checks, so a refused save keeps the previous line-up.
    // A reply without "defense" leaves it empty.
    wallDefence.clear();
    if (defence) {
        for (const auto& entry : *static_cast<Dictionary*>(defence))
            if (!entry.first.empty()) wallDefence[entry.first] = R::toInt(entry.second);
    }
    // The text follows what the server returned, not what was sent.
    if (showSaveText) refuse(wallDefence.empty() ? "102101" : "102199");
}

void HVRTroopsController::retSaveAutoDefence(Dictionary* reply) {
    if (!reply) return;
    if (R::has(reply, "errorCode")) {
        refuse("102271");
        return;
    }
    // Drops a reply that arrives after the automatic choice was switched off.
    if (autoWallType != 1) return;
    Ref* defence = reply->objectForKey("defense");
    if (defence && !dynamic_cast<Dictionary*>(defence)) return;
    fillDefence(static_cast<Dictionary*>(defence), false, true);
    // Must follow fillDefence, since it reads the defenceGenerals just filled.
    reSetAutoDefHero();
}

void HVRTroopsController::reSetAutoDefHero() {
    // Only uids already among the edits are updated; a defence general missing there is not added.
    for (auto& entry : defenceEdits) entry.second = defenceGenerals.count(entry.first) ? 1 : 0;
    m_selectedGenerals = static_cast<int>(defenceGenerals.size());
    post(notice::kTroopsBattle);
}

// Changes just the edit and the selection count; unlike updateTmpDefenceData, it moves no
// soldiers.
void HVRTroopsController::updateTmpDefenceHeroData(const std::string& uid, int on) {
    int& edit = defenceEdits[uid];
    const int before = edit;
    edit = on;
    if (on == 1) {
        if (!selHero(1)) edit = before;
    } else if (on == 0) {
        selHero(-1);
    }
}

void HVRTroopsController::updateTmpDefenceData(const std::string& key, int count, const std::string& availableKey) {
    choose(defenceEdits, key, count, availableKey);
    post(notice::kTroopsSoldierUpdate);
}

void HVRTroopsController::makeCurDefenceSoldiersType() {
    // Starting from a fresh copy drops the types added by an earlier call.
    defenceTypes = defenceTypeSource;
    // emplace keeps the count of a type that the source already has; a new type enters with 0.
    for (const auto& entry : wallDefence)
        if (entry.second > 0) defenceTypes.emplace(armsOf(entry.first), 0);
}

// Generals with soldiers keep their relative order, the others may not: with soldiers only at b
// and d, a b c d becomes b d c a, or a c d b when reversed.
void HVRTroopsController::sortByIsHaveArmy(std::vector<std::string>& generalUids, bool reverse) const {
    auto hasSoldiers = [this](const std::string& uid) { return valueOf(freeSnapshot, armsOf(uid)) > 0; };
    for (size_t i = 0; i < generalUids.size(); ++i) {
        if (hasSoldiers(generalUids[i])) continue;
        size_t next = i + 1;
        while (next < generalUids.size() && !hasSoldiers(generalUids[next])) ++next;
        // Nobody further back has soldiers, so the rest is already in place.
        if (next == generalUids.size()) break;
        std::swap(generalUids[i], generalUids[next]);
    }
    if (reverse) std::reverse(generalUids.begin(), generalUids.end());
}
