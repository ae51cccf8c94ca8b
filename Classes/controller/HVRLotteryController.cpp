#include "controller/HVRLotteryController.h"

namespace {
HVRLotteryController* g_instance = nullptr;
}  // namespace

HVRLotteryController* HVRLotteryController::shared() {
    if (!g_instance) g_instance = new HVRLotteryController();
    return g_instance;
}

void HVRLotteryController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}
