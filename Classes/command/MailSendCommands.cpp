#include "command/MailSendCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "command/NetResult.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

MailUnSignSendCommand::MailUnSignSendCommand(const std::string& name, const std::string& title,
                                             const std::string& contents, const std::string& allianceId,
                                             const std::string& extra, int type, bool showHints)
    : CommandBase("mail.send", kNoCheck), m_extra(extra), m_showHints(showHints) {
    putParam("name", String::create(name));
    putParam("title", String::create(title));
    putParam("contents", String::create(contents));
    putParam("allianceId", String::create(allianceId));
    putParam("type", Integer::create(type));
}

void MailUnSignSendCommand::onSuccess(Dictionary* params) {
    if (m_showHints) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101389"), 0, 3.0f);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* MailUnSignSendCommand::onError(Dictionary* params) {
    if (m_showHints) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}
