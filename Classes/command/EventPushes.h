#pragma once

#include "Engine.h"

// Event, quest and reward pushes. Until their handling is built each one only logs the push it was
// handed (PendingPush.h).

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
