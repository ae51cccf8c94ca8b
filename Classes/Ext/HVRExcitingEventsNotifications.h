#pragma once

// Notification names of the events hub and its pages.
namespace notice {
// The page choice [page index, show flag] or [1, play-time activity id] (engine array).
constexpr char kExcitingEventsChooseIndex[] = "exciting_events_choose_index";
// A reward row is held: [name, description, row index] (engine array, plain values).
constexpr char kMonthCardItemInfoSet[] = "msg_monthcrad_item_info_set";
// The finger left the reward row.
constexpr char kMonthCardItemInfoRemove[] = "msg_monthcrad_item_info_remove";
// A pay-back reward was touched ([name, description, x, y], plain values) or let go.
constexpr char kRepayViewShowDes[] = "msg.repay.view.show.des";
constexpr char kRepayViewCloseDes[] = "msg.repay.view.close.des";
}  // namespace notice
