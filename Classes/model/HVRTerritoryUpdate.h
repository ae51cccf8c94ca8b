#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRWorldCityInfo;
class HVRMarchInfo;

// One "push.territory.update" or "push.territory.resource.update" read once: what it says of the
// march at the building and of the building's tile. A field is written only when it came.
struct HVRTerritoryUpdate {
    template <typename T>
    struct Field {
        bool present = false;
        T value{};
        void set(T v) { present = true; value = v; }
    };
    std::string uuid;            ///< the march; empty when none came
    Field<int> stat;
    Field<double> updateTime;    ///< milliseconds as sent
    Field<double> startTime;     ///< milliseconds as sent
    uint32_t pointId = 0;        ///< 0 when absent
    Field<double> buildingSpd;   ///< as sent (per millisecond)
    Field<int64_t> curDef, maxDef;
    Field<int64_t> tq;
    HVRSafeObject<engine::Dictionary> owner;  ///< "owner" when it came (a dictionary), read by its record

    // False, with nothing to apply, for a push that may not change anything: a "pointId" outside
    // 1..1442401 or not a whole number, a number that does not convert, an "owner" that is no
    // dictionary.
    bool parse(const engine::Dictionary* params);

    // The building's tile ("push.territory.update": resource false; the owner is emptied when
    // none came) or a resource point's tile (resource true: the speed and start time go into
    // both places, "tq" too).
    void applyTo(HVRWorldCityInfo& tile, bool resource) const;
    // An own march at the target takes the state and times.
    void applyTo(HVRMarchInfo& march) const;
};
