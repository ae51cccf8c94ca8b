#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRBattleReport.h"

class HVRBattlePlayer;

// The battle replays: receives a server battle report, keeps its text for replays, parses it into
// HVRBattleObjectManager and switches to the battle scene (scene 2).
class HVRBattleManager : public engine::Ref {
public:
    // Shown when a report is refused or no report is kept.
    static constexpr const char* kNoReportText = "This battle report cannot be replayed.";

    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRBattleManager, shared, purgeData)

    bool isBattleRunning() const { return m_battleRunning; }
    void setBattleRunning(bool running) { m_battleRunning = running; }

    // With a reply: its "report" text, checked whole, becomes the kept report and fills the battle
    // records; without one the kept report is parsed again (a replay). A refused report (empty, not
    // JSON, without its three objects, or out of bounds) shows a notice and changes nothing: the
    // kept text and records stay. Posts "city_resources_update" after a parse. True when parsed.
    bool parseBattleReport(engine::Dictionary* reply = nullptr);
    // A player record of a read report; null for none.
    HVRBattlePlayer* createBPlayer(const HVRBattleReport::Player* player, int side);
    // Asks the server for a mail's battle report and replays it; GM accounts (gmFlag 1) only.
    void mailFightReport(const std::string& reportUid);
    // Removes the wait mark, switches to scene 2 and posts "_msg_transition_finished".
    void goToBattle(engine::Ref* ignored = nullptr);
    // Replays the kept report from the current scene: takes the energy, hides the main screen,
    // keeps the scene to return to, parses and switches. Without a kept good report only a notice.
    void requestBattleInfo(int kind, int unused, int energyCost);
    // The direction a west-facing sprite is drawn with: "NE" -> "NW", "SE" -> "SW", "E" -> "W".
    static std::string getWalkDirect(const std::string& direction);

    int getBattleRequests() const { return m_battleRequests; }
    int getLastBattleKind() const { return m_lastBattleKind; }
    int getReturnSceneId() const { return m_returnSceneId; }
    void setReturnSceneId(int id) { m_returnSceneId = id; }
    const std::string& getReportText() const { return m_reportText; }

    virtual engine::Array* getBattleRoles() const { return m_battleRoles.get(); }
    virtual void setBattleRoles(engine::Array* value) { m_battleRoles = value; }
    virtual engine::String* getRoomId() const { return m_roomId.get(); }
    virtual void setRoomId(engine::String* value) { m_roomId = value; }
    virtual engine::Array* getArrAttackers() const { return m_arrAttackers.get(); }
    virtual void setArrAttackers(engine::Array* value) { m_arrAttackers = value; }
    virtual engine::Array* getArrDefenders() const { return m_arrDefenders.get(); }
    virtual void setArrDefenders(engine::Array* value) { m_arrDefenders = value; }

private:
    HVRBattleManager() = default;

    // Fills the battle records from a report read whole.
    void apply(const HVRBattleReport& report);
    static void refuse(const std::string& why);

    bool m_battleRunning = false;  ///< a battle is being fought
    int m_battleRequests = 0;
    int m_lastBattleKind = -1;
    int m_returnSceneId = 1;  ///< the city unless a replay was started elsewhere
    std::string m_reportText;  ///< the last good report; replays parse it again
    HVRSafeObject<engine::Array> m_battleRoles, m_arrAttackers, m_arrDefenders;
    HVRSafeObject<engine::String> m_roomId;
};
