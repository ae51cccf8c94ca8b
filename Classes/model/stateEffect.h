#pragma once

#include "Engine.h"

// One effect that a status item gives while it runs.
struct stateEffect {
    stateEffect() = default;
    // From an entry of the login data's "status": "effVal" (read as an integer), "effNum",
    // "stateId"; missing keys read as 0.
    explicit stateEffect(const engine::Dictionary* dict);

    float value = 0.f;  ///< the effect's value
    int effectNum = 0;  ///< effect number
    int stateId = 0;    ///< the status (item) that gives it
};
