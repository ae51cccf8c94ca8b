#pragma once

#include "Engine.h"

// Kingdom and throne pushes. Until their handling is built each one only logs the push it was
// handed (PendingPush.h).

class PushKingdomName {
public:
    static void handleResponse(engine::Dictionary* message);
};

class OfficerClearPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class OfficerAddPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomKing {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushFacilitiesBuffInfo {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomThroneOwne {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushLittleKingdomThroneOwne {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomThroneOwnerCountdown {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushLittleKingdomThroneOwnerCountdown {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomWinner {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushLittleKingdomWinner {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomThronePic {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomBanner {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushKingdomRes {
public:
    static void handleResponse(engine::Dictionary* message);
};
