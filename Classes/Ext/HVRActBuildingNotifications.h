#pragma once

// Notification names of the city's activity buildings.
namespace notice {

constexpr char kMonthCardPop[] = "monthcard_pop";          ///< the harbour bubbles refresh
constexpr char kHarborParticle[] = "harbor_particle";      ///< the harbour building drops its particles
constexpr char kChristmasDataInit[] = "christmas.data.init";  ///< a winter-event page has its data (int object)
constexpr char kDailyQuestReward[] = "DAILYQEUST_REWARD";  ///< the tavern's bubble refreshes

}  // namespace notice
