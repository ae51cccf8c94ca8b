#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRTalentTable.h"

// The lord's talents: their definitions (the database group "endowment", read when the controller
// is made), the levels learnt and the talent points ("endowment" of the database item 100100 +
// the player's level). Levels stay local until saveTalentData sends them; a clear waits for the
// server's agreement. Main thread only.
class HVRTalentController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() reads the definitions again.
    HVR_SINGLETON(HVRTalentController, getInstance, purgeData)

    // The player's level of a talent; 0 for a talent the table does not hold.
    int getTalentLevel(int talentId) const { return HVRTalentTable::shared()->getTalentLevel(talentId); }

    std::map<int, HVRSafeObject<HVRTalentInfo>>& talents;  ///< the talent table by talent id

    // The login data's "talent": each {"id", "level"} of a known talent sets its level (unknown
    // ids, entries without a number id or with a negative or non-numeric level are skipped), then
    // the points are counted.
    void initController(engine::Dictionary* loginData);
    // Counts the points: the total of the player's level, the remaining total minus every level.
    void makeEndowment();
    // Learns one level when below the maximum and a point remains: posts "talentStatusChange"
    // with the talent id; otherwise nothing.
    void updateTalentLevel(int talentId);
    // Sends "talent.save" with the learnt levels, "id;level" joined by "|" in id order.
    void saveTalentData();
    // The learnt levels as saveTalentData sends them.
    std::string getTalentData() const;
    // Sends "talent.clear" for the item; the levels are cleared when the server agrees
    // (clearTalentLevels).
    void reSetTalentData(const std::string& goodsUid);
    // Every learnt talent back to 0 (a "talentStatusChange" with its id each, in id order), the
    // points counted again, then one "talentStatusChange" without an object.
    void clearTalentLevels();
    // The talent of an id; null when none.
    HVRTalentInfo* getInfoById(int talentId) const;

    int totalPoints = 0;      ///< points the player's level gives
    int remainingPoints = 0;  ///< points left to learn with

private:
    HVRTalentController();
    ~HVRTalentController() override { HVRTalentTable::purgeData(); }
};
