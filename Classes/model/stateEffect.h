#pragma once

// One effect that a status item gives while it runs.
struct stateEffect {
    float value = 0.f;  ///< the effect's value
    int effectNum = 0;  ///< effect number
    int stateId = 0;    ///< the status (item) that gives it
};
