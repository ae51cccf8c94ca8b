#pragma once

// Notifications of the mail box: the delete bar, posted by the main screen's mail buttons, and the
// replies of the mail commands (the list changes are in HVRGameDataNotifications.h and
// HVRChatNotifications.h).
namespace notice {

// A mail's reward was collected: a String, the mail's uid.
constexpr char kMailGetRewardRefresh[] = "mailGetRewardRefresh";
// A gift mail's outcome: an Integer, 1 sent, 0 failed.
constexpr char kMailSendGiftSuccess[] = "mail_send_gift_success";
// A gift item was chosen in the gift chooser: an Integer, the item id.
constexpr char kMailGiftChoose[] = "msg.mail.gift.choose";

// The delete mode of the mail list changed (selection cleared).
constexpr char kMailDelMsg[] = "mail_del_msg";
// The mail list's edit bar: an Integer, 1 shown, 0 hidden.
constexpr char kMailEditMsg[] = "mail_edit_msg";
// Every swiped-open mail row closes; no object.
constexpr char kMailListDeleteRecover[] = "mailListdeleterecover";
// The open mail list loads its next page; no object.
constexpr char kMailReloadMore[] = "mailreloadmore";
// The mail box's check box: a Bool, its state.
constexpr char kSelectAll[] = "selectAll";
// Delete every mail of the list.
constexpr char kMailDelAllMsg[] = "mail_del_all_msg";

// A gathering or resource-help folder's reports changed; no object.
constexpr char kMailResourceListChange[] = "mailResource_List_Change";
// The monster folder's reports changed; no object.
constexpr char kMailMonsterListChange[] = "mailMonster_List_Change";
// A chat room's messages changed: a String, "push" or "translate".
constexpr char kMailRoomMsgChange[] = "mail.room.msg.change";
// Chat messages of a banned sender took the ban; no object.
constexpr char kChatBan[] = "chat_ban";

}  // namespace notice

namespace notice {

// The nearest free tile for a teleport invitation was looked up: a Dictionary with "mailUid" and
// "params" (the reply: "errorCode" or "point").
constexpr char kGetNearestPointEnd[] = "msg.get.nearest.point.end";

}  // namespace notice
