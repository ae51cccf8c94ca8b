#pragma once

// Notification names: the own head picture's dialogs (the preset pages, the avatar grid, the
// upload). Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// The head picture pages closed (every close): the profile that opened them scrolls again.
constexpr char kChangePicDlgClosed[] = "msg_change_pic_dlg_closed";
// The head picture pages were left by a tap outside or a confirmed change.
constexpr char kChangePicRemove[] = "change.pic.remove";
// A picture of the avatar grid was tapped (an engine String: the picture name).
constexpr char kPicClick[] = "on_pic_click";

}  // namespace notice
