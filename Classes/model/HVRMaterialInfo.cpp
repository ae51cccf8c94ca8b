#include "model/HVRMaterialInfo.h"

#include "controller/HVREQUMController.h"

HVRMaterialInfo::HVRMaterialInfo(const engine::Dictionary* dict) {
    if (dict) counter1 = 0;
}

HVRMaterialInfo::HVRMaterialInfo(const engine::Dictionary*, bool) {}

engine::Color3B HVRMaterialInfo::getColorByType() const {
    return HVREQUMController::getInstance()->getColorByType(color);
}

std::string HVRMaterialInfo::getQualityByColor() const {
    return HVREQUMController::getInstance()->getQualityByColor(color);
}
