#include "controller/HVRPrisonController.h"

#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/PrisonGainUpdateNode.h"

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

PrisonGainUpdateNode* HVRPrisonController::getUpdateNode() const {
    return static_cast<PrisonGainUpdateNode*>(m_updateNode.get());
}

void HVRPrisonController::setUpdateNode(PrisonGainUpdateNode* node) { m_updateNode = node; }

void HVRPrisonController::initData(Dictionary* data) {
    m_startTime = T::finiteOrZero(R::getDouble(data, "startTime"));
    m_endTime = T::finiteOrZero(R::getDouble(data, "endTime"));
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
    PrisonGainUpdateNode* node = getUpdateNode();
    return node ? node->getIcon() : nullptr;
}

void HVRPrisonController::clearFoodShop() {
    m_startTime = 0;
    m_endTime = 0;
    m_timeLast = 0;
    m_building = nullptr;
    m_updateNode = nullptr;
}

void HVRPrisonController::setPrisonShopBuild(Node* building) {
    m_building = building;
    if (PrisonGainUpdateNode* old = getUpdateNode()) old->remove();
    m_updateNode = nullptr;
    if (!building) return;
    addUpdateNode();
    if (PrisonGainUpdateNode* node = getUpdateNode()) node->showInState(isInState());
}

void HVRPrisonController::addUpdateNode() {
    HVRBuilding* building = T::asBuilding(m_building.get());
    if (!building) return;
    PrisonGainUpdateNode* node = PrisonGainUpdateNode::create();
    if (!node) return;
    building->addFunBuildNode(node);
    m_updateNode = node;
}

void HVRPrisonController::update(float dt) {
    if (!T::asBuilding(m_building.get())) return;
    m_elapsed += dt;
    if (m_elapsed < kRefreshInterval) return;
    m_elapsed -= kRefreshInterval;
    refreshState();
}

void HVRPrisonController::refreshState() {
    HVRBuilding* building = T::asBuilding(m_building.get());
    if (!building) return;
    if (!m_updateNode) addUpdateNode();
    const bool running = isInState();
    T::showPeriodParticles(building, running, 2.0f);
    if (PrisonGainUpdateNode* node = getUpdateNode()) node->showInState(running);
}
