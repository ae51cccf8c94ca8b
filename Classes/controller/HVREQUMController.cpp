#include "controller/HVREQUMController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"

namespace {

const engine::Color3B kQualityColors[] = {
    {197, 197, 197}, {0, 234, 20}, {44, 196, 255}, {160, 0, 235}, {235, 103, 0}, {235, 23, 0},
};
}  // namespace

engine::Color3B HVREQUMController::getColorByType(int quality) const {
    if (quality < 0 || quality > 5) return engine::Color3B(255, 255, 255);
    return kQualityColors[quality];
}

std::string HVREQUMController::getQualityByColor(int quality) const {
    if (quality < 0 || quality > 5) return "";
    return HVRRecordHelpers::text(std::to_string(77009000 + quality));
}

std::string HVREQUMController::getNameByEffectId(int effectId) const {
    return HVRCommonUtils::getPropById(std::to_string(effectId), "description");
}
