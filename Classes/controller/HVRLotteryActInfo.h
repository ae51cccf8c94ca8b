#pragma once

#include "Engine.h"

// The lottery's current state; the lottery controller holds one by value. So far the draw counts.
class HVRLotteryActInfo : public engine::Ref {
public:
    virtual bool init() { return true; }

    int type = 1;    ///< 1 the wheel, 2 the card game
    int times1 = 0;  ///< the wheel's draw count, sent back with a wheel draw
    int times2 = 0;  ///< the card game's draw count, sent back with a card draw
};
