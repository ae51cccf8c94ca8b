#include "command/AllianceEconomyCommands.h"

#include "controller/HVRScienceController.h"

using namespace engine;

AllScienceResearchCommand::AllScienceResearchCommand(int scienceId)
    : HandOverCommand("al.science.research", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
}

void AllScienceResearchCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endResearchAccSc(params);
}

AllScienceDonateCommand::AllScienceDonateCommand(int scienceId, int option)
    : HandOverCommand("al.science.donate", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
    putParam("option", Integer::create(option));
}

void AllScienceDonateCommand::onSuccess(Dictionary* params) { HVRScienceController::getInstance()->endDonate(params); }

AllScienceDonateRefreshCommand::AllScienceDonateRefreshCommand(int scienceId)
    : HandOverCommand("al.science.fresh", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
}

void AllScienceDonateRefreshCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endDonateRefresh(params);
}

void AllScienceDonateCDCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endCDDonate(params);
}
