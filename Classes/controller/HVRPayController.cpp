#include "controller/HVRPayController.h"

#include "Ext/HVRJniCall.h"

using namespace engine;

namespace {
HVRPayController* g_payController = nullptr;
}

HVRPayController* HVRPayController::getInstance() {
    if (!g_payController) g_payController = new HVRPayController();
    return g_payController;
}

void HVRPayController::purgeData() {
    HVRPayController* old = g_payController;
    g_payController = nullptr;
    if (old) old->release();
}

void HVRPayController::checkPurchaseInfoList() {
    ++m_receiptChecks;
    logMessage("HVRPayController::checkPurchaseInfoList");
}

void HVRPayController::initGoogle() {
    ++m_billingInits;
    HVRJniCall::callStaticVoid(kPayClass, "callPayInit", "()V");
}
