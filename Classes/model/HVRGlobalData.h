#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

// The client's copy of the game state: the server clock, the channel and the application flags.
// Main thread only.
class HVRGlobalData : public engine::Ref {
public:
    static HVRGlobalData* shared();
    // Destroys the game data; the next shared() starts from zero.
    static void purgeData();

    // --- clock ---
    // World seconds: the server time at the last sync, plus device seconds since, plus the zone offset.
    int getWorldTime() const;
    // The server's UTC clock in whole seconds.
    int getTimeStamp() const;
    // A server stamp in seconds on the world clock; 0 for a stamp of 0 or less.
    int64_t changeTime(int64_t serverSeconds) const;
    void setWorldTime(int timeZone, int serverTimeStamp);

    // --- channel and application state ---
    std::string publishRegion;           ///< the channel, set once at start-up from the device bridge
    bool inBackground = false;           ///< true from entering the background until coming back
    bool resumedFromBackground = false;  ///< set on every return to the foreground
    int backgroundTime = 0;              ///< world time when the app last went to the background

    // The player's force (`shili` of the player record); 0 before the login data arrive.
    int playerForce() const { return m_playerForce; }
    void setPlayerForce(int force) { m_playerForce = force; }

    int serverTimeAtSync = 0;  ///< server time in seconds at the last clock sync
    int localTimeAtSync = 0;   ///< device seconds read at that sync
    int timeZoneHours = 0;     ///< the server's zone offset

private:
    HVRGlobalData() = default;

    int m_playerForce = 0;
};
