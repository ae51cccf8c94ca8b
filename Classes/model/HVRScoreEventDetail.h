#pragma once

#include <array>
#include <string>

#include "Engine.h"

// One reward record {"type", "value"} of the score event; an item (type 7) carries {"id", "num"}
// as its value. Amounts and ids that are no numbers read 0.
struct HVRScoreReward {
    static constexpr int kTypeItem = 7;

    static HVRScoreReward parse(const engine::Dictionary* reward);

    int type = 0;   ///< "type"
    int value = 0;  ///< the item id for type 7, else "value"
    int count = 0;  ///< the item's "num" for type 7, else "value"
    bool itemWithoutValue = false;  ///< type 7 whose "value" is no dictionary
};

// One step of the score bar: an entry {"score", "reward"} of the "score.info" reply's "reward".
struct HVRScoreThreshold {
    bool present = false;    ///< the entry was a dictionary
    int score = 0;           ///< "score"; 0 when missing or not a dictionary
    bool hasReward = false;  ///< its "reward" held exactly one reward record
    HVRScoreReward reward;   ///< that record
};

// The player's standing in the score event: the "score.info" reply's params.
class HVRScoreEventDetail {
public:
    // A null dictionary leaves every field at its default.
    void parse(const engine::Dictionary* params);

    int score = 0;                ///< "score"
    int rank = 0;                 ///< "rank": the round's place, 0 unranked
    int totalRank = 0;            ///< "totalRank": the overall place, 0 unranked
    std::string nameKey;          ///< "name": the text key of the event's name
    std::string event;            ///< "event": the "|"-separated ids of the ways to earn points
    bool hasThresholds = false;   ///< "reward" was a list of exactly three entries
    std::array<HVRScoreThreshold, 3> thresholds;
};
