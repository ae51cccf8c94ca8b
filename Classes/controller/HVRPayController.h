#pragma once

#include <string>
#include <vector>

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
    // Starts the purchase of an offer as a gift for the receiver; for now both are kept.
    void callPaymentToFriend(HVRGoldExchangeItem* offer, const std::string& receiverUid);
    const std::string& lastGiftReceiver() const { return m_giftReceiver; }
    // The price text of the channel: the dollar price as it stands.
    std::string getDollarText(const std::string& dollar, const std::string& productId) const;
    // The offer being bought.
    void setItemId(const std::string& itemId) { m_itemId = itemId; }
    const std::string& getItemId() const { return m_itemId; }
    // Orders credited by the server; a stored order taken out of the purchase cache.
    void addToPurchaseIdList(const std::string& orderId);
    void removeOrderCache(const std::string& orderId);
    const std::vector<std::string>& getPurchaseIdList() const { return m_purchaseIds; }
    const std::vector<std::string>& getRemovedOrders() const { return m_removedOrders; }
    // Marks a limited-sale offer (type "3") bought or not; nothing for other offers.
    void setGoldExchangeSaleBoughtFlag(const std::string& offerId, bool bought);

    int receiptChecks() const { return m_receiptChecks; }
    int billingInits() const { return m_billingInits; }

    // Closes the Java web view of the web payment; counted until the web payment comes.
    void removeWebView() { ++m_webViewRemovals; }
    int webViewRemovals() const { return m_webViewRemovals; }

private:
    HVRPayController() = default;
    int m_webViewRemovals = 0;

    int m_receiptChecks = 0;  ///< calls of checkPurchaseInfoList
    int m_billingInits = 0;   ///< calls of initGoogle
    HVRSafeObject<HVRGoldExchangeItem> m_paymentOffer;  ///< the offer of the last callPayment
    std::string m_paymentFrom;                          ///< its place
    std::string m_giftReceiver;                         ///< the receiver of the last gift purchase
    std::string m_itemId;
    std::vector<std::string> m_purchaseIds;
    std::vector<std::string> m_removedOrders;
};
