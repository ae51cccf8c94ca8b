/*
 * Keeps the state of one helicopter trip: when it started, what it brings and the stock counts.
 * setStartTime puts it in flight, and isHelicopterBack then compares the game clock with the start
 * plus m_cdTime. Rewards and stocks are spread over parallel lists, so one index means the same
 * entry in each.
 */
#include "controller/HVRHelicopterController.h"

#include <cstdint>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using R = HVRDictReader;

HVRHelicopterController::~HVRHelicopterController() { m_flying = false; }

void HVRHelicopterController::setStartTime(int seconds) {
    m_startTime = seconds;
    m_flying = true;
}

void HVRHelicopterController::setItems(Array* rewards) {
    m_hasItems = true;
    m_itemIds.clear();
    m_itemNums.clear();
    m_itemTypes.clear();
    if (!rewards) return;
    for (Ref* element : *rewards) {
        auto* reward = dynamic_cast<Dictionary*>(element);
        if (!reward) continue;
        m_itemIds.push_back(R::getInt(reward, "item"));
        m_itemNums.push_back(R::getInt(reward, "num"));
        m_itemTypes.push_back(R::getString(reward, "type"));
    }
}

void HVRHelicopterController::setItemCounts(Array* goods) {
    m_stockCounts.clear();
    m_stockUuids.clear();
    if (!goods) return;
    for (Ref* element : *goods) {
        auto* item = dynamic_cast<Dictionary*>(element);
        if (!item) continue;
        m_stockCounts.push_back(R::getInt(item, "count"));
        m_stockUuids.push_back(R::getString(item, "uuid"));
    }
}

bool HVRHelicopterController::isHelicopterBack() const {
    if (!m_flying) return false;
    // Added in 64 bits, since a late start time plus the wait could overflow an int.
    return static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) >=
           static_cast<int64_t>(m_startTime) + m_cdTime;
}
