#pragma once

#include "Engine.h"

// Troop, general and city-defence pushes. Until their handling is built each one only logs the push
// it was handed (PendingPush.h).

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
