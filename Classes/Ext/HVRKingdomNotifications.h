#pragma once

// The kingdom screens' notifications.
namespace notice {

// The kingdom was renamed (no object).
constexpr char kKingdomNameChange[] = "kingdom_name_change";
// The kingdom's banner was set (object: the banner code as a String).
constexpr char kKingdomBannerChange[] = "kingdom_banner_change";
// The palace picture was set (object: the palace id as a String).
constexpr char kKingdomPalaceChange[] = "kingdom_palace_change";
// An office's holder was removed in the holder pop-up (object: the office id as an Integer).
constexpr char kRemoveAppointOfficer[] = "remove_appoint_officer";
// An office of the appointment list was tapped (object: the office id as an Integer).
constexpr char kClickOfficialsCellEvent[] = "click_officals_cell_event";
// An office's holder changed in the appointment view (object: the office id as an Integer).
constexpr char kRefreshOfficialsCellData[] = "refres_officals_cell_data";
// The nearest free tile for an invitation mail came (object: {"params", "mailUid"}).
constexpr char kGetNearestPointEnd[] = "msg.get.nearest.point.end";
// A flag of the banner choice was picked, or is the current banner (object: the code as a String).
constexpr char kSelectBannerCell[] = "select_banner_cell";

}  // namespace notice
