#pragma once

#include <string>

#include "Engine.h"

// One skill cool-down of a general, kept by the general manager under its skill id.
class HVRSkillCDInfo : public engine::Ref {
public:
    // An empty record: texts empty, times 0; autoreleased.
    static HVRSkillCDInfo* create();

    // The texts and "stat" only when present; the times always (server milliseconds on the world
    // clock, 0 stays 0).
    void parse(const engine::Dictionary* dict);

    std::string uuid;      ///< "uuid"
    std::string ownerId;   ///< "ownerId": the general
    std::string skillId;   ///< "skillId"
    double startTime = 0;  ///< "startTime": world seconds; 0 none
    double endTime = 0;    ///< "endTime": world seconds; 0 none
    int stat = 0;          ///< "stat"

private:
    HVRSkillCDInfo() = default;
};
