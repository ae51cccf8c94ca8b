/*
 * Turns the period times sent by the server into a running state, two device notices and a timer
 * node above the attached building. Login data enters through initData and a later reply through
 * parseData; both fill the fields with readPeriod before they schedule notices from endTime. A
 * per-frame scheduler callback drives update, which calls refreshState at a fixed interval while a
 * building is attached. Whether the period runs is not stored but worked out from endTime and the
 * clock.
 */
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

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;
namespace T = HVRTimedPeriod;

void HVRFoodShopController::initSingleton() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void HVRFoodShopController::destroySingleton(HVRFoodShopController* controller) {
    // The scheduled callback captures the controller's raw pointer, so it has to be removed before
    // the release or it could run on a freed object.
    Director::getInstance()->getScheduler()->unscheduleUpdate(controller);
    controller->release();
}

void HVRFoodShopController::readPeriod(Dictionary* data) {
    startTime = T::finiteOrZero(R::getDouble(data, "startTime"));
    endTime = T::finiteOrZero(R::getDouble(data, "endTime"));
    const int cost = R::getInt(data, "currCost");
    foodReduce = cost > 0 ? cost : 0;
    // Milliseconds become whole seconds: a start of 1000 and an end of 61500 give 60.
    timeLast = H::truncToInt((endTime - startTime) / 1000.0);
}

void HVRFoodShopController::initData(Dictionary* data) {
    m_loginData = data;
    readPeriod(data);
    if (isInState()) {
        // With a total of 0 the end notice would announce that nothing was saved, so none is
        // scheduled.
        if (getTotal() > 0) scheduleEndNotice();
    } else {
        foodReduce = 0;
    }
    // Scheduled whether or not the period still runs, since the idle time counts from endTime.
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
    // The two spans add up: 100 seconds left and an idle time of 3600 give a delay of 3700
    // seconds.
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
    // The fraction is dropped only after the product: para2 9000 gives a rate of 2.5, and with
    // para1 3 the 7.5 becomes 7.
    return H::truncToInt(getRate() * para1);
}

int HVRFoodShopController::getIdleTime() {
    // Zero is a valid cached result, so a missing or negative setting is not looked up again; only
    // -1 means unread.
    if (m_idleTime < 0) {
        const int seconds = H::parseInt(HVRCommonUtils::getPropById(std::to_string(kBuildingType), "idle_time"));
        m_idleTime = seconds > 0 ? seconds : 0;
    }
    return m_idleTime;
}

Node* HVRFoodShopController::getUpdateTouchNode() const {
    HVRTimerNode* node = getUpdateNode();
    return node ? node->getTouchNode() : nullptr;
}

void HVRFoodShopController::clearFoodShop() {
    // The cached idle time, the login data and notices already scheduled are left as they are.
    startTime = 0;
    endTime = 0;
    foodReduce = 0;
    timeLast = 0;
    m_slot.forget();
}

void HVRFoodShopController::useFood(const std::string& uuid) { (new FoodUseCommand(uuid))->sendAndRelease(); }

void HVRFoodShopController::setFoodShopBuild(Node* building) {
    // Runs for null too, so that the slot lets go of the old building before the early return.
    m_slot.follow(building);
    if (!building) return;
    addUpdateNode();
    HVRTimerNode* node = getUpdateNode();
    if (!node) return;
    node->showInState(isInState());
    if (Node* button = node->getRecNode()) button->setVisible(false);
}

void HVRFoodShopController::addUpdateNode() { m_slot.addTimer(kBuildingType); }

void HVRFoodShopController::update(float dt) {
    if (!m_slot.timedBuilding()) return;
    m_elapsed += dt;
    if (m_elapsed < kRefreshInterval) return;
    // Subtracting instead of zeroing keeps the remainder and so the average pace. After one frame
    // of 1.6 seconds 1.1 remain, and the next two frames refresh as well.
    m_elapsed -= kRefreshInterval;
    refreshState();
}

void HVRFoodShopController::refreshState() {
    HVRTimedBuildingNode* building = m_slot.timedBuilding();
    if (!building) return;
    // Makes up for a timer node that is gone while its building is still attached; it can still be
    // null afterwards, hence the check below.
    if (!getUpdateNode()) addUpdateNode();
    const bool running = isInState();
    // A period can run out between two refreshes, and this is where its reduction ends without a
    // server message.
    if (!running) foodReduce = 0;
    T::showPeriodParticles(building, running, 1.0f);
    HVRTimerNode* node = getUpdateNode();
    if (!node) return;
    node->showInState(running);
    Node* button = node->getRecNode();
    if (!button) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (guide->isInTutorial() &&
        (guide->getCurrentStepId() == "6074600" || guide->getCurrentStepId() == "6074700"))
        button->setVisible(false);
    const HVRFunBuildInfo* record = building->getPeriodRecord();
    // A building with work in progress hides the button, whatever the period's state.
    if (record && record->state != FUN_BUILD_IDLE) button->setVisible(false);
}
