#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One reward box of the daily activity: the points that open it and its rewards.
class HVRDailyActBoxInfo : public engine::Ref {
public:
    static HVRDailyActBoxInfo* create();

    void initData(const engine::Dictionary* dict) { updateData(dict); }
    // The database item of the id.
    void initData(const std::string& id);
    // "point" and "info" when present; a null dictionary changes nothing.
    void updateData(const engine::Dictionary* dict);

    int point = 0;                     ///< "point"
    HVRSafeObject<engine::Ref> info;   ///< "info": the reward information as sent
    int state = 0;                     ///< 0 not reached, 1 claimable, 2 claimed or being claimed
};
