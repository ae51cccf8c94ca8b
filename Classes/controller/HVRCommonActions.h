#pragma once

#include <string>

#include "Engine.h"

// The common operations that send a command or ask several controllers: the tutorial's step
// records, the month card's claim, purchase and reward flight and a new account's stored flags.
// The questions that only read the game data are HVRCommonUtils'. Main thread only.
class HVRCommonActions {
public:
    // Reports a tutorial or funnel step ("stat.tt"); an empty name is not sent.
    static void recordStep(const std::string& name);

    // The first month-card activity of the activity list: claims its reward ("mCard.reward"), or
    // starts the purchase of its gold-store offer. A claim's failure, answered or not, runs
    // onFail when given; false when there is no month-card activity to claim for.
    static bool rewardMonthCard(engine::CallFuncO* onFail = nullptr);
    static void buyMonthCard();
    // The month-card reward flying out of the node in the city shown.
    static void rewardMonthCardEffect(engine::Node* node);

    // A new account: the stored tutorial and hint flags start afresh, local notices are cancelled.
    static void clearBufferData();
};

// A running status item of the item controller by effect id, and its seconds left (negative once
// past, 0 without the item). Main thread only.
namespace HVRCommonUtils {
    bool hasSpeedEffect(int effectId);
    int getSpeedEffectTime(int effectId);
}  // namespace HVRCommonUtils
