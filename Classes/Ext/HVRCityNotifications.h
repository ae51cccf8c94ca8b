#pragma once

// Notification names of the city: building jobs, queues, troops, hospital and research.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// The login building list is applied: the city may be shown.
constexpr char kTransitionFinished[] = "_msg_transition_finished";
// A building job started: show its time bar (object: the building key as an engine integer).
constexpr char kShowTimeBar[] = "msg_show_time_bar";
// A building job's finish time came from the server (object: the building key).
constexpr char kCheckTime[] = "msg_check_time";
// A tutorial trigger (object: the trigger text, "BC_%d_up", "BC_%d_build", "BU_%d_cd").
constexpr char kGuideIndexChange[] = "guide_index_change";
// A touch moves on from a resource bubble's collect target (object: the engine touch); each
// resource bubble it lies on collects.
constexpr char kResGetAction[] = "msg_res_get_action";
// Two buildings swapped their places.
constexpr char kFinishMoveBuild[] = "msg_finish_move_build";
// The main building rose a level: new functions may open.
constexpr char kFunBuildOpen[] = "msg_funbuild_open";
// The city walkers talk.
constexpr char kPersonTalk[] = "msg_person_talk";
// A building of the city was selected, and unselected again.
constexpr char kBuildingSelected[] = "msg_building_selected";
constexpr char kBuildingUnselected[] = "msg_building_unselected";
// The watch tower shows or hides its state (object: the text "true" or "false").
constexpr char kShowTowerState[] = "msg_show_tower_state";
// The main building's fire particles are shown (no object).
constexpr char kShowCityFire[] = "msg_show_city_fire";
// Building-move mode: a position was chosen (object: the position as text, "-1" on entering the
// mode), the second choice was dropped (object: that position as text), the mode ended (no object).
constexpr char kMoveBuild[] = "msg_move_build";
constexpr char kCancelLastMoveBuild[] = "msg_cancel_last_move_build";
constexpr char kCancelBuild[] = "msg_cancel_build";
// A queue took a job (no object) or a queue record changed.
constexpr char kQueueAdd[] = "msg_queue_add";
// A queue's job ended or the queue went (object: the queue id as an engine integer, or none).
constexpr char kQueueRemove[] = "msg_queue_remove";
// A queue was opened or rented.
constexpr char kQueueOpen[] = "msg_queue_open";
// A running job's finish time moved.
constexpr char kQueueTimeUpdate[] = "msg_queue_time_update";
// A building job's queue was completed: redraw the upgrade state.
constexpr char kRefreshBuildUpgrade[] = "msg_refreash_build_upgrade";
// A collected job's state mark goes (object: the tag as an engine integer).
constexpr char kRemoveState[] = "msg_remove_state";
// A forge or workshop job finished at once (object: "building key;flag").
constexpr char kQuickTroops[] = "msg_quick_troops";
// Soldiers or traps were collected: harvest them in the city.
constexpr char kQuickTroopsHarvest[] = "msg_quick_troops_harvest";
// A training was cancelled (object: the training building's type as an engine integer).
constexpr char kCancelTrain[] = "cancleTrain";
// A research cell's state changed.
constexpr char kScienceCellState[] = "msg_science_cell_state";
// The research table was read again.
constexpr char kScienceDataRefresh[] = "msg.science.data.refresh";
// A research was finished at once.
constexpr char kScienceResearchFinish[] = "_science_research_finish";
// The numbers of soldiers or traps changed.
constexpr char kArmyNumChange[] = "armyNumChange";
// The troops changed.
constexpr char kTroopsChange[] = "msg_troops_change";
// The army data changed.
constexpr char kUpdateArmyData[] = "msg_update_army_data";
// A healing started or ended.
constexpr char kGoToHealthing[] = "go.to.healthing";
// An altar hero was collected (object: the hero id as an engine string).
constexpr char kAltarHeroInvokeSuccess[] = "msg_altarhero_invoke_success";

// --- troops and research rules ---
// A march line-up's chosen soldiers changed.
constexpr char kTroopsSoldierUpdate[] = "msg_troops_soldier_update";
// A march line-up's load was recomputed.
constexpr char kTroopsBattleLoad[] = "msg_troops_battle_load";
// A march line-up's speed was recomputed.
constexpr char kTroopsTime[] = "msg_troops_time";
// The science power rose: the power shown grows.
constexpr char kCollectSoldierAddPower[] = "msg_collect_soldier_add_power";
// The science power rose.
constexpr char kSciencePowerAdd[] = "msg_science_power_add";
// The player's accumulated alliance contribution changed.
constexpr char kAlSciencePoint[] = "msg_al_science_point";
// A donation, a donation-option refresh or the end of the donation cool-down was answered.
constexpr char kScienceDonate[] = "msg_science_donate";
// An alliance science changed (object: the science id as an engine integer).
constexpr char kAlSciencePush[] = "msg_al_science_push";
// The incoming enemies changed.
constexpr char kEnemyInfoListChange[] = "enemy_info_list_change";

// The affair lists changed (an affair added or removed).
constexpr char kAffairNumChange[] = "affairNumChange";
// The affairs' people counter changed.
constexpr char kAffairPeopleChange[] = "affairPeopleChange";
// A training started (the training building's type).
constexpr char kBeginTrain[] = "beginTrain";

// The walls' building node is pressed or highlighted: the wall node follows (no object).
constexpr char kWallSetGray[] = "msg_set_gary";
constexpr char kWallSetWhite[] = "msg_set_white";
constexpr char kWallPlayShadow[] = "msg_play_shadow";
constexpr char kWallStopShadow[] = "msg_stop_shadow";
// The new-player tutorial ended.
constexpr char kGuideEnd[] = "guide_end";
// The quests changed: the tile glow follows the recommended quest.
constexpr char kQuestStateUpdate[] = "questStateUpdate";

// --- the city scene's observers ---
// A small tile of the city was unlocked.
constexpr char kUnlockTile[] = "msg_unlock_tile";
// The activity list arrived: the activity centre may stand in the city.
constexpr char kInitActivityEvent[] = "msg_init_activity_event";
// The NPC talk may open.
constexpr char kTalkOpen[] = "msg.talk.open";
// A harvest to play once the city is shown.
constexpr char kChangeSceneAndShowHarvest[] = "msg_change_scence_and_show_harvest";
// The timed new-player reward ended.
constexpr char kNewTimeRwdEnd[] = "msg.new.time.rwd.end";
// The city burns, and stops burning.
constexpr char kShowFireBuild[] = "msg_show_fire_build";
constexpr char kUnshowFireBuild[] = "msg_unshow_fire_build";
// The leader's state changed.
constexpr char kLeaderStateChanged[] = "msg_leader_state_changed";
// The next-day reward's troops march in.
constexpr char kNextDayTroopWork[] = "next_day_troop_work";
// The player's national flag changed.
constexpr char kModifyNationalFlag[] = "ModifyNationalFlag";
// The timed task activities' list changed: restart their timer.
constexpr char kCompTimeForPlayTimerRefresh[] = "comp.time.for.paly.timer.refresh";
// The tutorial shows the city's hero.
constexpr char kGuideShowHero[] = "MSG_GUIDE_SHOW_HERO";
// The city asks for the repayment event's data.
constexpr char kRepayInfoInit[] = "repay.info.init";

// --- the building node's effects ---
// An output boost started for a building (its integer key).
constexpr char kBuildFunctionEffect[] = "msg_build_function_effect";
// The harvest skill gave output (the seconds as text).
constexpr char kShowSkillHarvest[] = "msg_show_skill_harvest";
// The trap workshop's skill reward waits to be shown (no object).
constexpr char kShowFortSkillEffect[] = "msg_show_fort_skill_effect";
// A building blinks green while chosen elsewhere, and stops (its key as text).
constexpr char kPlayBuildShadow[] = "msg_play_build_shadow";
constexpr char kStopBuildShadow[] = "msg_stop_build_shadow";
// The castle colour was saved: the item reply carried the new colour.
constexpr char kUpdateBuildingColor[] = "msg_update_building_color";
// No build queue is free for the job asked: the queue rows blink (no object).
constexpr char kBuildCell[] = "msg_build_cell";
// A resource row of the research dialog opens the resource items: the research dialog closes.
constexpr char kScienceClose[] = "_science_close";

// --- the prison ---
// The server freed captives on its own and their records are gone (no object).
constexpr char kPrisonStateChanged[] = "msg_prison_state_changed";
// A captive's rename succeeded (no object).
constexpr char kChangeConvictName[] = "msg_change_convict_NAME";
// A captive's portrait in the middle of the picker was tapped (an Integer: its index).
constexpr char kPrisonCellClick[] = "msg_prison_cell_click";

// --- the hospital ---
// A hospital row's chosen count changed.
constexpr char kTreatNumChange[] = "treatNumChange";
// Every hospital selection is cleared (a dismissal was sent).
constexpr char kResetTreatNum[] = "resetTreatNum";
// A watchtower row's march has arrived (no object); the list rebuilds once on the next frame.
constexpr char kWatchTower[] = "msg_watch_tower";

}  // namespace notice
