#pragma once

// Notification names of the chat, its commands and the mail lists the Java chat hands over.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A chat list changed or a translation arrived (no object).
constexpr char kChatUpdate[] = "chat_update";
// Mails or chat-room messages came (an Integer: their number).
constexpr char kMailListAdd[] = "mailListAdd";
// The conversations of the mail list changed.
constexpr char kMailPersonChatChange[] = "mailPerson_Chat_Change";
// The chat block list lost an entry.
constexpr char kRefreshShieldPanel[] = "refreshShieldPanel";
// A chat room was made.
constexpr char kMailSendSuccess[] = "mail_send_success";
// The chat room being written to got its members' names (no object).
constexpr char kMailRoomNameRefresh[] = "mail.room.name.refresh";
// The quests' rewards arrived.
constexpr char kQuestRewardDataBack[] = "questRewardDataBack";

}  // namespace notice
