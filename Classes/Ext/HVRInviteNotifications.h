#pragma once

// The invitation screens' notifications.
namespace notice {

// A friend tile of the picker toggled its friend; no object.
constexpr char kFBInviteCellClick[] = "MFB_invite_cell_click";
// An app request was accepted; object: the reply's params (the new inviter's "uid", "name",
// "server").
constexpr char kFBAcceptAppRequest[] = "FB_accetp_app_request";

}  // namespace notice
