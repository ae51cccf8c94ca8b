#pragma once

// The in-game friends' notifications.
namespace notice {

// Objects: the uid as a String where one is named.
constexpr char kDeleteFriendSuc[] = "HVR_DELETE_FRIEND_SUC";
constexpr char kAcceptFriendApplySuc[] = "HVR_ACCEPT_FRIEND_APPLY_SUC";
constexpr char kRejectApplySuc[] = "HVR_REJECT_APPLY_SUC";
constexpr char kReceiveApplyPush[] = "HVR_RECEIVE_APPLY_PUSH";
constexpr char kReceiveMyApplyAcceptedPush[] = "HVR_RECEIVE_MY_APPLY_ACCEPTED_PUSH";
constexpr char kReceiveMeDeletedPush[] = "HVR_RECEIVE_ME_DELETED_PUSH";
constexpr char kHasNewFriendApply[] = "HVR_HAS_NEW_FRIEND_APPLY";
constexpr char kGoldMineAfterWork[] = "HVR_GOLD_MINE_AFTER_WORK";
// A friend list was applied.
constexpr char kGetFriendSuc[] = "HVR_GET_FRIEND_SUC";

}  // namespace notice
