#pragma once

// Notifications of the walking soldier sprites and the city's troop march.
namespace notice {

// A walking soldier starts a segment of its path (the soldier).
constexpr char kCheckZOrder[] = "msg_check_zorder";
// A walking soldier has finished its path (the soldier).
constexpr char kSoldierStop[] = "msg_soldier_stop";

}  // namespace notice
