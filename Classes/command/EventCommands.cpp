#include "command/EventCommands.h"

#include "Ext/HVRCommonUtils.h"

using namespace engine;

CompTimeForPlayInfoCommand::CompTimeForPlayInfoCommand(const std::string& actId)
    : CommandBase("show.task7day.info"), m_actId(actId) {
    putParam("actId", String::create(actId));
}

void CompTimeForPlayInfoCommand::onSuccess(Dictionary* params) { HVRCommonUtils::initAct7DayTaskInfo(params, false); }
