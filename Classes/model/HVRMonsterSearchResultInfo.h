#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One monster-search result: kept in a mail of type 12 and by the world controller.
class HVRMonsterSearchResultInfo : public engine::Ref {
public:
    static HVRMonsterSearchResultInfo* create();
    HVRMonsterSearchResultInfo() = default;
    // "t" and "time", and each other key when present.
    void setInfo(const engine::Dictionary* dict);

    int t = 0;                           ///< "t": kind of event
    int time = 0;                        ///< "time"
    int fr = 0;                          ///< "fr"
    int wp = 0;                          ///< "wp": camp tile index
    HVRSafeObject<engine::Ref> dead;     ///< "dead": soldier id to count
    std::string itemId;                  ///< "itemId"
    std::string npcId;                   ///< "npcId"
    std::string fid;                     ///< "fid": battle report id
    std::string eventText;               ///< the event's line, built by the world's search list
    int exp = 0;                         ///< "exp"
    std::string resType;                 ///< "resType": resource types joined by "|"
    std::string resValue;                ///< "resValue": their amounts joined by "|"
    std::string armyId;                  ///< "armyId"
    bool fightflag = false;              ///< "fightflag"
};
