#pragma once

// Notifications of the battle replays.
namespace notice {

// The result dialog's replay button: the battle scene plays the kept report again from round 0.
constexpr char kBattleReplayBattle[] = "battle_replay_battle";

}  // namespace notice
