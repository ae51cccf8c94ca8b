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
    // The mail (HVRMailInfo::parse; the folder keeps its kind), then each dictionary of the
    // "monster" list up to the first entry that is none.
    void parse(const engine::Dictionary* mail) override;

    HVRSafeObject<engine::Array> reports;  ///< HVRMailMonsterInfo records; never null
    int firstExp = 0;  ///< the newest report's experience

    std::string getDescription() const override { return "HVRMailMonsterCellInfo"; }

protected:
    HVRMailMonsterCellInfo();
};
