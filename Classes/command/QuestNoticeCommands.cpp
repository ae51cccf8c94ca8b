#include "command/QuestNoticeCommands.h"

#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRNotificationCenter.h"

void TestFeedBackCommand::onSuccess(engine::Dictionary* params) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTestFeedbackCmdBack, params);
}
