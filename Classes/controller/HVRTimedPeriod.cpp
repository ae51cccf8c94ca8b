/*
 * Turns server times into delays against the world clock, renews device notices, and keeps a timed
 * building's glow and timer node in step with its state. A BuildingSlot holds both nodes as plain
 * engine nodes and reaches their timer and building interfaces by dynamic_cast, so a node of
 * another kind reads as null and is skipped.
 */
#include "controller/HVRTimedPeriod.h"

#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "controller/HVRParticleController.h"
#include "controller/SelfParticle.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace HVRTimedPeriod {

namespace {

constexpr int kPushKind = 9;  ///< the player's push switch of these notices
const char* const kParticles[] = {"diffusion_1", "diffusion_2"};

}  // namespace

double nowMilliseconds() { return HVRWorldController::getInstance()->getTime(); }

int64_t secondsUntil(double milliseconds) {
    // Truncation goes toward zero: 1999 ms ahead gives 1, and anything less than a second ahead or
    // past gives 0.
    const double seconds = std::trunc((milliseconds - nowMilliseconds()) / 1000.0);
    if (!std::isfinite(seconds)) return 0;
    // Converting a double outside the int64_t range is undefined, so far times are bounded before
    // the cast.
    if (seconds > 9.0e15) return static_cast<int64_t>(9.0e15);
    if (seconds < -9.0e15) return static_cast<int64_t>(-9.0e15);
    return static_cast<int64_t>(seconds);
}

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

void rescheduleNotice(int id, int64_t delaySeconds, const std::string& text, const std::string& sound,
                      const std::string& kind) {
    // Cancelled before the checks, so an earlier notice does not survive a past time or a push
    // switch turned off.
    HVRDevice::cancelNotice(id);
    if (delaySeconds <= 0 || text.empty() || !HVRCommonUtils::isPushNotify(kPushKind)) return;
    HVRDevice::pushNotice(id, HVRRecordHelpers::clampInt(delaySeconds), text, sound, kind);
}

HVRTimedBuildingNode* asBuilding(Node* node) { return dynamic_cast<HVRTimedBuildingNode*>(node); }

void showPeriodParticles(HVRTimedBuildingNode* building, bool running, float scale) {
    Node* holder = building ? building->getPeriodGlowHolder() : nullptr;
    if (!holder) return;
    if (!running) {
        if (holder->getChildrenCount() > 0) holder->removeAllChildrenWithCleanup(true);
        return;
    }
    // Two children count as both particles standing, so repeated calls do not restart them. If one
    // could not be created, the next call clears the holder and tries both again.
    if (holder->getChildrenCount() == 2) return;
    holder->removeAllChildrenWithCleanup(true);
    for (const char* name : kParticles) {
        SelfParticle* particle = HVRParticleController::createParticle(name, Vec2::ZERO);
        if (!particle) continue;
        particle->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (scale != 1.0f) particle->setScale(scale);
        holder->addChild(particle);
    }
}

HVRTimerNode* BuildingSlot::getTimer() const { return dynamic_cast<HVRTimerNode*>(m_timer.get()); }

// HVRTimerNode is not itself a Node; the cast finds the node that can be retained.
void BuildingSlot::setTimer(HVRTimerNode* timer) { m_timer = dynamic_cast<Node*>(timer); }

void BuildingSlot::follow(Node* building) {
    m_building = building;
    // The old timer node goes in both cases: a rebuilt building gets a new one.
    if (HVRTimerNode* old = getTimer()) old->remove();
    m_timer = nullptr;
}

void BuildingSlot::addTimer(int buildingType) {
    HVRTimedBuildingNode* building = timedBuilding();
    if (!building) return;
    // When no timer can be made, the slot keeps the one it has.
    if (HVRTimerNode* timer = building->addTimerNode(buildingType)) setTimer(timer);
}

void BuildingSlot::forget() {
    m_building = nullptr;
    m_timer = nullptr;
}

}  // namespace HVRTimedPeriod
