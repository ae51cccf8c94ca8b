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

// The input field's text changed (an Integer: the length before an insertion, the character
// count after a deletion).
constexpr char kInputTextEvent[] = "msg_input_text_event";
// The input field grew (an Integer: the height added) or shrank (negative) by one line.
constexpr char kInputAddLine[] = "msg_input_add_line";
// The input field lifted the dialog level above the keyboard.
constexpr char kInputFieldOpen[] = "HVRInputFieldMultiLine.open";
// The input field put the dialog level back.
constexpr char kInputFieldClose[] = "HVRInputFieldMultiLine.close";

}  // namespace notice
