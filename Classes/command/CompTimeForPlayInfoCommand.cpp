/*
 * Requests one activity's tasks and passes the params of the reply with the same command name to
 * HVRCommonUtils; a reply of another name returns false.
 */
#include "command/CompTimeForPlayInfoCommand.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"

CompTimeForPlayInfoCommand::CompTimeForPlayInfoCommand(const std::string& actId)
    : CommandBase(kCommandName), m_actId(actId) {
    putParam("actId", engine::String::create(actId));
}

bool CompTimeForPlayInfoCommand::handleRecieve(engine::Dictionary* reply) {
    if (HVRDictReader::getString(reply, "cmd") != kCommandName) return false;
    HVRCommonUtils::initAct7DayTaskInfo(HVRDictReader::getDict(reply, "params"), false);
    return true;
}
