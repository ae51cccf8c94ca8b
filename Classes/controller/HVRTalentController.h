#pragma once

#include <map>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRTalentTable.h"

// The lord's talents. So far it keeps only the talent table (the data layer's HVRTalentTable, ended
// with the controller); learning and resetting come with the lord's views.
class HVRTalentController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRTalentController, getInstance, purgeData)

    // The player's level of a talent; 0 for a talent the table does not hold.
    int getTalentLevel(int talentId) const { return HVRTalentTable::shared()->getTalentLevel(talentId); }

    std::map<int, HVRSafeObject<HVRTalentInfo>>& talents;  ///< the talent table by talent id

    // Login step 37: the lord talents (only the section "talent" is kept).
    void initTalentData(engine::Dictionary* loginData);
    // The section of the login data set last handed over.
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }

private:
    HVRTalentController() : talents(HVRTalentTable::shared()->talents) {}
    ~HVRTalentController() override { HVRTalentTable::purgeData(); }
    HVRSafeObject<engine::Dictionary> m_loginData;  ///< kept until the login sections are applied here
};
