#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// The lottery's current state; the lottery controller holds one by value.
class HVRLotteryActInfo : public engine::Ref {
public:
    virtual bool init() { return true; }

    int type = 1;    ///< 1 the wheel, 2 the card game
    int times1 = 0;  ///< the wheel's draw count, sent back with a wheel draw
    int times2 = 0;  ///< the card game's draw count, sent back with a card draw
    // The turned cards by card position 0..8: [code, count, draw index], and "1" once the
    // reward preview matched it to one of its slots.
    std::map<int, std::vector<std::string>> reward2Map;
    // The nine rewards of the board by slot 0..8 in the stored layout order: [code, count].
    std::map<int, std::vector<std::string>> rewardInfo;
    // The code of every turned card, in draw order.
    std::vector<std::string> drawnRewardIds;
};
