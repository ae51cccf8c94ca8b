/*
 * Keeps the list of incoming marches in step with the login data and the pushes, and posts
 * notifications when it changes. A push is held twice, as the raw dictionary in enemies and as a
 * parsed record in m_list, and arrival removes both. A timer started with the singleton runs
 * onEnterFrame each second, which either drops one arrived march or announces a changed kind,
 * remembered in m_announced. The comparison functions at the end use none of this state.
 */
#include "controller/HVREnemyInfoController.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRToolController.h"
#include "model/HVREnemyInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

void HVREnemyInfoController::initSingleton() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { onEnterFrame(dt); }, this, 1.0f,
                                                              false, "HVREnemyInfoController::onEnterFrame");
}

void HVREnemyInfoController::destroySingleton(HVREnemyInfoController* controller) {
    // The timer's lambda holds a bare this, so it has to go before the reference is given up;
    // otherwise a later tick could run on a deleted controller.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(controller);
    controller->release();
}

void HVREnemyInfoController::initEnemyData(engine::Dictionary* world) {
    m_world = world;
    engine::Array* list = HVRDictReader::findArray(world, "enemy");
    // Without an array the list stays as it was, although m_world already holds the new
    // dictionary.
    if (!list) return;
    m_list.clear();
    for (engine::Ref* element : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(element);
        if (!entry || HVRDictReader::getString(entry, "uuid").empty()) continue;
        m_list.emplace_back(HVREnemyInfo::create(entry));
    }
}

HVREnemyInfo* HVREnemyInfoController::getEnemyInfo(const std::string& uuid) const {
    if (uuid.empty()) return nullptr;
    for (const auto& entry : m_list)
        if (entry && entry->uuid == uuid) return entry.get();
    return nullptr;
}

void HVREnemyInfoController::clearEnemies() {
    enemies.clear();
    m_list.clear();
}

bool HVREnemyInfoController::removeEnemyInfo(const std::string& uuid) {
    if (!getEnemyInfo(uuid)) return false;
    dropFromList(uuid);
    return true;
}

void HVREnemyInfoController::dropFromList(const std::string& uuid) {
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        if (*it && (*it)->uuid == uuid) {
            m_list.erase(it);
            return;
        }
    }
}

void HVREnemyInfoController::pushEnemyData(engine::Dictionary* data) {
    if (!HVRDictReader::hasValue(data, "uuid")) return;
    const std::string uuid = HVRDictReader::getString(data, "uuid");
    if (uuid.empty()) return;
    HVRSafeObject<HVREnemyInfo> record(HVREnemyInfo::create(data));
    const std::string& alliance = HVRGlobalData::shared()->playerInfo.getAllianceId();
    const int defence = record->defType;
    // Tested before anything is stored, so a skipped march changes neither enemies nor m_list and
    // posts nothing. For the own alliance, defType 22 is skipped and 25 is kept.
    if (!alliance.empty() && record->allianceId == alliance && (defence == 12 || (defence >= 21 && defence <= 24)))
        return;
    enemies[uuid] = data;
    HVREnemyInfo* known = getEnemyInfo(uuid);
    if (known && HVRDictReader::has(data, "et")) {
        known->arrivalSeconds = HVRRecordHelpers::secondsFromMs(HVRDictReader::getInt64(data, "et"));
        // Only a positive time goes through changeTime. Zero or less is stored as it is, and
        // onEnterFrame takes it as arrived at any world time from 0 up.
        known->arrivalTime = known->arrivalSeconds > 0
                                 ? HVRRecordHelpers::clampInt(HVRGlobalData::shared()->changeTime(known->arrivalSeconds))
                                 : known->arrivalSeconds;
    } else {
        if (known) dropFromList(uuid);
        m_list.push_back(record);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEnemyInfoListChange);
}

void HVREnemyInfoController::onEnterFrame(float) {
    const int now = HVRGlobalData::shared()->getWorldTime();
    const std::string& alliance = HVRGlobalData::shared()->playerInfo.getAllianceId();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    int kind = -1;
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        const HVREnemyInfo& entry = **it;
        // One arrival ends the tick, since erase invalidates the iterator; a second arrived entry
        // waits for a later tick.
        if (entry.arrivalTime <= now) {
            enemies.erase(entry.uuid);
            m_list.erase(it);
            center->postNotification(notice::kEnemyInfoListChange);
            return;
        }
        // The result is the type of the last entry passed before the walk stops, and 0, 4 and 8
        // stop it: types 2, 4, 1 give 4, while 2, 3, 1 give 1. The arrival test stands above, so
        // the entry right after a stopping kind is still checked for arrival.
        if (kind == 0 || kind == 4 || kind == 8) break;
        if ((entry.defType == 14 || entry.defType == 18) && !alliance.empty() && entry.allianceId == alliance) break;
        kind = entry.type;
    }
    // An empty list leaves kind at -1, so the end of the last threat is announced too, and only
    // once.
    if (kind == m_announced) return;
    m_announced = kind;
    currentType = kind;
    center->postNotification(notice::kEnemyInfoChange);
}

bool HVREnemyInfoController::checkEnemyData() {
    const int now = HVRGlobalData::shared()->getWorldTime();
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        if (*it && (*it)->arrivalTime <= now) {
            enemies.erase((*it)->uuid);
            m_list.erase(it);
            return true;
        }
    }
    return false;
}

namespace {

int partColour(int itemId) {
    const auto& tools = HVRToolController::getInstance()->toolMap;
    auto it = tools.find(itemId);
    return it != tools.end() && it->second ? it->second->color : 0;
}

}  // namespace

// Equal ids give false, as a strict order for std::sort must. Colour 4 with id 10 goes before
// colour 2 with id 99.
bool HVR_compareMateOrParts(int a, int b) {
    const int colourA = partColour(a), colourB = partColour(b);
    if (colourA != colourB) return colourA > colourB;
    return a > b;
}

bool HVR_compareMateOrPartsList(int a, int b) { return a < b; }
