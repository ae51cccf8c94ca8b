/*
 * Formats integers, doubles and durations through autoreleased engine strings, whose buffers the
 * returned pointers borrow.
 */
#include "Ext/HVRTextHelpers.h"

#include "base/Values.h"

using engine::String;

const char* CC_ITOA(int n) { return String::createWithFormat("%d", n)->getCString(); }

const char* CC_ITOA(double x) { return String::createWithFormat("%.f", x)->getCString(); }

const char* CC_SECTOA(int secs) {
    // A countdown that overshoots would otherwise show negative fields.
    if (secs < 0) secs = 0;
    const int minutes = (secs / 60) % 60;
    const int seconds = secs % 60;
    // Exactly 86400 still takes this form and shows 24:00:00; 90061 takes the next one and shows
    // 1d 01:01:01.
    if (secs <= 86400) return String::createWithFormat("%02d:%02d:%02d", secs / 3600, minutes, seconds)->getCString();
    return String::createWithFormat("%dd %02d:%02d:%02d", secs / 86400, (secs / 3600) % 24, minutes, seconds)
        ->getCString();
}
