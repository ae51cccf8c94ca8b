#pragma once

#include "Engine.h"

// The player's resource amounts; the game data holds one.
struct HVRResourceInfo {
    // Applies the amounts of a reply or push ("silver", "food", "wood", "iron", "stone", "chip",
    // "diamond"; an empty or missing text keeps the amount), then posts "city_resources_update".
    void setResourceData(const engine::Dictionary* dict);

    int silver = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;
    int iron = 0;
    int chip = 0;
    int diamond = 0;
};
