#pragma once

#include <cstdint>
#include <functional>

// The device clock behind every game time. Game code reads the device time only through here, so
// tests can set it; the server clocks of the game data are built on top of it.
class HVRClock {
public:
    // Device time in milliseconds since the epoch.
    using Source = std::function<int64_t()>;

    // Device seconds since the epoch (the system's time() unless a source is set).
    static int64_t deviceSeconds();
    static int64_t deviceMilliseconds();

    // Replaces the device clock; an empty source restores the system clock.
    static void setDeviceTimeSource(Source source);
    // Fixes the device clock at a moment (seconds); advanceDeviceTime moves it on, fixing a running
    // clock at its current time first.
    static void setDeviceTime(int64_t seconds);
    static void advanceDeviceTime(int64_t seconds);
    static void useSystemClock();

    // Seconds of a clock that never jumps with the device clock (the system's steady clock unless
    // a source is set); only differences mean anything. Ages of requests in flight use it.
    static int64_t monotonicSeconds();
    static int64_t monotonicMilliseconds();
    // Replaces the steady clock (milliseconds) and forgets earlier advances; an empty source
    // restores the steady clock.
    static void setMonotonicSource(Source source);
    // Moves the monotonic clock on by the seconds (tests).
    static void advanceMonotonic(int64_t seconds);

    // Server UTC seconds now: the server time at the last sync plus device seconds since.
    static int timeStamp(int serverTimeAtSync, int localTimeAtSync);
    // A server UTC stamp in seconds moved into the server's zone; 0 for a stamp of 0 or less.
    static int64_t toWorldSeconds(int64_t serverSeconds, int zoneHours);
    // World milliseconds back to server UTC milliseconds.
    static double toServerMilliseconds(double worldMilliseconds, int zoneHours);
};
