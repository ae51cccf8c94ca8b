#include "controller/HVRQueueController.h"

#include <cstdint>

namespace {
HVRQueueController* g_queueController = nullptr;
}

HVRQueueController* HVRQueueController::getInstance() {
    if (!g_queueController) g_queueController = new HVRQueueController();
    return g_queueController;
}

void HVRQueueController::purgeData() {
    if (g_queueController) g_queueController->release();
    g_queueController = nullptr;
}

std::string HVRQueueController::getKey(int itemId, int type) {
    return std::to_string(static_cast<int64_t>(itemId) * 100 + type);
}
