#include "controller/HVRBuildingController.h"

#include <cstdint>

#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"

namespace {
}

void HVRBuildingController::retDataFromServer(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"building"});
}

void HVRBuildingController::parseVisitInfo(engine::Dictionary* loginData) {
    m_visitData = HVRDictReader::sectionsOf(loginData, {"building", "openedPos"});
}

int HVRBuildingController::getMainCityLv(bool ownCity) const {
    const std::map<int, int>& levels = ownCity ? m_ownLevels : m_visitedLevels;
    auto it = levels.find(kMainBuildingKey);
    return it == levels.end() ? 1 : it->second;
}

void HVRBuildingController::setBuildingLevel(bool ownCity, int key, int level) {
    (ownCity ? m_ownLevels : m_visitedLevels)[key] = level;
}

bool HVRBuildingController::isExistBuildByTypeLv(int type, int level) const {
    for (const auto& entry : HVRGlobalData::shared()->buildings) {
        const HVRFunBuildInfo& info = entry.second;
        if (info.type == type && info.level >= level &&
            (info.state == FUN_BUILD_IDLE || info.state == FUN_BUILD_UPGRADING))
            return true;
    }
    return false;
}

int HVRBuildingController::getMaxLvBuildByType(int type, int levelLimit) const {
    int bestKey = 0;
    int bestLevel = -1;
    for (const auto& entry : HVRGlobalData::shared()->buildings) {
        const HVRFunBuildInfo& info = entry.second;
        if (info.type != type || info.level >= levelLimit || info.level <= bestLevel) continue;
        bestLevel = info.level;
        bestKey = entry.first;
    }
    return bestKey;
}

void HVRBuildingController::initSetUpBuildingInfo(const engine::Dictionary* dict) {
    int key = getBuildKey(HVRDictReader::getInt(dict, "itemId"), HVRDictReader::getInt(dict, "pos"));
    HVRFunBuildInfo& next = HVRGlobalData::shared()->buildingsUnderWay[key];
    next.SetInfoFromServer(dict);
    next.updateTime = 0;
}

bool HVRBuildingController::getBuildKey(const engine::Dictionary* itemObj, int& key) {
    const int64_t wide = static_cast<int64_t>(HVRDictReader::getInt(itemObj, "itemId")) * 1000 +
                         HVRDictReader::getInt(itemObj, "pos");
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    key = static_cast<int>(wide);
    return true;
}

void HVRBuildingController::pushBuildQueue(engine::Dictionary* itemObj) {
    int key = 0;
    if (itemObj && getBuildKey(itemObj, key)) m_buildQueueStates[key] = itemObj;
}

engine::Dictionary* HVRBuildingController::getBuildQueueState(int key) const {
    auto it = m_buildQueueStates.find(key);
    return it == m_buildQueueStates.end() ? nullptr : it->second.get();
}
