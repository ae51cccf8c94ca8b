/*
 * Declares stateless handlers that share one static signature, so a routing table can hold their
 * addresses and no object is needed. A handler receives the whole message, not just its params,
 * and returns nothing: its effect shows in shared data, controllers, dialogs or notifications.
 */
#pragma once

#include "Engine.h"

// Player, resource, item and purchase pushes. Each reads its "params"; a push without a "params"
// dictionary, or whose values are of the wrong kind, changes nothing.

class ResourcesPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class UserDataUpdatePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class AdRewardPush {
public:
    // Stores no data; it brings up a notice, and not during the tutorial.
    static void handleResponse(engine::Dictionary* message);
};

class EnergyPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PlayerInfoPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class StaminaRollbackPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class EmailConfirmPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ItemAddPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ItemDelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PayPush {
public:
    // The publish region and "buy_gold_pack" decide whether the params are parsed as a whole or
    // only gold and pay total are taken.
    static void handleResponse(engine::Dictionary* message);
};

class GoldExchangePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ResBuildingsPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class MerchantePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class CustomPicPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class Popup5starPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
