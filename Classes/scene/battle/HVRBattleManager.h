#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The battles. So far only whether one runs; the battle itself comes with the battles and titan.
class HVRBattleManager : public engine::Ref {
public:
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRBattleManager, shared, purgeData)

    bool isBattleRunning() const { return m_battleRunning; }
    void setBattleRunning(bool running) { m_battleRunning = running; }

private:
    HVRBattleManager() = default;

    bool m_battleRunning = false;  ///< a battle is being fought
};
