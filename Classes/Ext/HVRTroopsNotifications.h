#pragma once

// The troops overview's notifications.
namespace notice {

// A section header of the troops overview was tapped (object: the section cell).
constexpr char kUpdateItemOpenOrClose[] = "update_item_open_or_colse";
// The guide's two tip points over the troops overview (object: an array of four integers).
constexpr char kTroopsTipMsg[] = "troops.tip.msg";
// A reinforcement army went home (object: its uuid as an engine string).
constexpr char kRemoveOneTroopsYuanJunCell[] = "msg_remove_one_troops_yuan_jun_cell";

}  // namespace notice
