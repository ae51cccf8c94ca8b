#pragma once

// Notification names: small widgets and reward animations.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A check box was ticked (the check box as the object).
constexpr char kCheckBoxSelect[] = "checkBoxSelect";
// A check box was cleared (the check box as the object).
constexpr char kCheckBoxUnselect[] = "checkBoxUnselect";
// A reward icon reached the head picture: the heads-up display shakes it.
constexpr char kShakeHead[] = "msg_uicomponent_shake_head";
// A new reward fly-in starts: an older one on screen leaves.
constexpr char kRemoveRewardAllHint[] = "removeRewardAllHint";

}  // namespace notice
