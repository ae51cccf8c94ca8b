#include "controller/HVRFoodShopController.h"

HVRFoodShopController* HVRFoodShopController::getInstance() {
    static HVRFoodShopController* controller = new HVRFoodShopController();
    return controller;
}

void HVRFoodShopController::clearFoodShop() {
    startTime = 0;
    endTime = 0;
    foodReduce = 0;
    timeLast = 0;
    m_building = nullptr;
    m_updateNode = nullptr;
}
