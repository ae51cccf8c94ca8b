#include "scene/Titan/HVRTitanController.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {
HVRTitanController* g_titanController = nullptr;
}  // namespace

HVRTitanController* HVRTitanController::getInstance() {
    if (!g_titanController) g_titanController = new HVRTitanController();
    return g_titanController;
}

void HVRTitanController::destroyInstance() {
    delete g_titanController;
    g_titanController = nullptr;
}

double HVRTitanController::getDoubleNumFromSciNum(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}
