#pragma once

// Notifications of the tester feedback.
namespace notice {

// The list of points arrived; object: the reply's parameter dictionary.
constexpr char kTestFeedbackCmdBack[] = "TESTFEEDBACK_CMDBACK";
// An answer was edited; object: a dictionary with "index" and "suggestion".
constexpr char kTestFeedbackDataChange[] = "TESTFEEDBACK_DATACHANGE";
// The list is ready for the feedback screen.
constexpr char kTestFeedbackOpen[] = "TESTFEEDBACK_OPEN";

}  // namespace notice
