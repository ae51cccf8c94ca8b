#include "command/QuestNoticeCommands.h"

#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"

NetResult* RebuildCommand::onError(engine::Dictionary* params) { return NetResult::createWithFail(params); }

void TestFeedBackCommand::onSuccess(engine::Dictionary* params) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTestFeedbackCmdBack, params);
}
