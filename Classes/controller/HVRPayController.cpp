#include "controller/HVRPayController.h"

#include "Ext/HVRJniCall.h"

using namespace engine;

namespace {
}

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
