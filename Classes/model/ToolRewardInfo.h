#pragma once

#include "Engine.h"

// One entry of an item's reward list.
class ToolRewardInfo : public engine::Ref {
public:
    // Reward type of an item: its "value" is a dictionary {"id", "num"}.
    static constexpr int kTypeItem = 7;

    static ToolRewardInfo* create(const engine::Dictionary* dict);
    // Reads "type"; for an item the id and count come from the "value" dictionary, for any other
    // type the count is the integer of "value" and the id 0.
    explicit ToolRewardInfo(const engine::Dictionary* dict);

    int type = 0;   ///< "type"
    int id = 0;     ///< item id; 0 unless an item
    int count = 0;  ///< amount
};
