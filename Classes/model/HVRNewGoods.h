#pragma once

#include <set>

#include "Ext/HVRSingleton.h"

// The items marked as newly received (shown as new in the bag): an item record whose owned count
// grows marks its item, a count of 0 or less unmarks it. The item controller keeps the marks and
// ends them with itself, so a controller made afresh finds none.
class HVRNewGoods {
public:
    HVR_SINGLETON(HVRNewGoods, shared, purgeData)

    std::set<int> items;  ///< item ids marked as newly received

private:
    HVRNewGoods() = default;
};
