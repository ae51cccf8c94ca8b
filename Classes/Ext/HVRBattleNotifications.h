#pragma once

// Notifications of the battle replays.
namespace notice {

// The result dialog's replay button: the battle scene plays the kept report again from round 0.
constexpr char kBattleReplayBattle[] = "battle_replay_battle";
// A round step of the replay: each of the round's results (object: the HVRBattleResult), then the
// end of the round (no object); the units on the field follow both.
constexpr char kBattleSequenceResult[] = "battle_sequence_result";
constexpr char kBattleSequenceIndex[] = "battle_sequence_index";
// The tutorial's cues to the guide battle: the vehicles drive up, the comic slides in.
constexpr char kTankAppear[] = "tank_appear";
constexpr char kKaAppear[] = "ka_appear";

}  // namespace notice
