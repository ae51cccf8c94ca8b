#pragma once

#include "Engine.h"

// The one-second game tick and the game's connection and lifecycle services; the tick comes with
// the scene framework.
class HVRGameController : public engine::Ref {
public:
    static HVRGameController* getInstance();

    // The channel's own quit flow ("uc_ad" and "360").
    void platformQuit();
    // Quits: tells the Java side to finish and ends the engine.
    void quitGame(engine::Ref* sender);
    int quitRequests() const { return m_quitRequests; }

private:
    HVRGameController() = default;
    int m_quitRequests = 0;
};
