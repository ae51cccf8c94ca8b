#include "command/AllianceCooperationCommands.h"

#include "command/NetResult.h"

using namespace engine;

YuanYunReturnCommand::YuanYunReturnCommand(const std::string& uuid) : CommandBase("al.ref.return", kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void YuanYunReturnCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

NetResult* YuanYunReturnCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}
