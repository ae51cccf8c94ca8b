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

private:
    HVRWorldController() = default;
    int m_backToGameCount = 0;
};
