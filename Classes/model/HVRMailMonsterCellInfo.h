#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"

// A mail of type 18: the folder of the player's monster battle reports (HVRMailMonsterInfo, in
// the server's order, newest first).
class HVRMailMonsterCellInfo : public HVRMailInfo {
public:
    static constexpr int kMailType = 18;

    static HVRMailMonsterCellInfo* create();
    // "uid", "createTime" (ms), "unread", "totalNum" and each dictionary of the "monster" list.
    void parse(engine::Dictionary* mail);

    HVRSafeObject<engine::Array> reports;  ///< HVRMailMonsterInfo records; never null
    int totalNum = 0;
    int unread = 0;
    int firstExp = 0;  ///< the newest report's experience

    std::string getDescription() const override { return "HVRMailMonsterCellInfo"; }

protected:
    HVRMailMonsterCellInfo();
};
