#pragma once

// Notification names of the player's alliance: the pushes that keep it current and the alliance
// manager's entry points. "msg_alliance_help_num_change" is in HVRGameDataNotifications.h,
// "msg_check_time" and "msg_al_science_push" in HVRCityNotifications.h.
namespace notice {

// The alliance's daily counters changed (sign-in, group missions, contribution).
constexpr char kActivityDailyProgressRefresh[] = "activity_daily_progress_refresh_data";
// A member asked for help: the push's "params".
constexpr char kAllianceNewHelp[] = "msg_alliance_new_help";
// A help request moved on: the push's "params".
constexpr char kAllianceHelpOneNum[] = "msg_alliance_help_one_num";
// A new alliance event is in the manager's event map.
constexpr char kAddAllianceEvent[] = "msg_add_alliance_event";
// The alliance's flag changed.
constexpr char kChangeAllianceIcon[] = "msg_change_alliance_icon";
// The announcement editor saved a new announcement.
constexpr char kChangeAllianceAnnounce[] = "msg_change_alliance_announce";
// The announcement editor or the join-alliance prompt left the scene.
constexpr char kAlertAllianceViewClose[] = "msg_alert_alliance_view_close";
// The alliance's colour changed (nothing observes it yet).
constexpr char kChangeAllianceColor[] = "msg_change_alliance_color";
// A blocked commenter's block was lifted: the entry's uuid as a string.
constexpr char kRefreshDataList[] = "refreshDataList";
// A settings cell opened (an Integer with its kind) or closed (no object).
constexpr char kAllianceFunPosition[] = "msg_alliance_fun_position";
// A heading of the member list was tapped: {"posX", "posY", "rank"} as decimal texts.
constexpr char kAllianceRankTitleClick[] = "alliance_rank_title_click";
// The member list shows its rows again.
constexpr char kAllianceMemberData[] = "msg_alliance_member_data";
// An applicant became a member: the uid as text.
constexpr char kAllianceAcceptOnePlayer[] = "msg_alliance_accept_one_player";

// The player picker: an invited player leaves the list (the uid as text), his cell plays its
// leaving (the uid as text), the list redraws.
constexpr char kRemoveOneInviteData[] = "msg_remove_one_invite_data";
constexpr char kPlayRemoveInviteAni[] = "msg_play_remove_invite_ani";
constexpr char kRefreshInviteData[] = "msg_refresh_invite_data";
// A mail's recipient was picked: the name as text.
constexpr char kMailGiftPlayerChoose[] = "msg.mail.gift.player.choose";

}  // namespace notice

namespace notice {

// A help of the player was accepted: the help id as a string.
constexpr char kUpdateAllianceHelpData[] = "msg_update_alliance_help_data";
// A pop-up kind left the screen: its kind as a string ("3": the alliance help list).
constexpr char kPopupRemove[] = "msg_popup_remove";
// A section header of the alliance sign-in was tapped: the header row.
constexpr char kUpdateItemOrClose[] = "update_item_or_close";
// The daily activity's items changed.
constexpr char kActivityDayRefresh[] = "activity_day_refresh_data";
// A sign-in box was claimed from the reward show: the claim's result.
constexpr char kUpdateChargedSignItemCell02[] = "update_charged_signi_tem_cell_02";
// A contribution step was claimed from the reward show: the claim's result.
constexpr char kAllianceAontriReWardCell[] = "alliance_aontri_reWard_cell";
// A war list row's countdown ended: the open war list prunes and redraws.
constexpr char kUpdateAllianceWarCellData[] = "msg_update_alliance_war_cell_data";
// A resource trade row changed its amount: the row's resource type as text.
constexpr char kUpdateTradeValue[] = "msg_update_trade_value";

// An alliance science row was folded or unfolded: the science list reloads (object: a dictionary
// with "floor" and "open").
constexpr char kUpdateAllScData[] = "msg_update_all_sc_da";
// A rally detail row was tapped: the row's march uuid as an engine string.
constexpr char kAllianceWarDetailCellClick[] = "msg_alliance_war_detail_cell_click";
// The rally leader sent a member home: the member's uid as an engine string.
constexpr char kAllianceQianfan[] = "MSG_ALLIANCE_QIANFAN";

}  // namespace notice
