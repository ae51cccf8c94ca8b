#include "controller/HVRPayController.h"

#include "Ext/HVRJniCall.h"
#include "model/HVRGlobalData.h"

using namespace engine;


void HVRPayController::checkPurchaseInfoList() {
    ++m_receiptChecks;
    logMessage("HVRPayController::checkPurchaseInfoList");
}

void HVRPayController::initGoogle() {
    ++m_billingInits;
    HVRJniCall::callStaticVoid(kPayClass, "callPayInit", "()V");
}

void HVRPayController::callPayment(HVRGoldExchangeItem* offer, const std::string& from) {
    m_paymentOffer = offer;
    m_paymentFrom = from;
}

void HVRPayController::callPaymentToFriend(HVRGoldExchangeItem* offer, const std::string& receiverUid) {
    m_paymentOffer = offer;
    m_paymentFrom = "GoldExchangeFriend";
    m_giftReceiver = receiverUid;
}

std::string HVRPayController::getDollarText(const std::string& dollar, const std::string&) const { return dollar; }

void HVRPayController::addToPurchaseIdList(const std::string& orderId) { m_purchaseIds.push_back(orderId); }

void HVRPayController::removeOrderCache(const std::string& orderId) { m_removedOrders.push_back(orderId); }

void HVRPayController::setGoldExchangeSaleBoughtFlag(const std::string& offerId, bool bought) {
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(offerId);
    if (found == offers.end() || !found->second || found->second->type != HVRGoldExchangeItem::kTypeLimitedSale) return;
    found->second->saleBought = bought;
}
