#pragma once

#include <map>
#include <string>
#include <vector>

#include "command/CommandBase.h"

// The chat family: messages, notices, history, the catch-up after login, user look-ups, the
// contact lists, chat rooms and mail updates. Each goes without a duplicate check and claims the
// replies of its own name only, errors included: an error is handled once and never offered on.
// Most replies hand their data to the chat controller and the Java chat (ChatServiceTarvel).

// "chat.get" {type, start, end, lang}: a history page of a channel. An error tells the Java chat
// the channel has no older page; a page goes to HVRChatController::retRequestChat.
class GetChatCommand : public CommandBase {
public:
    GetChatCommand(int type, int start, int end);
    int getType() const { return m_type; }

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
};

// "chat.country" (the kingdom) or "al.msg" (the alliance) {msg, lang, post, sendLocalTime, dialog,
// msgarr, thanksUid}: a message; it comes back as a push. The ban "105201" shows the moderator and
// the remaining time, any other error its text; both reach the fail callback (code 4). A success
// shows the recruitment hint (post 3, with the new gold) or the shared-report hint (4, 5, 11), then
// reaches the success callback.
class CountryChatCommand : public CommandBase {
public:
    CountryChatCommand(const std::string& name, const std::string& msg, int post, const std::string& sendLocalTime,
                       const std::string& dialog, engine::Array* msgarr, const std::string& thanksUid);
    int getPost() const { return m_post; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_post;
};

// "chat.notice" {msg, usePoint, itemId, sendLocalTime}: a paid notice. The notice ban "105334"
// stores its end and shows it; another error its text. A success takes the gold left and, paid
// with the item, one item. Nobody is called back.
class NoticeChatCommand : public CommandBase {
public:
    NoticeChatCommand(const std::string& msg, bool usePoint, int itemId, const std::string& sendLocalTime);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    bool m_usePoint;
    int m_itemId;
};

// The channel state of the Java chat: "id|seqId" entries joined by ","; an entry without a
// sequence id is skipped, a sequence id that is no number is 0.
std::map<std::string, int> parseChannelState(const std::string& state);

// "chat.get.new" {params}: the catch-up after login. The rooms' messages go to the chat lists
// (kingdom and alliance) and to the Java chat when newer than what Java holds; the chat rooms'
// members and messages to the Java mail interface; the channel summary to the Java chat. An error
// shows its code.
class GetNewMsgCommand : public CommandBase {
public:
    explicit GetNewMsgCommand(const std::string& channelState);
    const std::map<std::string, int>& getKnownSequences() const { return m_known; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

    std::map<std::string, int> m_known;
};

// "chat.get.new.mails" {params, updatemailtime}: the catch-up with the Java mail list on. As
// "chat.get.new", and the conversations and system mails to the Java mail list in batches of 20;
// the new-mail descriptor to the Java chat.
class GetNewMailMsgCommand : public GetNewMsgCommand {
public:
    GetNewMailMsgCommand(const std::string& channelState, const std::string& updateMailTime);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.get.by.seq" {start, end, type, id}: history by sequence number for the Java chat.
class GetMsgBySeqIdCommand : public CommandBase {
public:
    GetMsgBySeqIdCommand(int start, int end, int type, const std::string& id);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_start;
    int m_end;
    int m_type;
    std::string m_id;
};

// "get.user.info": one player's record by uid. A success hands the player dictionary to the success
// callback (code 0); an error shows its text and reaches the fail callback as a server error (code
// 4). A reply whose "params" is no dictionary is refused and also ends in the fail callback
// (code 4, no data), so a caller waiting for the record always hears back.
class GetUserInfoCommand : public CommandBase {
public:
    explicit GetUserInfoCommand(const std::string& uid);
    const std::string& getUid() const { return m_uid; }

protected:
    bool requiresParams() const override { return true; }
    void onRefused() override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
};

// "get.user.info.multi" {uids}: user records for the Java chat
// (HVRChatController::getMultiUserInfoCallback). An error shows its text and fails (code 4).
class GetMultiUserInfoCommand : public CommandBase {
public:
    explicit GetMultiUserInfoCommand(const std::vector<std::string>& uids);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "contact.get.server.current": the friend list's uids and update times to the Java chat (kind
// 1). Nothing builds it.
class GetFriendListCommand : public CommandBase {
public:
    GetFriendListCommand() : CommandBase("contact.get.server.current", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.room.invitee" (the sender puts "allianceId"): the alliance's members for the Java member
// chooser (kind 0); the mail controller's invitee list is emptied first.
class GetInviteeCommand : public CommandBase {
public:
    GetInviteeCommand() : CommandBase("chat.room.invitee", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.room.mk" {name, msg, members}: a new chat room, opened in the Java chat. An error changes
// nothing and shows nothing.
class CreateChatRoomCommand : public CommandBase {
public:
    // The first text is not sent.
    CreateChatRoomCommand(const std::string&, engine::Array* members, const std::string& name, const std::string& msg);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "chat.room.user.rooms": the player's chat rooms and each room's last message for the Java mail
// list; a room without members is skipped.
class GetChatRoomListCommand : public CommandBase {
public:
    GetChatRoomListCommand() : CommandBase("chat.room.user.rooms", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.room.members" {id}: a room's members to the Java chat.
class GetChatRoomMemberCommand : public CommandBase {
public:
    explicit GetChatRoomMemberCommand(const std::string& id);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "chat.room.msg" {id, seqId, count}: older messages of a room (fewer than 20: no more data).
// While chat rooms are off, or without the room's record, a reply is not claimed: it goes on to
// the next command and the push dispatcher.
class GetChatRoomMsgCommand : public CommandBase {
public:
    GetChatRoomMsgCommand(bool flag, int seqId, int count, const std::string& id);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "chat.room.member.invite" {id, members}: members asked into a room. An error shows nothing.
class InviteChatRoomMemberCommand : public CommandBase {
public:
    // The first text is not sent.
    InviteChatRoomMemberCommand(const std::string&, engine::Array* members, const std::string& id);

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "chat.room.member.kick" {id, members}: members taken out of a room. An error shows nothing.
class KickChatRoomMemberCommand : public CommandBase {
public:
    // The first text is not sent.
    KickChatRoomMemberCommand(const std::string&, engine::Array* members, const std::string& id);

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "chat.get.update.mails" {time}: the mails changed since then ("data") to the Java mail list. An
// error shows nothing.
class GetUpdateMailCommand : public CommandBase {
public:
    explicit GetUpdateMailCommand(const std::string& time);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "chat.get.system.mails": nothing builds it; an error shows its code, a success changes nothing.
class GetNewSystemMailMsg_iOS_Command : public CommandBase {
public:
    GetNewSystemMailMsg_iOS_Command() : CommandBase("chat.get.system.mails", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;
};

// "chat.report" {reportUid, content}: a player's message reported. Its reply changes nothing.
class ReportPlayChatCommand : public CommandBase {
public:
    ReportPlayChatCommand(const std::string& reportUid, const std::string& content);

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "report.picVer" {uid}: a player's head picture reported. Its reply changes nothing.
class ReportCustomHeadPicCommand : public CommandBase {
public:
    explicit ReportCustomHeadPicCommand(const std::string& uid);

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "chat.translate.improve" {method, originalLang, userLang, msg, translationMsg}: a better
// translation proposed or voted for; for those two methods a non-empty "url" is kept and opened in
// the Java chat. An error shows nothing.
class TranslateOptimizeCommand : public CommandBase {
public:
    TranslateOptimizeCommand(const std::string& method, const std::string& originalLang, const std::string& userLang,
                             const std::string& msg, const std::string& translationMsg);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }

private:
    std::string m_method;
};
