#pragma once

// Notification names of the social-network treasure mine's views.
namespace notice {

// The friend tiles redraw their help marks.
constexpr char kFBRefreshFriendData[] = "FB_refresh_friend_data";
// An invite tile was tapped: the treasure mine opens its call for help.
constexpr char kFBOpenInviteView[] = "FB_open_invite_view";

}  // namespace notice

namespace notice {

// The player's friends working in the social gold mine changed: its worker row is redrawn.
constexpr char kSendSelfToWork[] = "sendSelfToWork";

}  // namespace notice
