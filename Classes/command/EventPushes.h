#pragma once

#include "Engine.h"

// Event, quest and reward pushes. Each hands its message's "params" (empty when missing) to the
// controller that owns the feature and does nothing for a null message. What cannot be read is
// not applied: a list stops at its first entry that is no dictionary, a missing nested dictionary
// applies nothing of it, a time of 0 or less reads 0.

class QuestDataPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AchievementPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AffairsPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class LeagueAffairsPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ActivityPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ActivityScorePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldActivityPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ChristmasPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AchieveCompletePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class DailyActivePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class HVRNextDayRewardPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class CompTimeForPlayPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
