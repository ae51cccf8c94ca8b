#pragma once

#include <string>

#include "command/CommonCommands.h"

// Quest, notice, chat-room, report and feedback requests.

// "push.record": reports the data of the notice the player tapped to open the app; its reply
// clears the device's stored tap data.
class PushRecordCommand : public ClaimOnlyCommand {
public:
    // The first text is not read; data goes out as "pushClickData".
    PushRecordCommand(const std::string&, const std::string& data) : ClaimOnlyCommand("push.record") {
        putParam("pushClickData", engine::String::create(data));
    }

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "task.reward.get" {id}: a quest's reward. A success gives out "reward", tells the quest
// controller, and updates the quest from "task" when it is a dictionary; an error shows its text.
// Either way the quest controller's claim in progress ends, and also when no reply comes before
// the time-out. Nobody is called back.
class QuestRewardCommand : public CommandBase {
public:
    // The flag is carried and not read.
    explicit QuestRewardCommand(const std::string& questId, bool flag = false);
    const std::string& getQuestId() const { return m_questId; }
    bool getFlag() const { return m_flag; }
    void failUnanswered(engine::Ref* result) override;

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_questId;
    bool m_flag;
};

// "task.submit" {taskId}: nothing builds it; its reply is only claimed.
class QuestSubmitCommand : public ClaimOnlyCommand {
public:
    explicit QuestSubmitCommand(engine::String* taskId) : ClaimOnlyCommand("task.submit") {
        if (taskId) putParam("taskId", taskId);
    }
};

// "task.reward.info": nothing builds it. Every array of the reply goes to the quest controller
// under its key, then "questRewardDataBack"; an error changes nothing.
class QuestRewardInfoGetCommand : public CommandBase {
public:
    QuestRewardInfoGetCommand() : CommandBase("task.reward.info", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "praise.receive" {platforom}: a praise quest's reward; the params to the success callback, an
// error to the fail callback (code 4) without a notice.
class FSTaskCommand : public CommandBase {
public:
    explicit FSTaskCommand(int platform) : CommandBase("praise.receive", kNoCheck) {
        putParam("platforom", engine::Integer::create(platform));
    }

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "grade.never.show": the player asked never to be asked for a rating again; its reply is only
// claimed.
class EvaluationCmd : public ClaimOnlyCommand {
public:
    EvaluationCmd() : ClaimOnlyCommand("grade.never.show") {}
};

// "parse.push.set" {type, status, audio}: a notice category switched. A success calls the success
// callback (code 0), an error the fail callback as a server error (code 4); neither carries data.
class PushSettingCommand : public CommandBase {
public:
    PushSettingCommand(int type, int status, int audio);
    int getType() const { return m_type; }
    int getStatus() const { return m_status; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
    int m_status;
};

// "chat.room.member.quit" {id}: the player left a chat room; its reply is only claimed.
class QuitChatRoomCommand : public ClaimOnlyCommand {
public:
    explicit QuitChatRoomCommand(const std::string& id) : ClaimOnlyCommand("chat.room.member.quit"), m_id(id) {
        putParam("id", engine::String::create(id));
    }
    const std::string& getId() const { return m_id; }

private:
    std::string m_id;
};

// "chat.room.member.quitmult" {roomids}: the player left every room; its reply empties the mail
// controller's chat-room ids.
class QuitChatRoomArrayCommand : public CommandBase {
public:
    explicit QuitChatRoomArrayCommand(engine::Array* roomIds) : CommandBase("chat.room.member.quitmult", kNoCheck) {
        if (roomIds) putParam("roomids", roomIds);
    }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.room.send" {id, msg, sendLocalTime} (each when not empty): a chat-room message. Its reply
// changes nothing; an error shows nothing.
class SendChatRoomMsgCommand : public CommandBase {
public:
    SendChatRoomMsgCommand(const std::string& msg, const std::string& id, const std::string& sendLocalTime);
    const std::string& getMsg() const { return m_msg; }
    const std::string& getId() const { return m_id; }
    const std::string& getSendLocalTime() const { return m_sendLocalTime; }

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary*) override { return nullptr; }

private:
    std::string m_msg;
    std::string m_id;
    std::string m_sendLocalTime;
};

// "search.alliance", "search.player": nothing builds them; every reply's params go to the success
// callback.
class SearchAllianceCommand : public CommandBase {
public:
    SearchAllianceCommand() : CommandBase("search.alliance", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
};

class SearchPlayerCommand : public CommandBase {
public:
    SearchPlayerCommand() : CommandBase("search.player", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
};

// A request without a server command: nothing builds it and it claims no reply.
class SuggestionCommand : public CommandBase {
public:
    SuggestionCommand() : CommandBase("", kNoCheck) {}

protected:
    bool matchesReply(engine::Dictionary*, engine::Dictionary*) const override { return false; }
};

// "translate": nothing builds it. A reply with "errorCode" shows its text when not empty and calls
// nobody; any other hands its params to the success callback.
class TranslateCommand : public CommandBase {
public:
    TranslateCommand() : CommandBase("translate", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
};

// "world.user.rcr": a new place for the destroyed own city. An error fails with the error result;
// a success hands the params (with "point") on.
class RebuildCommand : public CommandBase {
public:
    RebuildCommand() : CommandBase("world.user.rcr", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "suggestion.get": the tester feedback list; the reply's params go out as "TESTFEEDBACK_CMDBACK",
// an error shows its "errorCode" text.
class TestFeedBackCommand : public CommandBase {
public:
    TestFeedBackCommand() : CommandBase("suggestion.get", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "suggestion.save": one tester answer.
class TestFeedBackSaveCommand : public ClaimOnlyCommand {
public:
    TestFeedBackSaveCommand(const std::string& version, int index, const std::string& suggestion,
                            const std::string& name, int serverId)
        : ClaimOnlyCommand("suggestion.save") {
        putParam("version", engine::String::create(version));
        putParam("index", engine::Integer::create(index));
        putParam("suggestion", engine::String::create(suggestion));
        putParam("name", engine::String::create(name));
        putParam("serverId", engine::Integer::create(serverId));
    }
};
