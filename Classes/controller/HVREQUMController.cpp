#include "controller/HVREQUMController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVREQUMinfo.h"
#include "model/HVRRecordHelpers.h"

void HVREQUMController::retInitData(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"heroEquips"});
}

engine::Color3B HVREQUMController::getColorByType(int quality) const { return HVREQUMinfo::colorOfQuality(quality); }

std::string HVREQUMController::getQualityByColor(int quality) const { return HVREQUMinfo::qualityName(quality); }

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

std::string HVREQUMController::getNameByEffectId(int effectId) const { return HVREQUMinfo::effectName(effectId); }
