#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The altar heroes' unlock state over the game data's hero table and the heroes' effect totals.
class HVRHeroController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts anew.
    HVR_SINGLETON(HVRHeroController, getInstance, purgeData)

    // The hero is in the table and its status is 2 or 3 (recruited).
    bool isUnlock(const std::string& heroId) const;
    // Sets the hero's status to 2; nothing for an unknown hero.
    void unlockHero(const std::string& heroId);
    // "effect;value": the value added to the effect's total (made when missing); any other shape,
    // or parts that are no numbers, change nothing.
    void insertEffect(const std::string& text);
    // An effect's total; 0 when none.
    float getHeroEffect(int effectId) const;

private:
    HVRHeroController() = default;
    std::map<int, float> m_effects;  ///< effect id to its total
};
