/*
 * Turns raw server numbers into the world enums by range check, so a number without an enumerator
 * is not cast.
 */
#include "model/HVRWorldTypes.h"

WorldCityType worldCityTypeOf(int64_t value) {
    return value >= WORLD_CITY_EMPTY && value <= WORLD_CITY_KING_BUILD_4 ? static_cast<WorldCityType>(value)
                                                                         : WORLD_CITY_EMPTY;
}

bool worldActivityTypeOf(int64_t value, WorldActivityType& type) {
    // The valid values are 0 and 7 to 10; 5 lies in the gap and is refused.
    if (value != WORLD_ACT_THRONE && (value < WORLD_ACT_KING_BUILD_1 || value > WORLD_ACT_KING_BUILD_4)) return false;
    type = static_cast<WorldActivityType>(value);
    return true;
}

AAreaState aAreaStateOf(int64_t value) {
    return value >= AAREA_STATE_0 && value <= AAREA_STATE_6 ? static_cast<AAreaState>(value) : AAREA_STATE_NONE;
}
