#pragma once

// Number texts shown on screens. Each returns the text of an autoreleased engine string: valid
// until the current frame's autorelease pool is drained, so copy it to keep it longer.

// The decimal text of n.
const char* CC_ITOA(int n);
// x rounded to a whole number, no decimals.
const char* CC_ITOA(double x);
// A duration: "hh:mm:ss" up to 86400 s (hours may pass two digits), "Nd hh:mm:ss" above.
// Negative durations show as 00:00:00.
const char* CC_SECTOA(int secs);
