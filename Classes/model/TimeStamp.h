#pragma once

// The kind of a time stamp; the game tick tells the observers of a stamp's type.
using TimeStampType = int;

// The types the system installs itself.
enum : TimeStampType {
    TIME_STAMP_EVERY_SECOND = 0,  ///< stamp 0: never runs out, its observers are told every second
    TIME_STAMP_END_OF_DAY = 1,    ///< stamp 1: the end of the current server day
};

// An entry of the game data's time-stamp table (by stamp id).
struct TimeStamp {
    TimeStampType type = TIME_STAMP_EVERY_SECOND;
    int end = 0;  ///< world-clock seconds; 0 or less marks an empty stamp

    bool operator==(const TimeStamp& o) const { return type == o.type && end == o.end; }
    bool operator!=(const TimeStamp& o) const { return !(*this == o); }
};
