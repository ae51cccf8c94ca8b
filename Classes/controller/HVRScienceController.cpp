#include "controller/HVRScienceController.h"

#include "command/QueueCommands.h"

void HVRScienceController::initAllianceScienceData(engine::Array* sciences) { m_allianceScience = sciences; }

void HVRScienceController::onQuitAlliance() { m_allianceScience = nullptr; }

bool HVRScienceController::startResearchScience(int scienceId, int gold) {
    (new ScienceResearchCommand(std::to_string(scienceId), gold))->sendAndRelease();
    return true;
}

bool HVRScienceController::startDirResearchScience(int scienceId) {
    (new ScienceDirectlyCommand(std::to_string(scienceId)))->sendAndRelease();
    return true;
}

bool HVRScienceController::startFinishScience(int scienceId, const std::string& queueUuid) {
    (new ScienceResearchFinishCommand(std::to_string(scienceId), queueUuid))->sendAndRelease();
    return true;
}
