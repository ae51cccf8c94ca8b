#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRRewardTextSeam.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Rewards: their shown names and pictures. Granting comes with the rewards; so far the reward
// lists handed over are kept.
class HVRRewardController final : public HVRRewardTextSeam {
public:
    HVR_SINGLETON(HVRRewardController, getInstance, purgeData)
    ~HVRRewardController() { detach(this); }

    // The reward records of a "|"-separated reward text, autoreleased; so far the texts are kept
    // and the list is empty.
    engine::Array* getBossReward(const std::string& rewards) override;
    std::vector<std::string> bossRewardTexts;  ///< the texts handed to getBossReward

    // The shown name of a reward: the resource name for types 0 to 4, the item's name for goods
    // (type 7, value the item id) when the item is known, else empty.
    std::string getNameByType(int type, int value) const;
    // The picture of a reward: the resource icon for types 0 to 4, the item's icon for known
    // goods, else empty.
    std::string getPicByType(int type, int value) const;
    // Grants the reward records (shown flying with `show`) and answers their text; for now the
    // list is kept and the text is empty.
    std::string retReward(engine::Array* rewards, bool show);
    struct Granted {
        HVRSafeObject<engine::Array> rewards;  ///< null for no list
        bool show;
    };
    // The lists handed to retReward, oldest first.
    const std::vector<Granted>& grantedRewards() const { return m_granted; }
    // The shown name and the count of reward `index` of a reward list ({"type", "value"}; goods,
    // type 7, carry {"itemId", "num"} as the value): the item's name and "num" for goods, the
    // resource name and the value for the others. Empty and 0 outside the list or for an entry
    // that is no dictionary.
    std::string getRewardNameInArrayByIndex(engine::Array* rewards, int index) const;
    int getRewardCountInArrayByIndex(engine::Array* rewards, int index) const;

private:
    HVRRewardController() { attach(this); }
    std::vector<Granted> m_granted;
};
