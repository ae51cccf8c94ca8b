#pragma once

// Notifications of the mail box's delete bar, posted by the main screen's mail buttons.
namespace notice {

// The delete mode of the mail list changed (selection cleared).
constexpr char kMailDelMsg[] = "mail_del_msg";
// The mail list's edit bar: an Integer, 1 shown, 0 hidden.
constexpr char kMailEditMsg[] = "mail_edit_msg";
// Delete every mail of the list.
constexpr char kMailDelAllMsg[] = "mail_del_all_msg";

}  // namespace notice
