#include "controller/HVRGeneralManager.h"

#include <tuple>

#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"

void HVRGeneralManager::addGeneralAbility(HVRGeneralInfo& general, const std::string& treeId) {
    general.addAbilityTree(treeId);
}

void HVRGeneralManager::addGeneral(const engine::Dictionary* dict) {
    if (!dict) return;
    const std::string uuid = HVRDictReader::getString(dict, "uuid");
    HVRGlobalData* data = HVRGlobalData::shared();
    data->generals.erase(uuid);
    auto added = data->generals.emplace(std::piecewise_construct, std::forward_as_tuple(uuid), std::forward_as_tuple(dict));
    ++data->generalCounts[added.first->second.generalId];
}

void HVRGeneralManager::clearGenerals() { HVRGlobalData::shared()->generals.clear(); }

int HVRGeneralManager::getTotalUsedSkillPoint(const HVRGeneralInfo& general) const {
    int total = 0;
    for (const auto& tree : general.skillTrees)
        for (const auto& skill : tree.second)
            if (skill.second) total += skill.second->points;
    return total;
}
