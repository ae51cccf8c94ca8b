#pragma once

#include <cstdint>

// VIP levels from the game database's "vip" group (items 7000 upward, one per level).
class VipUtil {
public:
    // The level whose "point" threshold the points reach, the highest first; 0 below level 1.
    static int getVipLevel(int64_t points);
};
