#pragma once

#include "Engine.h"

// The pushes that keep the player's alliance current: joining, leaving, dismissal, leadership,
// rank, the alliance record, help requests, daily counters, the shop and points, events and
// sciences. Each handler does nothing for a null message or, where it reads keys, for a push
// without a "params" dictionary; a value that is not a number changes nothing and counts never go
// below 0.

class AlliacnePushSignRewardCount {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushDailyActRewardCount {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushDailyActGroupRewardCount {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushDailycontrPresonCount {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushDailycontrbutionPerson {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AllianceJoinPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceUpdate {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AllianceLeavelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushHelpUpdate {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliacnePushHelpNew {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AllianceDismissPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceLeaderTrans {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushPlayerAllianceRank {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceScience {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceFightBulletin {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AllianceShopPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AlliancePointPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AllianceEventPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
