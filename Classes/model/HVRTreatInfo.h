#pragma once

#include <string>

#include "Engine.h"

// One hospital entry: the wounded soldiers of one type.
class HVRTreatInfo : public engine::Ref {
public:
    HVRTreatInfo() = default;
    // Reads "dead", "id" and a non-empty "heal"; a non-empty "finish" (server milliseconds) sets
    // the healing finish time (HVRHospital, the army controller's getTreatFinishTime).
    explicit HVRTreatInfo(const engine::Dictionary* dict);

    int dead = 0;            ///< "dead": wounded soldiers
    std::string id;          ///< "id": the soldier type
    int treatNum = 0;        ///< soldiers chosen for the next healing
    int heal = 0;            ///< "heal": soldiers being healed
};
