/*
 * Sends the alliance requests for returning a reinforcement and for giving or asking for help.
 * Each success ignores the reply's content and calls back without data, so callers must not expect
 * any in the result. The error paths differ in whether they show a text or the bare code, and in
 * whether the fail callback is reached.
 */
#include "command/AllianceCooperationCommands.h"

#include "command/NetResult.h"

using namespace engine;

YuanYunReturnCommand::YuanYunReturnCommand(const std::string& uuid) : CommandBase("al.ref.return", kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void YuanYunReturnCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

// Null ends the handling without the fail callback, so a caller that waits for an answer hears
// only of a success.
NetResult* YuanYunReturnCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

AllianceHelpAllCommand::AllianceHelpAllCommand() : CommandBase("al.helpall", kNoCheck) {}

void AllianceHelpAllCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

NetResult* AllianceHelpAllCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

AllianceCallHelpCommand::AllianceCallHelpCommand(const std::string& queueUuid, int qType, const std::string& itemId)
    : CommandBase("al.callhelp", kNoCheck) {
    // The parameter is named "queueId" but carries the queue's uuid.
    putParam("queueId", String::create(queueUuid));
    putParam("qType", Integer::create(qType));
    putParam("itemId", String::create(itemId));
}

void AllianceCallHelpCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

NetResult* AllianceCallHelpCommand::onError(Dictionary* params) {
    showRawError(params);
    return NetResult::createWithFail(params);
}
