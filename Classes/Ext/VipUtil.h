#pragma once

#include <cstdint>
#include <string>

namespace VipConstants {
constexpr int VIP_DATA_ID_OFFSET = 7000;  ///< database id of the VIP level 1 item; level n is 6999 + n
}

// VIP levels and effect values from the game database's "vip" group (one item per level, ids from
// 7000 up) and the game data's VIP table.
class VipUtil {
public:
    // The level whose "point" the points reach: the items 7000 + N - 1 down to 7000 (N items in the
    // group) are walked and the first whose "point" is not above the points gives its level;
    // missing items are skipped. 0 without a database, without items, or below every "point".
    static int getVipLevel(int64_t points);
    // The integer under `key` of the VIP table item whose "id" text is exactly `id`; 0 when none.
    static int getVipItemValueByKey(const std::string& id, const std::string& key);
    // The effect `key` of the player's level while the VIP end time is later than the world clock;
    // 0 otherwise (the end time itself included) and at level 0.
    static int getCurVipValueByKey(const std::string& key);
};
