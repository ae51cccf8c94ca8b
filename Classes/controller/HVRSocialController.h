#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The client's copy of the social-network treasure mine, named after the server's keys. The
// login data, the level-up reply and the dig reply replace or patch it; the dig, a friend's help
// push and the self-work reply change it locally. Purged with the other records on a reload.
// Main thread only.
class HVRSocialController {
public:
    HVR_SINGLETON(HVRSocialController, getInstance, purgeData)

    // Every field from its key, an absent key giving 0; a null record changes nothing.
    void parse(const engine::Dictionary* mine);
    // Only the keys present overwrite their fields; a null record changes nothing.
    void parseCollect(const engine::Dictionary* collect);

    // The lock after a dig is running (mineTime in the future).
    bool isLocked() const;
    // Seconds of the lock left; 0 when not locked.
    int lockSecondsLeft() const;
    // Enough miners for a dig (miner != 0 and miner >= xml_miner).
    bool isReadyToDig() const;
    // The level shown: at least 1, at most the configured cap ("goldmine_fb" k4) when one is set.
    int shownLevel() const;
    // min(miner / xml_miner, 1), 0 without a need; the same for exp / xml_exp.
    float minerRatio() const;
    float expRatio() const;

    int id = 0;               ///< "id": the mine record's id
    int exp = 0;              ///< "exp": experience in the level
    int miner = 0;            ///< "miner": miners gathered for the next dig
    double helpTime = 0;      ///< "helpTime": world seconds when the player may work again
    double mineTime = 0;      ///< "mineTime": world seconds when the lock after a dig ends; 0 none
    int goldReward = 0;       ///< "goldReward": 0 while the bind reward is not collected
    int level = 0;            ///< "level"
    int xml_exp = 0;          ///< "xml_exp": experience the level needs
    int xml_gold = 0;         ///< "xml_gold": gold of the level
    int xml_miner = 0;        ///< "xml_miner": miners the level needs before a dig
    double xml_weektime = 0;  ///< "xml_weektime": kept as received

private:
    HVRSocialController() = default;
};
