#include "controller/HVRHeroController.h"

#include "model/HVRGlobalData.h"

bool HVRHeroController::isUnlock(const std::string& heroId) const {
    auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(heroId);
    if (hero == heroes.end()) return false;
    const int status = hero->second.getHeroStatus();
    return status == 2 || status == 3;
}

void HVRHeroController::unlockHero(const std::string& heroId) {
    auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(heroId);
    if (hero != heroes.end()) hero->second.setHeroStatus(2);
}
