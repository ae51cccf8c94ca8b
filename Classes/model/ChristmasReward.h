#pragma once

#include <string>

#include "Engine.h"

// One reward record {"type", "value"} as the winter-event pages show it: goods (type 7) carry
// "value" {"id", "num"}, the other types their amount in "value".
struct ChristmasReward {
    static constexpr int kTypeGoods = 7;

    // Null, or goods without a "value" dictionary, give no item id.
    static ChristmasReward parse(const engine::Dictionary* reward);

    bool isGoods() const { return type == kTypeGoods; }

    int type = 0;           ///< "type"
    std::string itemId;     ///< goods: "value"."id"; empty otherwise
    std::string countText;  ///< goods: "value"."num"; other types: "value"; as sent
};
