#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The altar heroes' unlock state over the game data's hero table; the hero effects come with the
// heroes.
class HVRHeroController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts anew.
    HVR_SINGLETON(HVRHeroController, getInstance, purgeData)

    // The hero is in the table and its status is 2 or 3 (recruited).
    bool isUnlock(const std::string& heroId) const;
    // Sets the hero's status to 2; nothing for an unknown hero.
    void unlockHero(const std::string& heroId);

private:
    HVRHeroController() = default;
};
