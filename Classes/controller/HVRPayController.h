#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRGoldExchangeItem.h"

// The store purchases: picks the store path of the channel, hands the offer to the Java store,
// turns the store's answers into receipts the server checks, keeps Android receipts in the
// key-value store until credited, and prices offers in the channel's currency. Main thread only:
// the natives hand their work over first.
class HVRPayController : public engine::Ref {
public:
    static constexpr const char* kPayClass = "org/fernwick/hvr/Payment";
    static constexpr const char* kJniClass = "com/halvaren/jni/Jni";
    static constexpr const char* kRechargeClass = "com/halvaren/TesmarActivity";
    static constexpr const char* kHostClass = "org/fernwick/hvr/HVR";
    static constexpr const char* kGenericPayClass = "org/fernwick/hvr/Pay";

    // Key-value store keys.
    static constexpr const char* kReceiptCacheKey = "HVRPurchaseInfoList";
    static constexpr const char* kCreditedKey = "HVR_PURCHASE_SUCCESSED_KEY";
    static constexpr const char* kOfferKey = "catch_item_id";
    static constexpr const char* kRecordSeparator = "|*|";
    static constexpr const char* kFieldSeparator = "|#|";
    static constexpr size_t kRecordFields = 10;

    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRPayController, getInstance, purgeData)
    static HVRPayController* shared() { return getInstance(); }
    ~HVRPayController() override;

    virtual int getPayState() const { return m_payState; }
    virtual void setPayState(int state) { m_payState = state; }
    virtual std::string getOrderId() const { return m_orderId; }
    virtual std::string getProductId() const { return m_productId; }
    virtual std::string getGross() const { return m_gross; }
    virtual std::string getAmount() const { return m_amount; }
    virtual std::string getCurrency() const { return m_currency; }
    virtual std::string getDescription() const { return m_description; }
    virtual std::string getProductType() const { return m_productType; }
    virtual std::string getDonateUID() const { return m_donateUID; }

    // --- the purchase flow ---
    // Buys the offer for the player; the place names the tapped view for the statistics.
    void callPayment(HVRGoldExchangeItem* offer, const std::string& from);
    // Buys the offer as a gift for the receiver.
    void callPaymentToFriend(HVRGoldExchangeItem* offer, const std::string& receiverUid);
    HVRGoldExchangeItem* lastPaymentOffer() const { return m_paymentOffer.get(); }
    const std::string& lastPaymentFrom() const { return m_paymentFrom; }
    const std::string& lastGiftReceiver() const { return m_donateUID; }
    // The offer being bought, also kept under "catch_item_id" for a receipt after a restart.
    void setItemId(const std::string& itemId);
    const std::string& getItemId() const { return m_itemId; }

    // The store starts. Each is refused while a purchase is open (pay state not 0); a missing
    // Java method ends the purchase again.
    void payGoogle(const std::string& productId, engine::CallFuncO* callback);
    void doPayGoogle();
    void payAndroid(const std::string& offerId, const std::string& dollar, const std::string& gold,
                    const std::string& uid);
    void payAndroidToUid(const std::string& offerId, const std::string& dollar, const std::string& gold,
                         const std::string& uid, const std::string& receiverUid);
    void payPal(const std::string& offerText, const std::string& uid);
    void paynib(const std::string& offerId, const std::string& dollar, const std::string& gold,
                const std::string& uid, const std::string& channel);
    void doRecharge(const std::string& offerId, const std::string& dollar, const std::string& gold,
                    const std::string& uid);
    void initGoogle();
    // Asks the Java store once per run to deliver unconsumed purchases again.
    void checkHistoryPurchase();
    void removeWebView();
    void showErrorDialog();
    void onPayCancel() { m_payState = 0; }

    // The generic payment (no view of the game uses it).
    void pay(const std::string& productId, const std::string& amount, const std::string& gross,
             const std::string& currency, const std::string& description, engine::CallFuncO* callback);
    void payForGold(int gold, const std::string& gross, const std::string& currency, engine::CallFuncO* callback);
    void onPayCallback(int result);
    // Runs the held callback once with the result as an engine integer, then drops it.
    void payForGoldFinished();

    // --- the natives' work (main thread) ---
    void onGooglePaySuccess(const std::string& orderId, const std::string& purchaseTime, const std::string& productId,
                            const std::string& signedData, const std::string& signature);
    void onGooglePayFailed(int code);

    // --- receipts ---
    // Sends "pay" for a store order; an order credited already is not sent again but consumed
    // (Google: onConsumeCallback with status 2) and ends the purchase.
    void callPaymentCheck(const std::string& orderId, const std::string& purchaseTime, const std::string& productId,
                          const std::string& signedData, const std::string& signature);
    void callPaymentTstoreSendGoods(const std::string& txid, const std::string& signData, const std::string& offerId);
    void callPaymentNstoreSendGoods(const std::string& paymentSeq, const std::string& nonce,
                                    const std::string& offerId);
    void callPaymentCafebazaarSendGoods(const std::string& orderId, const std::string& purchaseToken,
                                        const std::string& sku, const std::string& offerId);
    void callPaymentTencentSendGoods(const std::string& orderId, const std::string& openid,
                                     const std::string& openkey, const std::string& pf, const std::string& pfkey,
                                     const std::string& offerId, const std::string& ysdk);
    void callPaymentAmazonSendGoods(const std::string& productType, const std::string& purchaseTime,
                                    const std::string& sku, const std::string& amazonUserId,
                                    const std::string& orderId, const std::string& offerId);
    void callPaymentIOSSendGoods(const std::string& orderId, const std::string& signedData,
                                 const std::string& productId, const std::string& offerId);

    // Puts a receipt in front of the cache (fields 3 to 8); nothing for a credited or cached order.
    void addOrderCache(const std::string& store, const std::string& orderId, const std::vector<std::string>& fields);
    void removeOrderCache(const std::string& orderId);
    bool checkPurchaseSuccessed(const std::string& orderId) const;
    void addToPurchaseIdList(const std::string& orderId);
    // Re-sends at most one cached receipt not yet re-sent in this run.
    void checkPurchaseInfoList();
    // Marks a limited-sale offer (type "3") bought or not; nothing for other offers.
    void setGoldExchangeSaleBoughtFlag(const std::string& offerId, bool bought);

    // The cached receipts, newest first, each split into its ten fields; malformed records are
    // dropped from the store as they are read.
    std::vector<std::vector<std::string>> readReceiptCache();

    // Orders credited and orders taken out of the cache in this run.
    const std::vector<std::string>& getPurchaseIdList() const { return m_purchaseIds; }
    const std::vector<std::string>& getRemovedOrders() const { return m_removedOrders; }
    int receiptChecks() const { return m_receiptChecks; }
    int billingInits() const { return m_billingInits; }

    // --- price texts ---
    std::string getDollarText(const std::string& dollar, const std::string& productId) const;
    // The store's price list ("id:price;id:price").
    void setPriceList(const std::string& priceList);

private:
    HVRPayController();

    void onCallPaymentCheckCallback(engine::Ref* result);
    void onCallPaymentAndroidCallback(engine::Ref* result);
    void onCallPaymentServerCallback(engine::Ref* result);
    void sendPayRecord(HVRGoldExchangeItem* offer);
    void reportGiftPackage(const std::string& from, const std::string& offerId);
    void openRecharge(HVRGoldExchangeItem* offer, const std::string& uid);
    // A store screen of the Java side opens (or failed to).
    void markStoreOpen(bool open);
    void startTopUp();
    void writeReceiptCache(const std::vector<std::vector<std::string>>& records);

    int m_payState = 0;
    std::string m_orderId, m_productId, m_gross, m_amount, m_currency, m_description;
    std::string m_productType;
    std::string m_donateUID;
    std::string m_itemId;
    int m_payResult = 0;
    HVRSafeObject<engine::CallFuncO> m_payCallback;
    HVRSafeObject<HVRGoldExchangeItem> m_payingItem;  ///< the offer of the running Android purchase
    std::map<std::string, int> m_yuanPrices;

    int m_receiptChecks = 0;
    int m_billingInits = 0;
    HVRSafeObject<HVRGoldExchangeItem> m_paymentOffer;
    std::string m_paymentFrom;
    std::vector<std::string> m_purchaseIds;
    std::vector<std::string> m_removedOrders;
};
