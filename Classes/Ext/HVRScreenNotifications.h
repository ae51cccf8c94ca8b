#pragma once

// Notification names: scenes, dialogs, views and the application's lifecycle.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A dialog opened.
constexpr char kPopupViewIn[] = "popup_view_in";
// A dialog closed.
constexpr char kPopupViewOut[] = "popup_view_out";
// A dialog was destroyed (its view id as an Integer).
constexpr char kPopupCloseEvent[] = "msg_popup_close_event";
// The scene switched or the last dialog closed.
constexpr char kSceneChanged[] = "scene_changed";
// The last dialog closed: back to the main scene.
constexpr char kMainSceneGoBack[] = "msg_main_scence_goback";
// A full-screen view opens: the city keeps its view to go back to.
constexpr char kMainSceneSavePos[] = "msg_main_scence_savePos";
// Move the city camera ("time", "x", "y", "scale" in a Dictionary).
constexpr char kMoveToPosition[] = "msg_move_to_position";
// The last dialog (the build list among them) closed: the city drops its building preview.
constexpr char kMainSceneRemoveTmpBuild[] = "msg_main_scence_remove_tmpbuild";
// A scene switch finished.
constexpr char kSceneChangeFinish[] = "msgSceneChangeFinish";
// The titan scene is in view again.
constexpr char kCheckTitanSceneButtons[] = "check_titanScene_btns";
// The scene controller cleared the last scene.
constexpr char kCityGcmRewardUpdate[] = "city_gcmreward_update";
// The test-login dialog is done ("uuid;..." as a String).
constexpr char kTempView[] = "onTempView";
// The opening comic ended.
constexpr char kManhuaEnd[] = "Manhua_end";
// Float a text over the pop-up level (a String).
constexpr char kFlyText[] = "msg_fly_text";
// Every hint card on screen leaves (a new one is about to show).
constexpr char kRemoveAllHint[] = "removeAllHint";
// The app came back to the foreground.
constexpr char kAppWillEnterForeground[] = "applicationWillEnterForeground";
// A newer notice banner is shown: the older one removes itself.
constexpr char kRemoveHint[] = "remove_hint";

// --- the main screen ---
// The support entry's warning may change.
constexpr char kShowKefuWarn[] = "msg_show_kefu_warn";
// The incoming enemies changed: the red frame follows.
constexpr char kEnemyInfoChange[] = "enemy_info_change";
// The activity entries may change.
constexpr char kUpdateActivityEvent[] = "msg_update_activity_event";
// The back button returns to its normal look, or hides.
constexpr char kBackButtonNormal[] = "back_Button_Normal";
constexpr char kBackButtonUnvisible[] = "msg_show_backbutton_unvisible";
// Play the experience or power particles on the bar.
constexpr char kShowExpParticle[] = "msg.show.exp.particle";
constexpr char kShowPowerParticle[] = "msg.show.power.particle";
// An Integer 1 shows the claimable quest highlight.
constexpr char kPlayQuestRect[] = "msg_play_quest_rect";
// A dialog of the main screen covers the titan scene: its buttons and touch go off.
constexpr char kTitanButtonsOff[] = "msg_titan_buttons_off";

// A story starts (an Integer 0) or finishes (an Integer 1): the city's billboard hides or shows
// its figures.
constexpr char kNewPlotFinish[] = "NewPlotFinish";

// The data of another player's city to visit have come.
constexpr char kVisitRequestBack[] = "msgvisitreqback";

}  // namespace notice
