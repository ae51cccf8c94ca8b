#include "controller/HVREQUMController.h"

#include <algorithm>
#include <cstdint>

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

void HVREQUMController::putWorn(HVREQUMinfo* item) {
    if (item && !item->uuid.empty()) m_worn[item->uuid] = item;
}

std::vector<HVREQUMinfo*> HVREQUMController::getEQUMListByHeroId(const std::string& heroId) const {
    std::vector<HVREQUMinfo*> worn;
    if (heroId.empty()) return worn;
    for (const auto& entry : m_worn)
        if (entry.second && entry.second->heroId != 0 && std::to_string(entry.second->heroId) == heroId)
            worn.push_back(entry.second.get());
    return worn;
}

HVREQUMinfo* HVREQUMController::getEQUMListByHeroIdPos(const std::string& heroId, int position) const {
    for (HVREQUMinfo* item : getEQUMListByHeroId(heroId))
        if (item->position == position) return item;
    return nullptr;
}

int HVREQUMController::getEQUMTotalPowerByHeroId(const std::string& heroId) const {
    int64_t total = 0;
    for (const HVREQUMinfo* item : getEQUMListByHeroId(heroId)) total += item->power;
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

HVREQUMinfo* HVREQUMController::findPiece(const std::string& uuid) const {
    auto it = m_worn.find(uuid);
    return it == m_worn.end() ? nullptr : it->second.get();
}

std::vector<std::string> HVREQUMController::getAllEquipmentsUUID() const {
    std::vector<std::string> uuids;
    for (const auto& entry : m_worn) uuids.push_back(entry.first);
    return uuids;
}

std::vector<std::string> HVREQUMController::getUseableEqum(const std::string& heroId, int position) const {
    std::vector<std::string> uuids;
    const HVREQUMinfo* worn = getEQUMListByHeroIdPos(heroId, position);
    for (const auto& entry : m_worn)
        if (entry.second->position == position && (entry.second.get() == worn || entry.second->heroId == 0))
            uuids.push_back(entry.first);
    return uuids;
}

std::vector<std::string> HVREQUMController::getAnalysisEquipmentsUUID() const {
    std::vector<std::string> uuids;
    for (const auto& entry : m_worn)
        if (entry.second->canAnalysis && entry.second->heroId == 0) uuids.push_back(entry.first);
    return uuids;
}
