#include "controller/HVRScienceController.h"

void HVRScienceController::initAllianceScienceData(engine::Array* sciences) { m_allianceScience = sciences; }

void HVRScienceController::onQuitAlliance() { m_allianceScience = nullptr; }
