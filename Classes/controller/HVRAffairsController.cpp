#include "controller/HVRAffairsController.h"

namespace {
HVRAffairsController* g_instance = nullptr;
}  // namespace

HVRAffairsController* HVRAffairsController::getInstance() {
    if (!g_instance) g_instance = new HVRAffairsController();
    return g_instance;
}

void HVRAffairsController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void HVRAffairsController::setRefreshTime(int seconds, int panel) {
    if (panel == 1 || panel == 2) m_refreshTimes[static_cast<size_t>(panel - 1)] = seconds;
}

int HVRAffairsController::getRefreshTime(int panel) const {
    return panel == 1 || panel == 2 ? m_refreshTimes[static_cast<size_t>(panel - 1)] : 0;
}
