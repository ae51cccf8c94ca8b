#pragma once

// Notification names of the events hub and its pages.
namespace notice {
// The page choice [page index, show flag] or [1, play-time activity id] (engine array).
constexpr char kExcitingEventsChooseIndex[] = "exciting_events_choose_index";
// A reward row is held: [name, description, row index] (engine array, plain values).
constexpr char kMonthCardItemInfoSet[] = "msg_monthcrad_item_info_set";
// The finger left the reward row.
constexpr char kMonthCardItemInfoRemove[] = "msg_monthcrad_item_info_remove";
}  // namespace notice
