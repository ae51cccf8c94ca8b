#pragma once

// Notifications of the city's walkers and their talk tip.
namespace notice {

// A walker asks the talk tip to speak over it (the walker's front sprite).
constexpr char kTalkAct[] = "msg_talk_act";
// The walker goes: the tip following it hides (the walker's front sprite).
constexpr char kTalkRemove[] = "msg_talk_remove";
// The talk tip has said all its lines: the walkers stop asking (no object).
constexpr char kPersonStopTalk[] = "msg_person_stop_talk";

}  // namespace notice
