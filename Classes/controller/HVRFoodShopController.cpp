#include "controller/HVRFoodShopController.h"

#include <cmath>
#include <cstdio>

#include "Ext/HVRCommonUtils.h"
#include "command/BuildingCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/FoodShopUpdateNode.h"
#include "scene/building/HVRBuilding.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;
namespace T = HVRTimedPeriod;

void HVRFoodShopController::initSingleton() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void HVRFoodShopController::destroySingleton(HVRFoodShopController* controller) {
    Director::getInstance()->getScheduler()->unscheduleUpdate(controller);
    controller->release();
}

void HVRFoodShopController::readPeriod(Dictionary* data) {
    startTime = T::finiteOrZero(R::getDouble(data, "startTime"));
    endTime = T::finiteOrZero(R::getDouble(data, "endTime"));
    const int cost = R::getInt(data, "currCost");
    foodReduce = cost > 0 ? cost : 0;
    timeLast = H::truncToInt((endTime - startTime) / 1000.0);
}

void HVRFoodShopController::initData(Dictionary* data) {
    m_loginData = data;
    readPeriod(data);
    if (isInState()) {
        if (getTotal() > 0) scheduleEndNotice();
    } else {
        foodReduce = 0;
    }
    scheduleIdleNotice();
}

void HVRFoodShopController::parseData(Dictionary* params) {
    readPeriod(params);
    scheduleEndNotice();
    scheduleIdleNotice();
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.f", getRate());
    HVRCommonUtils::flyHint("", "", H::text("78000020", {rate, std::to_string(getTotal())}), 1, 3.0f);
}

void HVRFoodShopController::scheduleEndNotice() {
    T::rescheduleNotice(kEndNoticeId, T::secondsUntil(endTime), H::text("78000015", {std::to_string(getTotal())}),
                        "0", "21");
}

void HVRFoodShopController::scheduleIdleNotice() {
    T::rescheduleNotice(kIdleNoticeId, T::secondsUntil(endTime) + getIdleTime(), H::text("78000016"), "0", "22");
}

bool HVRFoodShopController::isInState() const { return endTime > T::nowMilliseconds(); }

int HVRFoodShopController::getCountDownTime() const {
    const int64_t left = T::secondsUntil(endTime);
    return left > 0 ? H::clampInt(left) : 0;
}

double HVRFoodShopController::getRate() {
    const auto para2 = static_cast<float>(HVRBuildingController::getInstance()->getBuildPara2ByType(kBuildingType));
    return static_cast<double>(para2) / 3600.0;
}

int HVRFoodShopController::getTotal() {
    const int para1 = HVRBuildingController::getInstance()->getBuildPara1ByType(kBuildingType);
    return H::truncToInt(getRate() * para1);
}

int HVRFoodShopController::getIdleTime() {
    if (m_idleTime < 0) {
        const int seconds = H::parseInt(HVRCommonUtils::getPropById(std::to_string(kBuildingType), "idle_time"));
        m_idleTime = seconds > 0 ? seconds : 0;
    }
    return m_idleTime;
}

FoodShopUpdateNode* HVRFoodShopController::getUpdateNode() const {
    return static_cast<FoodShopUpdateNode*>(m_updateNode.get());
}

void HVRFoodShopController::setUpdateNode(FoodShopUpdateNode* node) { m_updateNode = node; }

Node* HVRFoodShopController::getUpdateTouchNode() const {
    FoodShopUpdateNode* node = getUpdateNode();
    return node ? node->getIcon() : nullptr;
}

void HVRFoodShopController::clearFoodShop() {
    startTime = 0;
    endTime = 0;
    foodReduce = 0;
    timeLast = 0;
    m_building = nullptr;
    m_updateNode = nullptr;
}

void HVRFoodShopController::useFood(const std::string& uuid) { (new FoodUseCommand(uuid))->sendAndRelease(); }

void HVRFoodShopController::setFoodShopBuild(Node* building) {
    m_building = building;
    // The old timer node goes in both cases: a rebuilt building gets a new one.
    if (FoodShopUpdateNode* old = getUpdateNode()) old->remove();
    m_updateNode = nullptr;
    if (!building) return;
    addUpdateNode();
    FoodShopUpdateNode* node = getUpdateNode();
    if (!node) return;
    node->showInState(isInState());
    if (Node* button = node->getRecNode()) button->setVisible(false);
}

void HVRFoodShopController::addUpdateNode() {
    HVRBuilding* building = T::asBuilding(m_building.get());
    if (!building) return;
    FoodShopUpdateNode* node = FoodShopUpdateNode::create();
    if (!node) return;
    building->addFunBuildNode(node);
    m_updateNode = node;
}

void HVRFoodShopController::update(float dt) {
    if (!T::asBuilding(m_building.get())) return;
    m_elapsed += dt;
    if (m_elapsed < kRefreshInterval) return;
    m_elapsed -= kRefreshInterval;
    refreshState();
}

void HVRFoodShopController::refreshState() {
    HVRBuilding* building = T::asBuilding(m_building.get());
    if (!building) return;
    if (!m_updateNode) addUpdateNode();
    const bool running = isInState();
    if (!running) foodReduce = 0;
    T::showPeriodParticles(building, running, 1.0f);
    FoodShopUpdateNode* node = getUpdateNode();
    if (!node) return;
    node->showInState(running);
    Node* button = node->getRecNode();
    if (!button) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (guide->isInTutorial() &&
        (guide->getCurrentStepId() == "6074600" || guide->getCurrentStepId() == "6074700"))
        button->setVisible(false);
    const HVRFunBuildInfo* record = building->getInfo();
    if (record && record->state != FUN_BUILD_IDLE) button->setVisible(false);
}
