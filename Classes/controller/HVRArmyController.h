#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The player's troops: totals of the soldier, trap and hospital tables of the game data, the
// hospital's healing time, the server's updates of those tables and the completion commands of
// training and healing. The training screens and their rules come with the city dialogs.
class HVRArmyController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRArmyController, getInstance, purgeData)

    // The healing finish time in whole seconds (the server's milliseconds / 1000).
    void setTreatFinishTime(int seconds) { m_treatFinishTime = seconds; }
    int getTreatFinishTime() const { return m_treatFinishTime; }
    // The healing ends at t (world seconds). At 0 every hospital entry's healed soldiers go back to
    // their free soldiers, a hint card shows and "armyNumChange", "msg_troops_change" and
    // "go.to.healthing" are posted.
    void setTreatEndTime(double t);
    // The healing is cancelled: the soldiers being healed are wounded again.
    void cancelTreate();

    // The food the army eats per hour; the upkeep rule comes with the troops' economy, until then
    // the value handed over.
    int getTotalUpKeep() const { return totalUpKeep; }
    int totalUpKeep = 0;

    // Sums over the hospital table: soldiers being healed, wounded soldiers.
    int getTotalTreat() const;
    int getTotalDead() const;

    // Server updates: a hospital entry's "dead" (its healing ends), a soldier's "free" and "march";
    // an id the tables lack changes nothing.
    void refreshTreat(const engine::Dictionary* dict);
    void refreshArmyFreeNum(const engine::Dictionary* dict);

    // The completion commands of collected jobs: "army.complete" (the soldier's training finish
    // time cleared first), "fort.build.done", "hospital.cure.done" (the healing finish time 0).
    void startFinishForce(const std::string& soldierId, const std::string& queueUuid, bool flag);
    void startFinishFort(const std::string& fortId, const std::string& queueUuid);
    void startFinishHospital(const std::string& queueUuid);
    // Missiles come with the missile building; the request is kept.
    void startFinishMissile(const std::string& missileId, const std::string& queueUuid) {
        m_lastMissileFinish = missileId + ";" + queueUuid;
    }
    const std::string& getLastMissileFinish() const { return m_lastMissileFinish; }

private:
    HVRArmyController() = default;

    int m_treatFinishTime = 0;  ///< healing finish time, seconds; 0 none
    std::string m_lastMissileFinish;
};
