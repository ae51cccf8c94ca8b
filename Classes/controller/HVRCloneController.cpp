#include "controller/HVRCloneController.h"

#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/CloneUpdateNode.h"
#include "scene/building/HVRBuilding.h"

using namespace engine;
using R = HVRDictReader;
namespace T = HVRTimedPeriod;

void HVRCloneController::initSingleton() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void HVRCloneController::destroySingleton(HVRCloneController* controller) {
    Director::getInstance()->getScheduler()->unscheduleUpdate(controller);
    controller->release();
}

CloneUpdateNode* HVRCloneController::getUpdateNode() const { return static_cast<CloneUpdateNode*>(m_updateNode.get()); }

void HVRCloneController::setUpdateNode(CloneUpdateNode* node) { m_updateNode = node; }

void HVRCloneController::initData(Dictionary* data) {
    m_revivalTime = T::finiteOrZero(R::getDouble(data, "revivalTime"));
    m_revivalCD = T::finiteOrZero(R::getDouble(data, "revivalCD"));
}

void HVRCloneController::parseData(Dictionary* params) { initData(params); }

bool HVRCloneController::isInState() const { return getCountDownTime() > 0; }

int HVRCloneController::getCountDownTime() const {
    if (m_revivalTime <= 0) return 0;
    const int64_t left = T::secondsUntil(m_revivalTime + m_revivalCD);
    return left > 0 ? HVRRecordHelpers::clampInt(left) : 0;
}

void HVRCloneController::clearFoodShop() {
    m_revivalTime = 0;
    m_revivalCD = 0;
    m_timeLast = 0;
    m_building = nullptr;
    m_updateNode = nullptr;
}

void HVRCloneController::setCloneBuild(Node* building) {
    m_building = building;
    if (CloneUpdateNode* old = getUpdateNode()) old->remove();
    m_updateNode = nullptr;
    if (!building) return;
    addUpdateNode();
    if (CloneUpdateNode* node = getUpdateNode()) node->showInState(isInState());
}

void HVRCloneController::addUpdateNode() {
    HVRBuilding* building = T::asBuilding(m_building.get());
    if (!building) return;
    CloneUpdateNode* node = CloneUpdateNode::create();
    if (!node) return;
    building->addFunBuildNode(node);
    m_updateNode = node;
}

void HVRCloneController::update(float) {
    if (T::asBuilding(m_building.get())) refreshState();
}

void HVRCloneController::refreshState() {
    if (!T::asBuilding(m_building.get())) return;
    if (!m_updateNode) addUpdateNode();
    if (CloneUpdateNode* node = getUpdateNode()) node->showInState(isInState());
}
