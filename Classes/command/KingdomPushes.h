#pragma once

#include "Engine.h"

// Kingdom and throne pushes: a new king, the kingdom's name, banner, palace and output, who holds
// or takes the throne and the facilities, the winners, the offices given and cleared and the
// facilities' buffs. Most announce the event in the chat-notice bar; a push without a params
// dictionary, or whose number is no number, changes and announces nothing of it.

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
