#include "controller/HVRActivityController.h"

#include "model/HVRGlobalData.h"

#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"

namespace {

engine::Array* dictionariesOf(engine::Array* list) {
    engine::Array* kept = engine::Array::create();
    for (engine::Ref* entry : *list)
        if (dynamic_cast<engine::Dictionary*>(entry)) kept->addObject(entry);
    return kept;
}

}  // namespace

HVRActivityController::HVRActivityController()
    : m_siegeGoalRewards(engine::Array::create()),
      m_siegeAllianceRankRewards(engine::Array::create()),
      m_siegeMemberRankRewards(engine::Array::create()) {}

void HVRActivityController::setSiegeRewards(const engine::Dictionary* msReward) {
    m_siegeGoalRewards = dictionariesOf(HVRDictReader::getArray(msReward, "gole"));
    m_siegeAllianceRankRewards = dictionariesOf(HVRDictReader::getArray(msReward, "allianceKill"));
    m_siegeMemberRankRewards = dictionariesOf(HVRDictReader::getArray(msReward, "memberKill"));
}

void HVRActivityController::paraseEventObj(const engine::Array* list) {
    engine::Array* entries = engine::Array::create();
    if (list) {
        for (engine::Ref* object : *list) {
            auto* dict = dynamic_cast<engine::Dictionary*>(object);
            if (!dict) continue;
            HVRActivityEventObj* entry = HVRActivityEventObj::create();
            entry->parse(dict);
            entries->addObject(entry);
        }
    }
    m_activityList = entries;
}

void HVRActivityController::enterGameOpenView() {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->openViewOnEnter = false;
    data->openViewOnEnterByInvite = false;
}
