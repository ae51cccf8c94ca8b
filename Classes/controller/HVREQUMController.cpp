#include "controller/HVREQUMController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

namespace {

const engine::Color3B kQualityColors[] = {
    {197, 197, 197}, {0, 234, 20}, {44, 196, 255}, {160, 0, 235}, {235, 103, 0}, {235, 23, 0},
};
}  // namespace

void HVREQUMController::retInitData(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"heroEquips"});
}

engine::Color3B HVREQUMController::getColorByType(int quality) const {
    if (quality < 0 || quality > 5) return engine::Color3B(255, 255, 255);
    return kQualityColors[quality];
}

std::string HVREQUMController::getQualityByColor(int quality) const { return HVRCommonUtils::getColorName(quality); }

std::string HVREQUMController::getToolBgByColor(int quality) const {
    // The item backgrounds, but a quality of 6 is not one of the forge's.
    return HVRCommonUtils::getToolBgByColor(quality == 6 ? 0 : quality);
}

const HVREQUMController::OwnedEquipment* HVREQUMController::findEquipment(const std::string& uuid) const {
    auto it = m_equipments.find(uuid);
    return it == m_equipments.end() ? nullptr : &it->second;
}

const HVREQUMController::Material* HVREQUMController::findMaterial(const std::string& itemId) const {
    auto it = m_materials.find(itemId);
    return it == m_materials.end() ? nullptr : &it->second;
}

std::string HVREQUMController::getNameByEffectId(int effectId) const {
    return HVRCommonUtils::getPropById(std::to_string(effectId), "description");
}
