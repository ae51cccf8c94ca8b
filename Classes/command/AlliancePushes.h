#pragma once

#include "Engine.h"

// Alliance pushes. Until their handling is built each one only logs the push it was handed
// (PendingPush.h).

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
