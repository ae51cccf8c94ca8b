#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRGoldExchangeItem.h"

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
    // Starts the purchase of a gold-store offer from a place of the game (its name goes to the
    // records); for now the offer and the place are kept.
    void callPayment(HVRGoldExchangeItem* offer, const std::string& from);
    HVRGoldExchangeItem* lastPaymentOffer() const { return m_paymentOffer.get(); }
    const std::string& lastPaymentFrom() const { return m_paymentFrom; }

    int receiptChecks() const { return m_receiptChecks; }
    int billingInits() const { return m_billingInits; }

private:
    HVRPayController() = default;

    int m_receiptChecks = 0;  ///< calls of checkPurchaseInfoList
    int m_billingInits = 0;   ///< calls of initGoogle
    HVRSafeObject<HVRGoldExchangeItem> m_paymentOffer;  ///< the offer of the last callPayment
    std::string m_paymentFrom;                          ///< its place
};
