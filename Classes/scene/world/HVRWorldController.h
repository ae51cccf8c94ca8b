#pragma once

#include "Engine.h"

// The world map's controller. Only the return-to-game hook exists so far.
class HVRWorldController : public engine::Ref {
public:
    static HVRWorldController* getInstance();

    // After a return to the foreground: forgets cached marches and asks for the map again.
    void doWhenBackToGame(engine::Array* marches, bool flag);
    // How many times doWhenBackToGame ran (nothing is cached yet to forget).
    int backToGameCount() const { return m_backToGameCount; }

    // Tiles of the 1201 x 1201 map are numbered x + y * 1201 + 1.
    static constexpr int kMapWidth = 1201;
    // The tile of an index 1 to 1442401; (1, 1) for any other index.
    engine::Vec2 getPointByIndex(int index) const;

    // The server time in milliseconds: the device clock plus the offset of the last resetTime.
    double getTime() const;
    // Stores the offset of the server time (milliseconds) from the device clock.
    void resetTime(double serverMilliseconds);

private:
    HVRWorldController() = default;
    int m_backToGameCount = 0;
    double m_timeOffset = 0;  ///< server milliseconds minus device milliseconds
};
