#include "controller/HVREquipmentController.h"

namespace {
HVREquipmentController* g_equipment = nullptr;
}

HVREquipmentController* HVREquipmentController::getInstance() {
    if (!g_equipment) g_equipment = new HVREquipmentController();
    return g_equipment;
}

void HVREquipmentController::purgeData() {
    delete g_equipment;
    g_equipment = nullptr;
}
