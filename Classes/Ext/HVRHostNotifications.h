#pragma once

// Notification names: what the Java host, the device and the social bridges report.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// The deep-link data arrived (saved under the same key).
constexpr char kBranchLinkData[] = "BranchLinkData";
// The invitation link was made.
constexpr char kBranchLinkUrl[] = "BranchLinkUrl";
// The like button's result arrived.
constexpr char kFBLikeResult[] = "FBLikeResult";
// The device is online again.
constexpr char kNetworkAvailable[] = "NetworkAvailable";
// The social login succeeded (the uid as a String).
constexpr char kFBLoginSucess[] = "MFBLoginSucess";
// The game-service sign-in succeeded (the player id as a String).
constexpr char kGPLoginSucess[] = "MGPLoginSucess";
// Whether the player likes the game page (a Bool).
constexpr char kFBFans[] = "MFBFans";
// A request dialog ended.
constexpr char kFBRequestResult[] = "MFBRequestResult";
// A feed post was published.
constexpr char kFBFeedDialogResult[] = "MFBFeedDialogResult";
// A help request went out on the social network.
constexpr char kFBAskForHelpResult[] = "MFBAskForHelpResult";
// The social user id arrived (saved under the same key).
constexpr char kFBRequestUserId[] = "FB_request_user_id";
// The friends who play arrived.
constexpr char kFBFriendsList[] = "MFBFriendsList";
// The friends to invite arrived.
constexpr char kFBInviteFriends[] = "MFBInviteFriends";
// The friends who sent requests arrived.
constexpr char kFBAppRequestFriendsList[] = "FB_app_request_FriendsList";
// The picked photo's path arrived (a String).
constexpr char kGetHeadImgUrl[] = "MSG_GetHeadImgUrl";
// A game-service login answered: a JSON text of "msgId", "userName" and "userId" (a String).
constexpr char kResponsed3rdPlatform[] = "onResponsed3rdPlatform";
// The result of a network check (a String).
constexpr char kPingResult[] = "ping_result";

}  // namespace notice
