#include "controller/HVRFoodShopController.h"

#include "model/HVRGlobalData.h"

void HVRFoodShopController::clearFoodShop() {
    startTime = 0;
    endTime = 0;
    foodReduce = 0;
    timeLast = 0;
    m_building = nullptr;
    m_updateNode = nullptr;
}

bool HVRFoodShopController::isInState() const { return endTime > HVRGlobalData::shared()->getWorldTime(); }
