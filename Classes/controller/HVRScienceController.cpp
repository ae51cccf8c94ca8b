#include "controller/HVRScienceController.h"

namespace {
HVRScienceController* g_scienceController = nullptr;
}  // namespace

HVRScienceController* HVRScienceController::getInstance() {
    if (!g_scienceController) g_scienceController = new HVRScienceController();
    return g_scienceController;
}

void HVRScienceController::purgeData() {
    if (g_scienceController) g_scienceController->release();
    g_scienceController = nullptr;
}

void HVRScienceController::initAllianceScienceData(engine::Array* sciences) { m_allianceScience = sciences; }

void HVRScienceController::onQuitAlliance() { m_allianceScience = nullptr; }
