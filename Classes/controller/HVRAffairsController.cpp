#include "controller/HVRAffairsController.h"

void HVRAffairsController::setRefreshTime(int seconds, int panel) {
    if (panel == 1 || panel == 2) m_refreshTimes[static_cast<size_t>(panel - 1)] = seconds;
}

int HVRAffairsController::getRefreshTime(int panel) const {
    return panel == 1 || panel == 2 ? m_refreshTimes[static_cast<size_t>(panel - 1)] : 0;
}
