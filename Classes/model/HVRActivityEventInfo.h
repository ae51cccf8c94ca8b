#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The score event that runs for the player: phases, targets and rank rewards. Every key is read
// only when present, so a partial dictionary updates only what it carries.
class HVRActivityEventInfo : public engine::Ref {
public:
    HVRActivityEventInfo();
    ~HVRActivityEventInfo() override = default;
    virtual engine::Array* getRankReward() const { return rankReward.get(); }
    // A null list leaves an empty array.
    virtual void setRankReward(engine::Array* list) { rankReward = list ? list : engine::Array::create(); }
    virtual engine::Array* getTotalRankReward() const { return totalRankReward.get(); }
    virtual void setTotalRankReward(engine::Array* list) {
        totalRankReward = list ? list : engine::Array::create();
    }
    virtual bool init() { return true; }

    // A null dictionary changes nothing.
    void parse(const engine::Dictionary* dict);
    // Times, server texts and phases back to empty or 0, both arrays emptied; `name` stays.
    void reset();

    int readyTime = 0;                             ///< "readyTime", world clock: announcement
    int beginTime = 0;                             ///< "beginTime", world clock: counting starts
    int endTime = 0;                               ///< "endTime", world clock
    std::string id;                                ///< "id"
    std::string events;                            ///< "events": "|"-separated action ids
    std::string target;                            ///< "target"
    std::string reward;                            ///< "reward"
    std::string name;                              ///< display name, written by the event views
    int curPhase = 0;                              ///< "curPhase" + 1; 0 when never sent
    int maxPhase = 0;                              ///< "maxPhase" + 1
    HVRSafeObject<engine::Array> rankReward;       ///< "rankReward": by rank of this phase
    HVRSafeObject<engine::Array> totalRankReward;  ///< "totalRankReward": by total rank
};
