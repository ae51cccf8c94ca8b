#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRGCMRewardInfo.h"

// Rewards granted outside a dialog's own flow: applies reply dictionaries and reward records to the
// game data and flies them over the screen, and keeps the pending rewards of pushed activities.
// The amounts shown are the server's; the server grants them.
class HVRGCMRdController : public engine::Ref {
public:
    HVR_SINGLETON(HVRGCMRdController, getInstance, purgeData)
    ~HVRGCMRdController() override = default;

    // The login data's "pushActivity" replaces the pending rewards; posts "city_gcmreward_update".
    void initGCMRewardData(const engine::Dictionary* loginData);
    // The player claims the reward of that activity: its record goes, "activity.accept.reward" is
    // sent. Posts "city_gcmreward_update".
    void sendReward(const std::string& actId);
    // A reply naming resources by key ("money", "wood", ... "goods", "general"): the game data
    // takes the new amounts; answers the fly list (name, difference, ...). An "E100049" error
    // offers the client update and answers an empty list. Only an amount or goods count that
    // reads as a number of at least 0 (HVRDictReader::getAmount) changes what is stored.
    engine::Array* retReward(const engine::Dictionary* reply);
    // Reward records {"type", "value", "total"}: applied, and flown when fly; answers the fly list.
    // A "total" or item "count" changes what is stored by the same rule.
    engine::Array* retReward2(const engine::Array* list, bool fly);
    // The fly list of reward records without applying them (item records as their "value").
    engine::Array* getFlyArr(const engine::Array* list);
    // A fly list (name, amount, ...) floats up from the centre.
    void flyReward(const engine::Array* flyList);
    // Items {"itemId", "count"} fly in rows of four to the player's portrait, showing "count" over
    // the owned count.
    void flyToolReward(const engine::Array* itemList);
    // The picture of a fly-list entry; empty for an unknown name.
    std::string getPicByType(const std::string& name, int number) const;
    const std::vector<HVRGCMRewardInfo>& getRewards() const { return gcmRewards; }

    std::vector<HVRGCMRewardInfo> gcmRewards;  ///< pending pushed-activity rewards, in arrival order

private:
    HVRGCMRdController() = default;
};
