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
    // Replays the kept battle report; the replay itself comes with the battles, until then the
    // request and the scene to return to are kept.
    void requestBattleInfo(int kind, int unused, int energyCost);
    int getBattleRequests() const { return m_battleRequests; }
    int getLastBattleKind() const { return m_lastBattleKind; }
    int getReturnSceneId() const { return m_returnSceneId; }
    // The facing whose art a sprite shows, mirrored, for an east-side facing: "NE" gives "NW",
    // "SE" gives "SW", "E" gives "W"; any other text is returned unchanged.
    static std::string getWalkDirect(const std::string& direction);

private:
    HVRBattleManager() = default;

    bool m_battleRunning = false;  ///< a battle is being fought
    int m_battleRequests = 0;
    int m_lastBattleKind = -1;
    int m_returnSceneId = 1;  ///< the city unless a replay was started elsewhere
};
