#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// One reward of a pay-back tier.
struct RepayRewardItem {
    int type = 0;    ///< the server's reward type
    std::string id;  ///< the type as text, or the item id of types 7 and 14
    int value = 0;   ///< the amount
    int kind = 0;    ///< 1 item, 2 type-14 item, 3 resource, 4 type 9, 5 experience, 0 none
};

// A pay-back tier: its point threshold and rewards.
struct RepayRewardStruct {
    int point = 0;
    std::vector<RepayRewardItem> rewards;
};

// The pay-back event: while it runs, purchases add points and tiers unlock at thresholds. The
// logout reload purges it.
class RepayController : public engine::Ref {
public:
    HVR_SINGLETON(RepayController, getInstance, purgeData)
    ~RepayController() override = default;
    virtual int getOldPayPoint() const { return oldPayPoint; }
    virtual int getNewPayPoint() const { return newPayPoint; }
    virtual double getStartTime() const { return startTime; }
    virtual double getEndTime() const { return endTime; }
    virtual bool getChangeLV() const { return changeLV; }

    // The login data's "repayinfo": times, points and tiers; while the event runs the tiers are
    // sorted by points behind a zero tier. Posts "repay.info.init".
    void initRepayInfo(const engine::Dictionary* info);
    // The login data had no "repayinfo".
    void testInfoInit() {}
    // A purchase's new point total ("repay_add"): taken while the event runs and it is higher.
    void addPoint(int points);
    // Never in the "common" channel; else both times known and the world clock strictly between.
    bool isBegin() const;
    // The index of the first tier above the points, else the last; -1 without tiers.
    int getLVIndexByPoint(int points) const;
    // The dialog showed the new points.
    void resetChangeLV();

    std::vector<RepayRewardStruct> repayRewards;  ///< ascending by points while the event runs
    int oldPayPoint = 0;                          ///< points the dialog has shown
    int newPayPoint = 0;                          ///< the player's points
    double startTime = 0;                         ///< server seconds
    double endTime = 0;                           ///< server seconds
    bool changeLV = false;                        ///< the newest points reached another tier

private:
    RepayController() = default;
};
