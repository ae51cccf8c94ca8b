#pragma once

#include <array>

#include "Engine.h"

// The login lottery result of the "loginAward.receive" reply: per reel (gold, silver, general
// cards, multiplier) the grade the server picked and the amounts of its five grades; all -1 until
// a reply sets them.
struct HVRLoginLotteryInfo {
    static constexpr size_t kReels = 4;
    static constexpr size_t kGrades = 5;

    // From the reply's params: each entry "1" to "4" sets its reel ("type" - 1 as the grade, the
    // integers of "values" up to five and up to the first null as the amounts); other entries and
    // reels without an entry are left alone. "total" of "1" and of "2" always set the two totals
    // (0 when missing).
    void update(const engine::Dictionary* params);
    // The new generals of the same params: the array "gens" of entry "3"; an empty one otherwise.
    static engine::Array* newGenerals(const engine::Dictionary* params);

    std::array<int, kReels> grades{-1, -1, -1, -1};  ///< grade per reel
    std::array<std::array<int, kGrades>, kReels> amounts{{{-1, -1, -1, -1, -1},
                                                          {-1, -1, -1, -1, -1},
                                                          {-1, -1, -1, -1, -1},
                                                          {-1, -1, -1, -1, -1}}};  ///< five amounts per reel
    std::array<int, 2> totals{};  ///< "total" of entries "1" and "2"
};
