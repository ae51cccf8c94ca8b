#pragma once

// Notification names: the tutorial's overlay and its story views.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A guide dialogue ended: the overlay clears it and passes the step.
constexpr char kPlotPlayOver[] = "plot_play_over";
// A dialog closed: the guide overlay stops its arrow.
constexpr char kPopupViewClose[] = "popup_view_close";
// The guide overlay's arrow is taken away.
constexpr char kClearArrow[] = "clearArrow";
// The tutorial battle's closing card has shown its text.
constexpr char kGuideBattleEnd[] = "guide_battle_end";
// The user action the troop panel hands the guide with "guide_index_change".
constexpr char kBackupTroopChoice[] = "backup_troop_choice";

}  // namespace notice
