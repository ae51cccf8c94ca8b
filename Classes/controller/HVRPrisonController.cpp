/*
 * Keeps one timed period, a start and an end in server milliseconds, and mirrors it onto a
 * building node. Data arrives through parseData or initData, which only store numbers; the display
 * follows when the scheduled update reaches refreshState or when a building is attached. Without a
 * building in the slot, update and refreshState do nothing.
 */
#include "controller/HVRPrisonController.h"

#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace T = HVRTimedPeriod;

void HVRPrisonController::initSingleton() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void HVRPrisonController::destroySingleton(HVRPrisonController* controller) {
    Director::getInstance()->getScheduler()->unscheduleUpdate(controller);
    controller->release();
}

void HVRPrisonController::initData(Dictionary* data) {
    m_startTime = T::finiteOrZero(R::getDouble(data, "startTime"));
    m_endTime = T::finiteOrZero(R::getDouble(data, "endTime"));
    // Milliseconds become seconds: a period from 10000 to 25000 lasts 15.
    m_timeLast = HVRRecordHelpers::truncToInt((m_endTime - m_startTime) / 1000.0);
}

void HVRPrisonController::parseData(Dictionary* params) {
    if (!R::getString(params, "errorCode").empty()) return;
    initData(params);
}

bool HVRPrisonController::isInState() const { return m_endTime > T::nowMilliseconds(); }

int HVRPrisonController::getCountDownTime() const {
    const int64_t left = T::secondsUntil(m_endTime);
    return left > 0 ? HVRRecordHelpers::clampInt(left) : 0;
}

Node* HVRPrisonController::getUpdateTouchNode() const {
    HVRTimerNode* node = getUpdateNode();
    return node ? node->getTouchNode() : nullptr;
}

void HVRPrisonController::clearFoodShop() {
    m_startTime = 0;
    m_endTime = 0;
    m_timeLast = 0;
    m_slot.forget();
}

void HVRPrisonController::setPrisonShopBuild(Node* building) {
    m_slot.follow(building);
    if (!building) return;
    addUpdateNode();
    if (HVRTimerNode* node = getUpdateNode()) node->showInState(isInState());
}

void HVRPrisonController::addUpdateNode() { m_slot.addTimer(kBuildingType); }

void HVRPrisonController::update(float dt) {
    if (!m_slot.timedBuilding()) return;
    m_elapsed += dt;
    if (m_elapsed < kRefreshInterval) return;
    // Subtracting the interval instead of zeroing carries the rest over: of 0.6 s, 0.1 s counts
    // towards the next refresh.
    m_elapsed -= kRefreshInterval;
    refreshState();
}

void HVRPrisonController::refreshState() {
    HVRTimedBuildingNode* building = m_slot.timedBuilding();
    if (!building) return;
    // Puts a missing timer node back, so that the display recovers if setUpdateNode took it away
    // while the building stayed attached.
    if (!getUpdateNode()) addUpdateNode();
    const bool running = isInState();
    T::showPeriodParticles(building, running, 2.0f);
    if (HVRTimerNode* node = getUpdateNode()) node->showInState(running);
}
