#pragma once

// Notifications of the achievements, medals and daily activity ("questStateUpdate" is in
// HVRCityNotifications.h).
namespace notice {

// An achievement's state changed; no object.
constexpr char kAchievementStateChange[] = "achievementStateChange";
// The player's medal wall was recomputed; no object.
constexpr char kAchievementMedalGet[] = "ACHIEVEMENT_MEDAL_GET";
// The daily tasks were loaded or reset.
constexpr char kDailyQuestInit[] = "DAILYQEUST_INIT";
// The daily boxes' states were recomputed.
constexpr char kDailyQuestBoxInit[] = "DAILYQEUST_BOX_INIT";
// A quest row asks to be expanded or collapsed; the object is the row (HVRTaskNode).
constexpr char kUpdateItemOpen[] = "update_item_open";
// A quest row's claim: the flying resource's kind as an engine integer (0 wood, 1 stone, 2 iron,
// 3 food, 5 gold).
constexpr char kPlayDropReward[] = "msg.play.drop.rd";

// An own medal was selected on the medal wall; the other cells hide their selection frame.
constexpr char kMedalCellTouch[] = "MEDALCELL_TOUCH";

}  // namespace notice
