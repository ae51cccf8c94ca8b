#include "scene/building/HVRBuildingState.h"

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

HVRBuildingState* HVRBuildingState::create(int buildingKey) {
    auto* state = new HVRBuildingState();
    bool ok = state->init() && state->initState(buildingKey);
    return engine::autoreleasedOrNull(state, ok);
}

bool HVRBuildingState::initState(int buildingKey) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto it = data->buildings.find(buildingKey);
    if (it == data->buildings.end()) return false;
    const HVRFunBuildInfo& record = it->second;
    const int type = buildingKey / 1000;
    HVRQueueController* queues = HVRQueueController::getInstance();
    const double now = data->getWorldTime();
    m_buildKey = buildingKey;
    if (record.state != FUN_BUILD_IDLE) {
        m_queueType = 0;
        m_qid = queues->getMinTimeQidByType(0, std::to_string(buildingKey));
        m_totalTime = record.state == FUN_BUILD_DEMOLISHING ? record.destroyTime : record.time;
        m_leftTime = HVRRecordHelpers::truncToInt(record.updateTime - now);
        return true;
    }
    if (type >= 412000 && type <= 415000) {
        setShown(kGet, true);
        return true;
    }
    m_queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    if (m_queueType != -1) m_qid = queues->getMinTimeQidByType(m_queueType, "");
    if (HVRQueueInfo* queue = m_qid != HVRQueueController::kNoQueue ? queues->getQueue(m_qid) : nullptr) {
        m_totalTime = HVRRecordHelpers::truncToInt(queue->updateTime - queue->startTime);
        m_leftTime = HVRRecordHelpers::truncToInt(queue->updateTime - now);
        return true;
    }
    return type == 402000 || type == 428000 || type == 461000 || type == 463000;
}

void HVRBuildingState::onShowRecState() {
    m_leftTime = 0;
    if (m_queueType != 0) setShown(kRec, true);
}

void HVRBuildingState::onHideBtn(int kind) {
    if (kind == 4) setShown(kHelp, false);
    if (kind >= 5 && kind <= 7) setShown(static_cast<Target>(kind), false);
}

bool HVRBuildingState::isCanClick() const {
    if (HVRSceneController::getInstance()->getCurrentSceneId() == 10) return false;
    return isShown(kFree) || isShown(kRec) || isShown(kHelp) || isShown(kGet);
}

void HVRBuildingState::ClickState() {
    for (Target target : {kFree, kRec, kHelp, kGet, kSacrifice, kStore})
        if (isShown(target)) return press(target);
}

void HVRBuildingState::autoClickRecBtn() {
    if (isShown(kRec)) press(kRec);
}

namespace {

// The target a tutorial key names; 0 for none.
int targetOfKey(const std::string& name) {
    if (name == "cd") return HVRBuildingState::kFree;
    if (name == "troop") return HVRBuildingState::kRec;
    if (name == "collect") return HVRBuildingState::kGet;
    return 0;
}

}  // namespace

engine::Node* HVRBuildingState::getGuideNode(const std::string&) const { return nullptr; }

bool HVRBuildingState::autoClickKey(const std::string& name) {
    const int target = targetOfKey(name);
    if (!target || !isShown(static_cast<Target>(target))) return false;
    press(static_cast<Target>(target));
    return true;
}
