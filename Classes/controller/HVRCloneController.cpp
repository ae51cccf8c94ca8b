/*
 * Turns a stored fall time and cooldown length into a yes or no for the timer node above the
 * building. The login data and the revival reply both end in initData, and a per-frame update then
 * passes isInState on to the node held by m_slot. Attaching a building does the same at once,
 * without waiting for the next frame.
 */
#include "controller/HVRCloneController.h"

#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace T = HVRTimedPeriod;

void HVRCloneController::initSingleton() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

// The scheduled lambda captures the raw pointer, so it is unscheduled before the release that may
// delete the controller.
void HVRCloneController::destroySingleton(HVRCloneController* controller) {
    Director::getInstance()->getScheduler()->unscheduleUpdate(controller);
    controller->release();
}

void HVRCloneController::initData(Dictionary* data) {
    m_revivalTime = T::finiteOrZero(R::getDouble(data, "revivalTime"));
    m_revivalCD = T::finiteOrZero(R::getDouble(data, "revivalCD"));
}

void HVRCloneController::parseData(Dictionary* params) { initData(params); }

bool HVRCloneController::isInState() const { return getCountDownTime() > 0; }

int HVRCloneController::getCountDownTime() const {
    // Needed because a zero fall time plus a leftover cooldown would still form an end time.
    if (m_revivalTime <= 0) return 0;
    const int64_t left = T::secondsUntil(m_revivalTime + m_revivalCD);
    return left > 0 ? HVRRecordHelpers::clampInt(left) : 0;
}

void HVRCloneController::clearFoodShop() {
    m_revivalTime = 0;
    m_revivalCD = 0;
    m_timeLast = 0;
    m_slot.forget();
}

void HVRCloneController::setCloneBuild(Node* building) {
    m_slot.follow(building);
    if (!building) return;
    addUpdateNode();
    if (HVRTimerNode* node = getUpdateNode()) node->showInState(isInState());
}

void HVRCloneController::addUpdateNode() { m_slot.addTimer(kBuildingType); }

void HVRCloneController::update(float) {
    if (m_slot.timedBuilding()) refreshState();
}

void HVRCloneController::refreshState() {
    if (!m_slot.timedBuilding()) return;
    // Puts the timer node back when it was taken away while the building stayed attached.
    if (!getUpdateNode()) addUpdateNode();
    if (HVRTimerNode* node = getUpdateNode()) node->showInState(isInState());
}
