#pragma once

// The troops overview's notifications.
namespace notice {

// A section header of the troops overview was tapped (object: the section cell).
constexpr char kUpdateItemOpenOrClose[] = "update_item_open_or_colse";
// The guide's two tip points over the troops overview (object: an array of four integers).
constexpr char kTroopsTipMsg[] = "troops.tip.msg";
// A reinforcement army went home (object: its uuid as an engine string).
constexpr char kRemoveOneTroopsYuanJunCell[] = "msg_remove_one_troops_yuan_jun_cell";

// A reinforcement row of the embassy's list was tapped (object: the reinforcement's uuid as an
// engine string).
constexpr char kYuanJunCellClick[] = "msg_yuan_jun_cell_click";
// A reinforcement of the embassy's list was sent home (object: its uuid as an engine string).
constexpr char kRemoveOneYuanJunCell[] = "msg_remove_one_yuan_jun_cell";

}  // namespace notice
