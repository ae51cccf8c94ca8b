#pragma once

#include <map>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRTalentInfo.h"

// The lord's talents. So far it keeps only the talent table; learning and resetting come with the
// lord's views.
class HVRTalentController : public engine::Ref {
public:
    static HVRTalentController* getInstance();
    // Destroys the singleton; the next getInstance() starts empty.
    static void purgeData();

    // The player's level of a talent; 0 for a talent the table does not hold.
    int getTalentLevel(int talentId) const;

    std::map<int, HVRSafeObject<HVRTalentInfo>> talents;  ///< the talent table by talent id

private:
    HVRTalentController() = default;
};
