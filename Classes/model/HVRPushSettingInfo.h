#pragma once

#include "Engine.h"

// One push-notice setting of the login data.
class HVRPushSettingInfo : public engine::Ref {
public:
    static HVRPushSettingInfo* create();
    bool init() { return true; }

    // Reads "type", "status" and "audio"; a missing key reads 0.
    void parse(const engine::Dictionary* dict);

    int status = 0;  ///< "status": switched on
    int type = 0;    ///< "type": the notice category
    int audio = 0;   ///< "audio": with sound
};
