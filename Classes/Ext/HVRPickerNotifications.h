#pragma once

// Notification names: the snap pickers (arc, army, colour-type and hero pickers).
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A picker cell was tapped to confirm it (an HVRArcCellClick: the picker and the item index).
constexpr char kArcCellClick[] = "msg_arc_cell_click";
// A touch on a picker began inside (true) or outside (false) its touch area (a Bool).
constexpr char kTouchArcView[] = "msg_touch_arc_view";

}  // namespace notice
