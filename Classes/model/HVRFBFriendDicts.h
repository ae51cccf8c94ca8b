#pragma once

#include <string>

#include "Engine.h"

// The social network's lists as the kit stores them (JSON arrays), turned into the dictionaries of
// texts the invitation screens share. A text that is no JSON array gives an empty array; items
// that are no objects are left out; missing texts are empty. Each result is autoreleased.
namespace HVRFBFriendDicts {

// Pending app requests ("appRequestFriends"): {"id", "created_time", "fromId", "fromName"} from
// "id", "created_time", "from" {"id", "name"}.
engine::Array* appRequestsFromJson(const std::string& json);
// Invitable friends ("inviteFriends"): {"id", "name", "picture" (from "picture" {"data" {"url"}}),
// "flag" "0"}.
engine::Array* invitableFriendsFromJson(const std::string& json);
// Friends who play ("installFriendsInfo"): {"id", "name", "picture" (the square profile picture of
// the id), "flag" "1"}.
engine::Array* installedFriendsFromJson(const std::string& json);

// The text with its ASCII letters in upper case; other bytes stay as they are.
std::string upperAscii(std::string text);
// Whether a non-empty name, its ASCII letters in upper case, contains the query (already upper).
bool nameMatches(const std::string& name, const std::string& upperQuery);

}  // namespace HVRFBFriendDicts
