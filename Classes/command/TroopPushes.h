#pragma once

#include "Engine.h"

// Troop, general and city-defence pushes: the server's changes to soldiers, traps, generals, the
// wounded and the wall defence, the city's defence after an attack, the incoming enemies and the
// monster attacks announced in the chat-notice bar. Each reads the message's "params"; a message
// without a params dictionary, values of the wrong kind or ids the tables lack change nothing
// ("army.open", "fort.open" and "hospital.receive" create the record of a new id).

class BattlePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class EnemyReportPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ArmyFoodPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class BeenAttackedPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class TavernPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class DefencePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class HospitalReceivePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class GeneralPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ArmyOpenPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class FortOpenPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class GeneralUpdateDataPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ArmyInfoPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class MonsterAttackPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// The lords' pushes. The route table names no command for them, so only a caller that knows the
// push hands it over.
class LeaderPush {
public:
    // The server freed captives on its own: the lords of "userUids" leave the lord table; posts
    // "msg_prison_state_changed".
    static void handleAutoRelease(engine::Dictionary* message);
    // The whip's automatic resource change: "reward" becomes the whip's reward list, applied to the
    // resources when "increaseOrDecrease" is "decrease"; posts "city_resources_update".
    static void handleAutoResource(engine::Dictionary* message);
};
