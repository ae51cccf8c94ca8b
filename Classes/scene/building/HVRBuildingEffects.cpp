#include "scene/building/HVRBuilding.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

constexpr int kMainType = 400000;

}  // namespace

void HVRBuilding::onPlayUpEnd(bool instant) {
    HVRFunBuildInfo* record = getInfo();
    if (!record || !m_particleNode) return;
    unschedule("HVRBuilding::onResetDirc");
    m_particleNode->stopAllActions();
    m_particleNode->removeAllChildren();
    const int type = record->itemId;
    const bool main = type == kMainType;
    const std::string prefix = type >= 410000 && type <= 415000 ? "CollectionOut03_"
                               : main                          ? "CollectionOut02_"
                                                               : "CollectionOut01_";
    auto show = [this](const std::string& name, const Vec2& at) {
        m_particlesShown.push_back(name);
        HVRParticleController::addParticleTo(m_particleNode.get(), name, at);
    };
    float dy = 0;
    if (main) {
        for (const Vec2& at : {Vec2(-140, 130), Vec2(0, 300), Vec2(100, 150)})
            for (int n = 1; n <= 4; ++n) show("Fireworks_" + std::to_string(n), at);
        dy = -100;
    }
    for (int n = 1; n <= 4; ++n) show(prefix + std::to_string(n), Vec2(0, dy));

    if (instant) {
        scheduleOnce([this](float dt) { playCompleteSound(dt); }, 0.6f, "HVRBuilding::playCompleteSound");
    } else {
        // The build queue that ended with this job; it stays as the queue controller keeps it.
        const std::string key = std::to_string(m_buildKey);
        const double now = HVRGlobalData::shared()->getWorldTime();
        bool ended = false;
        for (const auto& [qid, queue] : HVRGlobalData::shared()->queues)
            if (queue.type == 0 && queue.key == key && queue.updateTime <= now) ended = true;
        const float delay = ended ? 0.6f : 2.6f;
        scheduleOnce([this](float dt) { onStopUpEffect(dt); }, delay, "HVRBuilding::onStopUpEffect");
        scheduleOnce([this](float dt) { playCompleteSound(dt); }, delay, "HVRBuilding::playCompleteSound");
        if (!ended) {
            const std::string level = " " + HVRRecordHelpers::text("10000030", {std::to_string(record->level)});
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("137480", {HVRRecordHelpers::text(record->name), level}),
                                    1, 2.0f);
            HVRSoundController::sharedSound()->playEffects("ui_buildfinish");
        }
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create("MC_" + std::to_string(type) + "_2"));
}

void HVRBuilding::onStopUpEffect(float) {
    if (!HVRGlobalData::shared()->initDone || !m_particleNode) return;
    m_particleNode->removeAllChildren();
}

void HVRBuilding::playCompleteSound(float) { HVRSoundController::sharedSound()->playEffects("city_complete"); }

void HVRBuilding::checkIncreasedStatus() {}
