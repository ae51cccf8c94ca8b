#pragma once

// Notification names of the moderator views.
namespace notice {

// The moderator language chosen in its grid; object: a String with the code.
constexpr char kChangeFlagIcon[] = "changeFlagIcon";
// A kingdom was selected in the moderator pop-up's grid; no object.
constexpr char kRefreshBtnStates[] = "refreshBtnStates";

}  // namespace notice
