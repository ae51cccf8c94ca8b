#pragma once

#include <string>

#include "Engine.h"

// One reward: a resource or an item.
class HVRRewardItem : public engine::Ref {
public:
    static constexpr int kTypeItem = 16;  ///< an item of the game database

    static HVRRewardItem* create(int type, int itemId);
    explicit HVRRewardItem(int rewardType = 0, int rewardItemId = 0) : type(rewardType), itemId(rewardItemId) {}

    // The shown name: a text per resource type, the item's name for type 16; empty otherwise.
    std::string getItemName() const;
    // The resource name of a reward of types 0 to 4 (as the reward controller names rewards);
    // empty for any other type.
    static std::string resourceName(int type);

    int type = 0;    ///< reward type
    int itemId = 0;  ///< the item of type 16
};
