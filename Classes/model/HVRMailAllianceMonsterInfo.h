#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"

// A mail of type 36: an alliance's fight against a monster, with its attackers, the leader, the
// kill rewards and who won them.
class HVRMailAllianceMonsterInfo : public HVRMailInfo {
public:
    static constexpr int kMailType = 36;

    static HVRMailAllianceMonsterInfo* create();
    // The report's content: "index", "xy" (into pointId), the attackers ordered by kills (fewest
    // first, equal kills in the server's order), the leader, each attacker's won kill rewards and
    // the monster ("def").
    void parseContent(const engine::Dictionary* content);

    int index = 0;                                   ///< "index"
    HVRSafeObject<engine::Array> attList;            ///< the attackers; never null once parsed
    std::string leaderName;                          ///< "name" of the attacker whose "leader" is 1
    HVRSafeObject<engine::Array> killRewards;        ///< "killReward"; never null once parsed
    std::map<std::string, HVRSafeObject<engine::Array>> rewardsByUid;  ///< attacker uid -> won rewards
    HVRSafeObject<engine::Dictionary> def;           ///< "def"; empty when missing

    std::string getDescription() const override { return "HVRMailAllianceMonsterInfo"; }
};
