#include "command/MailCommands.h"

#include "scene/battle/HVRBattleManager.h"

using namespace engine;

MailFightReportCommand::MailFightReportCommand(const std::string& reportUid) : CommandBase(kName, kNoCheck) {
    putParam("reportUid", String::create(reportUid));
}

void MailFightReportCommand::onSuccess(Dictionary* params) {
    // A refused report starts no replay.
    if (HVRBattleManager::shared()->parseBattleReport(params)) callSuccess(params);
}
