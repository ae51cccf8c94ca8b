/*
 * Turns server dictionaries into troop records and keeps them current. The constructor reads a
 * whole record and setArmyInfo() patches one; both leave "finish" to setFinishiTime(), which also
 * rereads "train". initFromLoginList() runs login entries through the constructor into a map keyed
 * by id, raising the stat maxima on the way. The name and icon getters store nothing and look the
 * id up in the game database on each call.
 */
#include "model/HVRArmyInfo.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The last two decimal digits of a numeric id: "107203" gives 3.
int idModulo100(const std::string& id) { return String(id).intValue() % 100; }

// A stat not yet in the map is created as 0, so a negative value cannot lower it. With 40 stored,
// 25 changes nothing and 55 replaces it.
void raise(std::map<std::string, int>& maxima, const char* stat, int value) {
    int& current = maxima[stat];
    current = std::max(current, value);
}

}  // namespace

HVRArmyInfo::HVRArmyInfo(const Dictionary* d)
    : range(R::getInt(d, "range")),
      id(R::getString(d, "id")),
      healSilver(R::getInt(d, "heal_silver")),
      healRes(R::getInt(d, "heal_res")),
      healTime(R::getInt(d, "heal_time")),
      trainTime(R::getInt(d, "time")),
      free(R::getInt(d, "free")),
      upkeep(R::getFloat(d, "upkeep")),
      defence(R::getInt(d, "defen")),
      move(R::getInt(d, "move")),
      attack(R::getInt(d, "attack")),
      defenceValue(R::getInt(d, "defen")),
      distance(R::getInt(d, "distance")),
      pve(R::getInt(d, "pve")),
      wood(R::getInt(d, "wood")),
      food(R::getInt(d, "food")),
      silver(R::getInt(d, "silver")),
      iron(R::getInt(d, "iron")),
      stone(R::getInt(d, "stone")),
      level(R::getInt(d, "level")),
      load(R::getInt(d, "load")),
      power(R::has(d, "power") ? R::getFloat(d, "power") : 1.f),
      speed(R::getInt(d, "speed")),
      march(R::getInt(d, "march")),
      health(R::getInt(d, "health")) {
    R::readIfPresent(d, "train", train);
    // Derived from id, so it has to be recomputed wherever id changes, as setArmyInfo() does.
    idSuffix = idModulo100(id);
    finishTime = 0;
    isSoldier = true;
    // Runs after finishTime is set to 0, because an empty "finish" returns early and that 0 then
    // means no training.
    setFinishiTime(d);
}

HVRArmyInfo::~HVRArmyInfo() = default;

void HVRArmyInfo::setArmyInfo(const Dictionary* d) {
    R::readIfPresent(d, "range", range);
    if (R::has(d, "id")) {
        id = R::getString(d, "id");
        idSuffix = idModulo100(id);
    }
    R::readIfPresent(d, "heal_silver", healSilver);
    R::readIfPresent(d, "heal_res", healRes);
    R::readIfPresent(d, "heal_time", healTime);
    R::readIfPresent(d, "time", trainTime);
    R::readIfPresent(d, "free", free);
    R::readIfPresent(d, "upkeep", upkeep);
    R::readIfPresent(d, "defen", defence);
    R::readIfPresent(d, "move", move);
    R::readIfPresent(d, "attack", attack);
    R::readIfPresent(d, "defen", defenceValue);
    R::readIfPresent(d, "pve", pve);
    R::readIfPresent(d, "wood", wood);
    R::readIfPresent(d, "food", food);
    R::readIfPresent(d, "silver", silver);
    R::readIfPresent(d, "iron", iron);
    R::readIfPresent(d, "stone", stone);
    R::readIfPresent(d, "level", level);
    R::readIfPresent(d, "load", load);
    R::readIfPresent(d, "power", power);
    R::readIfPresent(d, "speed", speed);
    R::readIfPresent(d, "train", train);
    R::readIfPresent(d, "march", march);
    R::readIfPresent(d, "health", health);
    // A key that is present but empty means no training: the finish time is cleared first and
    // setFinishiTime() then returns early. Without the key, a running finish time stays.
    if (R::has(d, "finish")) {
        finishTime = 0;
        setFinishiTime(d);
    }
}

void HVRArmyInfo::setFinishiTime(const Dictionary* d) {
    if (R::getString(d, "finish").empty()) return;
    finishTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "finish"));
    train = R::getInt(d, "train");
}

void HVRArmyInfo::setEndTime(double seconds, bool quiet) {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (seconds == 0) {
        // Summed in 64 bits so that it cannot overflow before clampInt() sees it: 120 free and 30
        // in training give 150. A quiet end drops the units in training without adding them.
        if (!quiet) free = HVRRecordHelpers::clampInt(static_cast<int64_t>(free) + train);
        train = 0;
    }
    finishTime = HVRRecordHelpers::truncToInt(seconds);
}

std::string HVRArmyInfo::getName() const { return HVRCommonUtils::getNameById(id); }
std::string HVRArmyInfo::getNameShort() const { return HVRCommonUtils::getPropById(id, "nameshort"); }
std::string HVRArmyInfo::getDesc() const { return HVRRecordHelpers::text(HVRCommonUtils::getPropById(id, "description")); }
std::string HVRArmyInfo::getTypeIcon() const { return HVRCommonUtils::getPropById(id, "typeicon") + ".png"; }
std::string HVRArmyInfo::getFlag() const { return HVRCommonUtils::getPropById(id, "flag") + ".png"; }
std::string HVRArmyInfo::getBodyIcon(int variant) const { return HVRCommonUtils::getSoldierBodyIcon(id, variant); }
std::string HVRArmyInfo::getHeadIcon(int variant) const { return HVRCommonUtils::getSoldierHeadIcon(id, variant); }

std::string HVRArmyInfo::getAttrIcon(int n) const {
    std::vector<std::string> parts;
    HVRIniParser::splitString(HVRCommonUtils::getPropById(id, "featureicon"), ";", parts);
    // Counts from 0: for "a;b", 1 gives "b", while 2 and -1 give an empty text.
    return n >= 0 && static_cast<size_t>(n) < parts.size() ? parts[static_cast<size_t>(n)] : "";
}

void HVRArmyInfo::getAttrDesc(int n, std::vector<std::string>& list) const {
    std::vector<std::string> parts;
    HVRIniParser::splitString(HVRCommonUtils::getPropById(id, "featuredescription"), "|", parts);
    std::vector<std::string> pieces;
    if (n >= 0 && static_cast<size_t>(n) < parts.size()) HVRIniParser::splitString(parts[static_cast<size_t>(n)], ";", pieces);
    // Padding to two pieces keeps both reads below in range and makes each call append exactly two
    // texts. Pieces after the second are ignored.
    pieces.resize(std::max<size_t>(pieces.size(), 2));
    list.push_back(pieces[0]);
    list.push_back(pieces[1]);
}

void HVRArmyInfo::initFromLoginList(const Array* list, Kind kind, std::map<std::string, HVRArmyInfo>& troops,
                                    std::map<std::string, int>* statMaxima) {
    // Done before the null check, so a null list still resets these three. "load", "range" and
    // "speed" are not reset here and keep the highest value in the given map.
    if (statMaxima) {
        for (const char* stat : {"attack", "defence", "health"}) (*statMaxima)[stat] = 0;
    }
    if (!list) return;
    for (Ref* item : *list) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        std::string typeId = R::getString(entry, "id");
        auto known = troops.find(typeId);
        // Saved before the assignment below, which replaces the whole record, unlock level
        // included. An id listed twice ends with its later entry, and types absent from the list
        // stay in the map.
        int keptUnlockLevel = known != troops.end() ? known->second.unlockLevel : 0;
        HVRArmyInfo& record = troops[typeId];
        record = HVRArmyInfo(entry);
        record.unlockLevel = keptUnlockLevel;
        // The constructor marks each record as a soldier, so the kind is set after the assignment.
        record.isSoldier = kind == Kind::Soldier;
        record.isMissile = kind == Kind::Missile;
        if (!statMaxima) continue;
        raise(*statMaxima, "attack", record.attack);
        raise(*statMaxima, "defence", record.defenceValue);
        raise(*statMaxima, "health", record.health);
        if (kind == Kind::Soldier) {
            raise(*statMaxima, "load", record.load);
            raise(*statMaxima, "range", record.range);
            raise(*statMaxima, "speed", record.speed);
        }
    }
}
