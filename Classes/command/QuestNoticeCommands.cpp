/*
 * Builds quest, notice and chat-room requests and handles their replies. Constructors store the
 * parameters to send; onSuccess and onError then pass the outcome to a controller, a notification
 * or a NetResult. QuestRewardCommand also ends the claim state held in the quest controller, on
 * success, on error and when no reply comes.
 */
#include "command/QuestNoticeCommands.h"

#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

void PushRecordCommand::onSuccess(Dictionary*) { HVRDevice::clearPushCache(); }

NetResult* RebuildCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

void TestFeedBackCommand::onSuccess(Dictionary* params) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTestFeedbackCmdBack, params);
}

// --- quests ---

QuestRewardCommand::QuestRewardCommand(const std::string& questId, bool flag)
    : CommandBase("task.reward.get", kNoCheck), m_questId(questId), m_flag(flag) {
    putParam("id", String::create(questId));
}

void QuestRewardCommand::onSuccess(Dictionary* params) {
    HVRTaskController* quests = HVRTaskController::getInstance();
    HVRRewardController::getInstance()->retReward(R::findArray(params, "reward"), true);
    quests->getRewardSuccessHandle(m_questId);
    // "task" is optional in the reply. updateTask takes a list, so the single quest is wrapped in
    // an array of one.
    if (Dictionary* task = R::findDict(params, "task")) {
        Array* one = Array::create();
        one->addObject(task);
        quests->updateTask(one);
    }
    quests->resetGettingRewardFlag();
}

NetResult* QuestRewardCommand::onError(Dictionary* params) {
    showErrorText(params);
    // Without this reset the quest controller would still count the claim as running after a
    // refused one.
    HVRTaskController::getInstance()->resetGettingRewardFlag();
    return nullptr;
}

void QuestRewardCommand::failUnanswered(Ref* result) {
    // Reset ahead of the base call, so the claim is already over when the base class handles the
    // failure.
    HVRTaskController::getInstance()->resetGettingRewardFlag();
    CommandBase::failUnanswered(result);
}

void QuestRewardInfoGetCommand::onSuccess(Dictionary* params) {
    // An empty reply also skips the notification, so listeners hear nothing.
    if (!params || params->count() == 0) return;
    HVRTaskController* quests = HVRTaskController::getInstance();
    // Entries that are not arrays are skipped. The notification follows the loop, so listeners
    // find all the lists already stored.
    for (const auto& entry : *params)
        if (auto* list = dynamic_cast<Array*>(entry.second)) quests->setQuestReward(entry.first, list);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQuestRewardDataBack);
}

NetResult* FSTaskCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- notices ---

PushSettingCommand::PushSettingCommand(int type, int status, int audio)
    : CommandBase("parse.push.set", kNoCheck), m_type(type), m_status(status) {
    // Type and status are also kept for the getters; audio only travels in the request.
    putParam("type", Integer::create(type));
    putParam("status", Integer::create(status));
    putParam("audio", Integer::create(audio));
}

void PushSettingCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

// Code 4: the server refused; 25 stays the time-out's.
NetResult* PushSettingCommand::onError(Dictionary*) { return NetResult::create(NetResult::kServerError, nullptr); }

// --- chat rooms ---

void QuitChatRoomArrayCommand::onSuccess(Dictionary*) {
    // Empties the controller's array in place and does not replace it.
    HVRMailController::getInstance()->getChatRoomIdArray()->removeAllObjects();
}

SendChatRoomMsgCommand::SendChatRoomMsgCommand(const std::string& msg, const std::string& id,
                                               const std::string& sendLocalTime)
    : CommandBase("chat.room.send", kNoCheck), m_msg(msg), m_id(id), m_sendLocalTime(sendLocalTime) {
    // An empty text is left out of the request, while its getter still returns the empty string.
    if (!id.empty()) putParam("id", String::create(id));
    if (!msg.empty()) putParam("msg", String::create(msg));
    if (!sendLocalTime.empty()) putParam("sendLocalTime", String::create(sendLocalTime));
}

NetResult* TranslateCommand::onError(Dictionary* params) {
    // Null is returned whether or not a text was shown.
    if (!errorCode(params).empty()) showErrorText(params);
    return nullptr;
}
