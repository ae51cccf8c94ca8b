#include "scene/Titan/HVRTitanController.h"

#include "model/HVRRecordHelpers.h"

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
    return HVRRecordHelpers::parseSciNumber(text);
}
