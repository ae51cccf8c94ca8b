#pragma once

#include "Engine.h"

// The player's resource amounts; the game data holds one.
struct HVRResourceInfo {
    HVRResourceInfo() = default;
    // The amounts of the login data's "resource" ("silver", "food", "wood", "iron", "stone",
    // "chip", "diamond"); a missing amount is 0.
    explicit HVRResourceInfo(const engine::Dictionary* dict);

    // Applies the amounts of a reply or push (the same keys; an empty or missing text keeps the
    // amount, and so does a value that is no number or is negative, logged), then posts
    // "city_resources_update".
    void setResourceData(const engine::Dictionary* dict);
    // Applies only "wood", "iron", "stone" and "food", each as setResourceData does, and posts
    // nothing.
    void setCityResources(const engine::Dictionary* dict);

    int silver = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;
    int iron = 0;
    int chip = 0;
    int diamond = 0;
};
