#include "model/HVRArmyInfo.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

void readInt(const Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = R::getInt(d, key);
}

int idModulo100(const std::string& id) { return String(id).intValue() % 100; }

int truncToInt(double value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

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
    readInt(d, "train", train);
    idSuffix = idModulo100(id);
    finishTime = 0;
    isSoldier = true;
    setFinishiTime(d);
}

HVRArmyInfo::~HVRArmyInfo() = default;

void HVRArmyInfo::setArmyInfo(const Dictionary* d) {
    readInt(d, "range", range);
    if (R::has(d, "id")) {
        id = R::getString(d, "id");
        idSuffix = idModulo100(id);
    }
    readInt(d, "heal_silver", healSilver);
    readInt(d, "heal_res", healRes);
    readInt(d, "heal_time", healTime);
    readInt(d, "time", trainTime);
    readInt(d, "free", free);
    if (R::has(d, "upkeep")) upkeep = R::getFloat(d, "upkeep");
    readInt(d, "defen", defence);
    readInt(d, "move", move);
    readInt(d, "attack", attack);
    readInt(d, "defen", defenceValue);
    readInt(d, "pve", pve);
    readInt(d, "wood", wood);
    readInt(d, "food", food);
    readInt(d, "silver", silver);
    readInt(d, "iron", iron);
    readInt(d, "stone", stone);
    readInt(d, "level", level);
    readInt(d, "load", load);
    if (R::has(d, "power")) power = R::getFloat(d, "power");
    readInt(d, "speed", speed);
    readInt(d, "train", train);
    readInt(d, "march", march);
    readInt(d, "health", health);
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
        if (!quiet) free = HVRRecordHelpers::clampInt(static_cast<int64_t>(free) + train);
        train = 0;
    }
    finishTime = truncToInt(seconds);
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
    return n >= 0 && static_cast<size_t>(n) < parts.size() ? parts[static_cast<size_t>(n)] : "";
}

void HVRArmyInfo::getAttrDesc(int n, std::vector<std::string>& list) const {
    std::vector<std::string> parts;
    HVRIniParser::splitString(HVRCommonUtils::getPropById(id, "featuredescription"), "|", parts);
    std::vector<std::string> pieces;
    if (n >= 0 && static_cast<size_t>(n) < parts.size()) HVRIniParser::splitString(parts[static_cast<size_t>(n)], ";", pieces);
    pieces.resize(std::max<size_t>(pieces.size(), 2));
    list.push_back(pieces[0]);
    list.push_back(pieces[1]);
}

void HVRArmyInfo::initFromLoginList(const Array* list, Kind kind, std::map<std::string, HVRArmyInfo>& troops,
                                    std::map<std::string, int>* statMaxima) {
    if (statMaxima) {
        for (const char* stat : {"attack", "defence", "health"}) (*statMaxima)[stat] = 0;
    }
    if (!list) return;
    for (Ref* item : *list) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        std::string typeId = R::getString(entry, "id");
        auto known = troops.find(typeId);
        int keptUnlockLevel = known != troops.end() ? known->second.unlockLevel : 0;
        HVRArmyInfo& record = troops[typeId];
        record = HVRArmyInfo(entry);
        record.unlockLevel = keptUnlockLevel;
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
