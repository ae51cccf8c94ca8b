#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One month card: after it is bought it gives a daily reward for `count` days. The game data
// keeps the cards in `monthCards` by item id.
class HVRMonthCardInfo : public engine::Ref {
public:
    static HVRMonthCardInfo* create(const engine::Dictionary* dict);
    explicit HVRMonthCardInfo(const engine::Dictionary* dict);

    // Applies a server card; "count" and "reward" only when sent. Without a dictionary the card
    // forgets its item, its days and today's reward.
    void setServerInfo(const engine::Dictionary* dict);

    // Owned and days left.
    bool canReward() const { return buy && times < count; }
    // Counts one reward day (the reward reply): today's reward is taken, or the card ends (not
    // owned, no days, nothing taken) when that was its last day. Returns canReward() after counting.
    bool addTime();
    // True while the card can reward and today's reward is still to take.
    bool isAlreadyReward() const { return canReward() && !accepted; }
    // A new day: today's reward may be taken again. Returns canReward().
    bool resetCard();
    // The purchase: a card not yet owned starts with no days used.
    void buyCard();

    int getTimes() const { return times; }
    bool getAccepted() const { return accepted; }
    int getCount() const { return count; }
    bool getBuy() const { return buy; }
    std::string getItemId() const { return itemId; }
    engine::Array* getReward() const { return reward.get(); }

private:
    std::string itemId;                  ///< "itemId"
    int times = 0;                       ///< "times": reward days used
    bool accepted = false;               ///< "accepted": today's reward taken
    int count = 0;                       ///< "count": reward days in all
    bool buy = false;                    ///< "available": owned and running
    HVRSafeObject<engine::Array> reward; ///< "reward": the daily reward
};
