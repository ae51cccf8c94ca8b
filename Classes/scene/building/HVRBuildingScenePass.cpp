#include "scene/building/HVRBuildingScene.h"

#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"

using namespace engine;

namespace {

constexpr int kMainType = 400000;

}  // namespace

void HVRBuildingScene::onEnterFrame(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (m_sceneId != 1 || !data->initDone || !m_buildingsReady) return;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int now = data->getWorldTime();
    auto& city = data->buildings;
    int toRemove = 0;
    for (auto it = city.begin(); it != city.end() && !toRemove; ++it) {
        const int key = it->first;
        HVRFunBuildInfo& record = it->second;
        HVRBuilding* node = getBuildingNode(key);
        if (node && node->getBuildKey() != key) continue;
        if (record.key != key) continue;
        bool finishedNow = false;
        if (key > 0 && (record.state == FUN_BUILD_CONSTRUCTING || record.state == FUN_BUILD_UPGRADING ||
                        record.state == FUN_BUILD_CONSTRUCT_ORDERED || record.state == FUN_BUILD_DEMOLISHING)) {
            if (record.updateTime <= now) {
                switch (record.state) {
                    case FUN_BUILD_CONSTRUCT_ORDERED:
                        onCreateBuild(key);
                        record.state = FUN_BUILD_CONSTRUCT_DONE;
                        break;
                    case FUN_BUILD_CONSTRUCTING: record.state = FUN_BUILD_CONSTRUCT_DONE; break;
                    case FUN_BUILD_DEMOLISHING: record.state = FUN_BUILD_DEMOLISH_DONE; break;
                    default: record.state = FUN_BUILD_UPGRADE_DONE; break;
                }
                finishedNow = true;
            } else if (node) {
                const double left = record.updateTime - now;
                node->setTime(left >= 2147483647.0 ? 2147483647 : static_cast<int>(left), false);
            }
        }
        if (record.state == FUN_BUILD_CONSTRUCT_ORDERED) {
            record.state = FUN_BUILD_CONSTRUCTING;
            onCreateBuild(key);
        }
        bool completed = false;
        if (record.state == FUN_BUILD_CONSTRUCT_DONE || record.state == FUN_BUILD_UPGRADE_DONE) {
            const bool construction = record.state == FUN_BUILD_CONSTRUCT_DONE;
            // A job whose next level is unknown is not confirmed: the controller asks for the
            // resync, and nothing is rebuilt or sent for it until the server's data comes.
            completed = data->buildingsUnderWay.count(key) > 0;
            controller->completeUpOrCreate(key, construction);
            if (completed) {
                if (construction) onOpenBuildEnd(key);
                onUpgradeNewBuild(key);
                onResetBuild(key);
                if (!construction && record.itemId == kMainType && record.level == 3) changeBuildingColors(0);
                if (finishedNow) {
                    controller->startFinish(key);
                } else {
                    queues->startFinishQueue(queues->getQueueQidByKey(std::to_string(key)), false);
                    controller->clearUpBuildingInfo(key);
                }
            }
        }
        switch (record.state) {
            case FUN_BUILD_CONSTRUCT_SYNCED:
            case FUN_BUILD_CONSTRUCT_CANCELLED:
                toRemove = key;
                break;
            case FUN_BUILD_DEMOLISH_DONE:
                if (controller->completeDestroy(key)) {
                    controller->startFinish(key);
                    toRemove = key;
                } else {
                    controller->clearUpBuildingInfo(key);
                }
                break;
            case FUN_BUILD_UPGRADE_SYNCED:
            case FUN_BUILD_IDLE_SYNCED:
            case FUN_BUILD_UPGRADE_CANCELLED: {
                const bool force = record.state != FUN_BUILD_UPGRADE_SYNCED;
                record.state = FUN_BUILD_IDLE;
                if (HVRBuilding* current = getBuildingNode(key)) current->setTime(0, force);
                break;
            }
            default:
                break;
        }
    }
    if (toRemove) removeBuilding(toRemove);
    ++m_passCount;
    ++m_secondCounter;
}
