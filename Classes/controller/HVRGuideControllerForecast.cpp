// The forecast guide: a chain of goals from the game database's group "foreguide"; the current
// entry's id is stored under "ForecastGuide", "-1" once the chain is over.
#include "controller/HVRGuideController.h"

#include <set>

#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRToolController.h"
#include "model/ForeGuideInfo.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

namespace {

constexpr const char* kStoreKey = "ForecastGuide";
constexpr const char* kFirstId = "11000000";
constexpr const char* kChainOver = "-1";
constexpr int kAnyLevel = 999;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// A decimal id of digits only that fits an int; nothing for anything else ("", "-1", "12a").
bool parseId(const std::string& text, int& id) {
    // Nine digits reach 999999999 at most, which fits an int, so std::stoi below cannot throw.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    id = std::stoi(text);
    return true;
}

// The highest building of the type in "type;level" reaches the level; `orUpgrading` also counts
// one whose upgrade runs.
bool buildingReached(const std::string& para, bool orUpgrading) {
    int type = 0, level = 0;
    if (!HVRRecordHelpers::splitPair(para, ";", type, level)) return false;
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    const int key = buildings->getMaxLvBuildByType(type, kAnyLevel);
    // Having no building of the type counts as not reached, whatever level is asked.
    if (key == 0 || !buildings->hasBuilding(key)) return false;
    const HVRFunBuildInfo& building = buildings->getFunbuildById(key);
    // With orUpgrading a running upgrade is enough by itself. For a wanted level of 5, a level 4
    // building passes while it upgrades; without the flag it fails until level 5.
    return building.level >= level || (orUpgrading && building.updateTime != 0);
}

}  // namespace

void HVRGuideController::initForeGuide() {
    // A repeated call rebuilds the table, so pointers handed out by getForeGuideInfoById must not
    // be kept across it.
    m_foreGuides.clear();
    HVRLocalController* local = HVRSingleton<HVRLocalController>::existing();
    if (HVRXMLParser* database = local ? local->DBXMLManager() : nullptr) {
        for (const auto& entry : *database->getGroupByKey("foreguide")) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
            if (!item) continue;
            auto info = std::make_shared<ForeGuideInfo>(item);
            int id = 0;
            if (!parseId(info->getItemId(), id)) continue;
            // The table owns the entries. If two ids parse to the same number, emplace keeps the
            // first.
            m_foreGuides.emplace(id, std::move(info));
        }
    }
    // Only an empty store gets the first id, so saved progress and a finished chain both survive a
    // new start.
    if (getCurrentForeGuideId().empty()) store()->setStringForKey(kStoreKey, kFirstId);
}

std::string HVRGuideController::getCurrentForeGuideId() const { return store()->getStringForKey(kStoreKey, ""); }

ForeGuideInfo* HVRGuideController::getForeGuideInfoById(const std::string& id) const {
    int key = 0;
    // "-1" and the empty id fail to parse, so a finished chain has no entry here.
    if (!parseId(id, key)) return nullptr;
    auto it = m_foreGuides.find(key);
    return it == m_foreGuides.end() ? nullptr : it->second.get();
}

void HVRGuideController::updateCurrentForeGuideId() {
    const std::string current = getCurrentForeGuideId();
    if (current == kChainOver) return;
    const ForeGuideInfo* info = getForeGuideInfoById(current);
    // An unknown id leaves the store as it is, since there is no entry to name the next one.
    if (!info) return;
    store()->setStringForKey(kStoreKey, info->getNext());
}

void HVRGuideController::forceRefreshForeGuide(const std::string& id) {
    if (!HVRGlobalData::shared()->foreguideSwitch) return;
    const std::string stored = getCurrentForeGuideId();
    const std::string wanted = id.empty() ? stored : id;
    // A finished chain stays finished: passing an id does not restart it.
    if (wanted == kChainOver || stored == kChainOver) return;
    store()->setStringForKey(kStoreKey, wanted);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateForeGuide();
}

// The requirement reads para1 and wants the building's level actually reached. The goal check in
// isCurrentGuideFinish reads para2 and also accepts a running upgrade.
bool HVRGuideController::isMeetRequire(const ForeGuideInfo& info) const {
    switch (info.getType()) {
        case ForeGuideType_Building:
            return buildingReached(info.getPara1(), false);
        case ForeGuideType_PlayerLv:
            return HVRGlobalData::shared()->playerInfo.level >= HVRRecordHelpers::parseInt(info.getPara1());
        default:
            return false;
    }
}

bool HVRGuideController::isCurrentGuideFinish(const ForeGuideInfo& info) const {
    HVRGlobalData* data = HVRGlobalData::shared();
    switch (info.getGoal()) {
        case ForeGuideGoal_Building:
            return buildingReached(info.getPara2(), true);
        case ForeGuideGoal_Alliance:
            // A player outside any alliance passes as well once isfirstJoin is 0.
            return data->playerInfo.isInAlliance() || data->playerInfo.isfirstJoin == 0;
        case ForeGuideGoal_UseItem: {
            const int itemId = HVRRecordHelpers::parseInt(info.getPara2());
            HVRToolController* tools = HVRToolController::getInstance();
            const int count = tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getCNT() : 0;
            // Holding none of the item counts as having used it, but only from player level 3 on;
            // below that an empty stock leaves the goal open.
            return count == 0 && data->playerInfo.level > 2;
        }
        case ForeGuideGoal_SkillPoint: {
            // Guards the begin() below, which must not be dereferenced on an empty map. Only the
            // first general is looked at.
            if (data->generals.empty()) return false;
            const HVRGeneralInfo& general = data->generals.begin()->second;
            return !general.uuid.empty() && HVRGeneralManager::getInstance()->getTotalUsedSkillPoint(general) >= 1;
        }
        case ForeGuideGoal_Always:
            return true;
        case ForeGuideGoal_GoldMine: {
            const HVRGoldMineController* mine = HVRGoldMineController::getInstance();
            // The goal is open only while the mine is switched on, idle and without a reward to
            // collect. With the mine switched off it counts as done, so the chain can move on.
            return !(mine->goldMineSwitch && mine->isIdle() && !mine->canGetReward());
        }
        default:
            return false;
    }
}

// Each step is written to the store, so the returned id is also the stored one: with the first two
// goals done and the third open, the third is stored and returned.
std::string HVRGuideController::skipFinishedForeGuides() {
    std::set<std::string> visited;
    std::string current = getCurrentForeGuideId();
    // The visited set ends the loop when entries lead back to an earlier id or the stored id does
    // not change.
    while (current != kChainOver && visited.insert(current).second) {
        const ForeGuideInfo* info = getForeGuideInfoById(current);
        if (!info || !isCurrentGuideFinish(*info)) break;
        updateCurrentForeGuideId();
        current = getCurrentForeGuideId();
    }
    return current;
}
