#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRHospital.h"

class HVRArmyInfo;
class HVRTreatInfo;

// The rule book of the player's troops: soldiers (four classes of two arms each), traps and
// missiles, and the wounded in the hospital. The records live in the game data (`soldiers`,
// `forts`, `missiles`, `treats`); this controller computes from them (training and healing time
// and cost, how many wounded the resources heal, totals, upkeep, load, capacities, the squares of
// the training field), sends the completion commands and applies the server's count updates.
// Effect values are per cent (HVRCommonUtils::getEffectValueByNum). The healing finish time is the
// data layer's HVRHospital, ended with the controller. Main thread only.
class HVRArmyController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts with no healing.
    HVR_SINGLETON(HVRArmyController, getInstance, purgeData)

    // --- training ---
    // Whole seconds to train `count` units: soldiers with the training buildings' "para2" (type
    // 410000) and their arm's effect (113 to 116) plus effect 66, missiles with type 431000 and
    // effect 68, traps with type 416000 and effect 67.
    int getTrainTime(int count, const HVRArmyInfo& army) const;
    // count x the per-unit cost, clamped to int.
    int getTrainSilver(int count, const HVRArmyInfo& army) const;
    int getTrainWood(int count, const HVRArmyInfo& army) const;
    int getTrainFood(int count, const HVRArmyInfo& army) const;
    int getTrainIron(int count, const HVRArmyInfo& army) const;
    int getTrainStone(int count, const HVRArmyInfo& army) const;

    // --- healing (0 for a hospital entry whose soldier type is unknown) ---
    // count x time x heal_time per mille, shortened by effect 121.
    int getTreatTime(int count, const HVRTreatInfo& treat) const;
    // The training cost x heal_res per cent (silver: heal_silver) x (1 - effect 108 / 100).
    int getTreatSilver(int count, const HVRTreatInfo& treat) const;
    int getTreatWood(int count, const HVRTreatInfo& treat) const;
    int getTreatFood(int count, const HVRTreatInfo& treat) const;
    int getTreatIron(int count, const HVRTreatInfo& treat) const;
    int getTreatStone(int count, const HVRTreatInfo& treat) const;
    // The wounded the player's food, wood, iron and stone can heal, the highest tier first; sets
    // each entry's chosen count (treatNum). A resource the type does not cost, or whose
    // healing is free, sets no limit; the walk stops at the first type the resources cannot heal
    // whole.
    int getTreatSolidierMaxNum();

    // --- totals ---
    int getTotalArmy() const;  ///< free and marching soldiers
    int getTotalFree() const;  ///< free soldiers
    int getTotalTreat() const; ///< soldiers being healed
    int getTotalDead() const;  ///< wounded soldiers
    int getTotalFortNum() const;  ///< free traps
    // Free soldiers of a class: 2, 3, 4 hold the arms 2c-1 and 2c; every other arm counts as 1.
    int getTotalFreeByType(int soldierClass) const;
    // Capacity from the buildings' "para1": kind 0 training (410000), 1 wall traps (419000, plus
    // effect 88), 2 hospital (411000, plus effect 73, times effect 57); `raw` gives the plain sum.
    int getMaxNumByType(int kind, bool raw) const;

    // --- upkeep and load ---
    // Food per hour of every soldier, less the cafeteria's reduction; never below 0.
    int getTotalUpKeep() const;
    // Food per hour of the type's free and marching soldiers, or of `count` of them; effect 64
    // lowers it (0 at 100 or more).
    int getUpKeep(const HVRArmyInfo& army) const;
    int getUpKeep(const HVRArmyInfo& army, int count) const;
    // (count x load) x (1 + effect 78 / 100), the effect read with `flag`; the name is not used.
    float getLoad(const HVRArmyInfo& army, bool flag, int count, const std::string& name) const;

    // The training field: squares per class 1-4 (at most 30 together), then the free soldiers per
    // class.
    std::array<int, 8> getSoldierSqerNum() const;
    // Units a training building unlocks: "level;id" pairs joined by "|", looked up in the trap
    // table (fort), the missile table (missile) or the soldier table; each found record takes its
    // unlock level. Highest unlock level first.
    std::vector<std::string> getCreateSoldierIds(const std::string& list, bool fort, bool missile);

    // Speeds a training or healing queue (its key) up with one item: false, "102198" shown, when
    // the item is not owned.
    bool costCD(int key, const std::string& itemId) { return speedUpQueueWithItem(key, itemId, 1); }
    // The item speed-up of the queue holding the key (as text): one owned item is used (none
    // needed without an item id) and "queue.ccd" sent, its speed-up reported as `reportKind`;
    // false, "102198" shown and nothing sent when the item is not owned. True also when no queue
    // holds the key.
    static bool speedUpQueueWithItem(int key, const std::string& itemId, int reportKind);

    // --- completion commands ---
    // "army.complete" (the soldier's training finish time cleared first), "fort.build.done" and
    // "missile.build.done" (the same on the trap or missile), "hospital.cure.done" (the healing
    // finish time 0).
    void startFinishForce(const std::string& soldierId, const std::string& queueUuid, bool flag);
    void startFinishFort(const std::string& fortId, const std::string& queueUuid);
    void startFinishMissile(const std::string& missileId, const std::string& queueUuid);
    void startFinishHospital(const std::string& queueUuid);

    // --- hospital state ---
    // The healing finish: a server time in seconds, on the world clock unless 0.
    void setTreatFinishTime(int serverSeconds);
    int getTreatFinishTime() const { return m_treatFinishTime; }
    // The healing ends at t (world seconds). At 0 every hospital entry's healed soldiers go back to
    // their free soldiers, a hint card shows and "armyNumChange", "msg_troops_change" and
    // "go.to.healthing" are posted.
    void setTreatEndTime(double t);
    // The healing is cancelled: the soldiers being healed are wounded again.
    void cancelTreate();

    // --- server updates; a dictionary without a known "id" changes nothing ---
    // A hospital entry's "dead" (its healing ends).
    void refreshTreat(const engine::Dictionary* dict);
    // A hospital entry's "dead"; an unknown id is a new entry.
    void refreshTreatDeadNum(const engine::Dictionary* dict);
    // A trap's "free".
    void refreshFortFreeNum(const engine::Dictionary* dict);
    // A soldier's "free" and "march"; "armyNumChange" and "msg_troops_change" are posted always.
    void refreshArmyFreeNum(const engine::Dictionary* dict);
    // The player's own lord (created when missing) takes "leaderState".
    void refreshLeaderState(const engine::Dictionary* dict);

private:
    HVRArmyController() : m_treatFinishTime(HVRHospital::shared()->finishTime) {}
    ~HVRArmyController() override { HVRHospital::purgeData(); }

    int& m_treatFinishTime;  ///< healing finish time, world seconds; 0 none
};
