#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The store purchases. So far only what the game controller calls; the purchase flows come with
// the purchases and gold store.
class HVRPayController : public engine::Ref {
public:
    static constexpr const char* kPayClass = "org/fernwick/hvr/Payment";

    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRPayController, getInstance, purgeData)
    static HVRPayController* shared() { return getInstance(); }

    // Re-sends the cached purchase receipts to the game server.
    void checkPurchaseInfoList();
    // Asks the Java payment class to initialise its billing again.
    void initGoogle();

    int receiptChecks() const { return m_receiptChecks; }
    int billingInits() const { return m_billingInits; }

private:
    HVRPayController() = default;

    int m_receiptChecks = 0;  ///< calls of checkPurchaseInfoList
    int m_billingInits = 0;   ///< calls of initGoogle
};
