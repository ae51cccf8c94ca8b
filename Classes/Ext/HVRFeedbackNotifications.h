#pragma once

// Notifications of the tester feedback.
namespace notice {

// The list of points arrived; object: the reply's parameter dictionary.
constexpr char kTestFeedbackCmdBack[] = "TESTFEEDBACK_CMDBACK";
// An answer was edited; object: a dictionary with "index" and "suggestion".
constexpr char kTestFeedbackDataChange[] = "TESTFEEDBACK_DATACHANGE";
// The list is ready for the feedback screen.
constexpr char kTestFeedbackOpen[] = "TESTFEEDBACK_OPEN";
// The form's edit boxes: "0" when one starts editing, "1" 0.5 s after it stops; object: a String.
constexpr char kTestFeedbackEdit[] = "TESTFEEDBACK_EDIT";
// The suggestion editor closed; object: an Integer with the point's index.
constexpr char kTestEditViewClose[] = "TestEditView.CLOSE.EVENT";

}  // namespace notice
