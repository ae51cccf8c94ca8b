#pragma once

#include <map>
#include <string>

#include "Engine.h"

// A march on the world map. A least record until the world map comes: it keeps what the black
// knights and the march queue entries read. Times are milliseconds of the world map's clock.
class HVRMarchInfo : public engine::Ref {
public:
    // Texts empty, the country flag "UN", owner type 2, state, times and tag 0.
    static HVRMarchInfo* create() {
        auto* march = new HVRMarchInfo();
        march->autorelease();
        return march;
    }
    // The keys of a march dictionary; a missing one keeps its default ("tct" absent: -1).
    static HVRMarchInfo* create(const engine::Dictionary* dict);

    // The end of collecting, milliseconds; kept as handed until the collection speeds come.
    double getDigEndTime() const { return digEndTime; }

    std::string uuid;               ///< "uuid": the march's id; empty once the march is gone
    std::string countryFlag = "UN";
    int marchType = 0;              ///< "mType": 1, 10 and 12 change where arrows fly; 4 and 5 rallies, 8 no entry
    int marchTag = 0;               ///< the numeric key tagging its nodes on the map (HVRWorldController::getMarchTag)
    int startPointIndex = 0;        ///< the tile it started from
    int endPointIndex = 0;          ///< "dp": the tile it goes to
    bool isMoving = false;          ///< still on its way
    int ownerType = 2;              ///< "oType": 0 for the player's own marches
    int targetType = 0;             ///< "tType": what is at the target
    int state = 0;                  ///< "sType": 0 out, 1 at the target, 2 back
    double startTime = 0;           ///< "st"
    double endTime = 0;             ///< "et"
    double rallyTime = 0;           ///< "tct"; -1 when the dictionary has none
    std::string team;               ///< "team": the rally the march belongs to
    double collectStart = 0;        ///< "sdt"
    double digEndTime = 0;          ///< the end of collecting
    int territoryStat = 0;          ///< "territoryStat"
    double territoryStartTime = 0;  ///< "territoryStartTime"
    double territoryUpdateTime = 0; ///< "territoryUpdateTime"
    double exploreStart = 0;        ///< "exploreSt"
    double exploreEnd = 0;          ///< "exploreSt" + "exploreTime"
    bool defeated = false;          ///< lost without a return time
    std::map<std::string, int> soldiers;
    std::map<std::string, int> statuses;
};
