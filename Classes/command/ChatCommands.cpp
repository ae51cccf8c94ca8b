#include "command/ChatCommands.h"

#include "command/NetResult.h"

using namespace engine;

GetUserInfoCommand::GetUserInfoCommand(const std::string& uid) : CommandBase("get.user.info", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
}

void GetUserInfoCommand::onRefused() { callFail(NetResult::createWithFail(nullptr)); }

NetResult* GetUserInfoCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}
