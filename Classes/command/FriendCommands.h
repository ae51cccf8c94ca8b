#pragma once

#include <string>

#include "command/CommandBase.h"

// The in-game friends ("hvr.friend."), the social-network mines ("mine."), feeds and
// invitations. Each goes without a duplicate check and claims its reply by name; an in-game
// friend reply without "params" is claimed and does nothing.

// "hvr.friend.search": players to befriend by a search text (may be empty), the language code
// and a page from 1. Every reply with params is a success that hands them on.
class HVRFriendSearchCmd : public CommandBase {
public:
    HVRFriendSearchCmd(const std::string& key, const std::string& lang, int page);
    const std::string& getKey() const { return m_key; }
    int getPage() const { return m_page; }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    bool requiresParams() const override { return true; }

private:
    std::string m_key;
    int m_page;
};

// The in-game friend requests below hand the reply's params to the gold-mine controller, which
// shows their errors; they call nobody back.
class HVRFriendReplyCmd : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    bool requiresParams() const override { return true; }
};

// "hvr.friend.apply": one uid, or several joined by ";". A reply with a "multi" array applies
// each entry silently, then shows "115022" once and removes the spinner.
class HVRFriendApplyCmd : public HVRFriendReplyCmd {
public:
    explicit HVRFriendApplyCmd(const std::string& friendUid);
    const std::string& getFriendUid() const { return m_friendUid; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_friendUid;
};

// "hvr.friend.accept": the reply carries the kept uid as "m_friendUid".
class HVRFriendAcceptCmd : public HVRFriendReplyCmd {
public:
    explicit HVRFriendAcceptCmd(const std::string& friendUid);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_friendUid;
};

// "hvr.friend.delete": ends a friendship, or (reject non-zero) refuses an application to the
// player. The reply carries the kept uid as "m_friendUid".
class HVRFriendDeleteCmd : public HVRFriendReplyCmd {
public:
    HVRFriendDeleteCmd(const std::string& friendUid, int reject);
    bool isReject() const { return m_reject; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_friendUid;
    bool m_reject;
};

// "hvr.friend.get": the friend list and applications.
class HVRFriendGetCmd : public HVRFriendReplyCmd {
public:
    HVRFriendGetCmd() : HVRFriendReplyCmd("hvr.friend.get", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "hvr.friend.work": starts the gold mine with the friends' uids joined by "|".
class HVRFriendWorkCmd : public HVRFriendReplyCmd {
public:
    explicit HVRFriendWorkCmd(const std::string& uids);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "hvr.friend.help": friends help the running mine; uids joined by "|".
class HVRFriendHelpCmd : public HVRFriendReplyCmd {
public:
    explicit HVRFriendHelpCmd(const std::string& uids);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "hvr.friend.call.back": calls the friends off line back.
class HVRFriendCallBackCmd : public HVRFriendReplyCmd {
public:
    HVRFriendCallBackCmd() : HVRFriendReplyCmd("hvr.friend.call.back", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "hvr.friend.goldmine.reward": collects the finished mine.
class HVRGoldMineGetRewardCmd : public HVRFriendReplyCmd {
public:
    HVRGoldMineGetRewardCmd() : HVRFriendReplyCmd("hvr.friend.goldmine.reward", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// The social-network mines. Every reply of the name is claimed; an error fails with code 4.

// An error shows the server's text unchanged and fails with code 4 and no data.
class FBRawErrorCommand : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// An error shows nothing and fails with code 4 (data: the error code).
class FBQuietErrorCommand : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "feedReward": claims the reward of a social-network invitation ("key", "type" 1 a request, 0 a
// feed post).
class FeedRewardCommand : public FBQuietErrorCommand {
public:
    FeedRewardCommand(const std::string& key, int type);
};

// "feed.record": records a finished social-network request by its id ("key").
class FeedRecordCommand : public FBQuietErrorCommand {
public:
    explicit FeedRecordCommand(const std::string& key);
};

// "mine.bind": the social gold mine's state.
class FBGetGlodMineCommand : public FBRawErrorCommand {
public:
    FBGetGlodMineCommand() : FBRawErrorCommand("mine.bind", kNoCheck) {}
};

// "mine.dig": digs the treasure mine. A success stores the player's gold ("gold"."gold", or
// "gold" itself when it is a value; kept when missing) and hands the collect to the social
// controller.
class FBMineDigCommand : public FBRawErrorCommand {
public:
    FBMineDigCommand() : FBRawErrorCommand("mine.dig", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "mine.self": the player works the social mine.
class FBSendWorkerCommand : public FBRawErrorCommand {
public:
    FBSendWorkerCommand() : FBRawErrorCommand("mine.self", kNoCheck) {}
};

// "mine.invite": only its reply is handled; nothing sends it.
class FBMineInviteCommand : public FBRawErrorCommand {
public:
    FBMineInviteCommand() : FBRawErrorCommand("mine.invite", kNoCheck) {}
};

// "mine.friend": the mines of the social-network friends, ids joined by ",".
class FBMineFriendsCommand : public FBQuietErrorCommand {
public:
    explicit FBMineFriendsCommand(const std::string& ids);
};

// "mine.callHelp": asks social-network friends for help.
class FBMineCallHelpCommand : public FBQuietErrorCommand {
public:
    FBMineCallHelpCommand(const std::string& uids, const std::string& servers, const std::string& fbName);
};

// "mine.help": helps a friend's mine.
class FBMineHelpCommand : public FBQuietErrorCommand {
public:
    FBMineHelpCommand(int server, const std::string& gUid, const std::string& fbName);
};

// "fbId.confirm": checks the senders of app requests. An error shows its text-table entry and
// calls nobody.
class FBCheckRequestCommand : public CommandBase {
public:
    explicit FBCheckRequestCommand(const std::string& ids);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// Invitations.

// "invite.accept": the invitation code entered; every reply hands its params on.
class InviteAcceptCommand : public CommandBase {
public:
    explicit InviteAcceptCommand(const std::string& code);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
};

// "invite.fbId.accept": the social-network inviter.
class InviteFBIdAcceptCommand : public FBQuietErrorCommand {
public:
    explicit InviteFBIdAcceptCommand(const std::string& fbId);
};

// "invite.info": the invitation programme's state; any "errorCode" fails with code 4.
class InviteInfoCommand : public CommandBase {
public:
    InviteInfoCommand() : CommandBase("invite.info", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
};

// "invite.reward": claims the reward of a count of invited players; any "errorCode" fails with
// code 4. After either callback "msg_refreash_tool_data" is posted.
class InviteRewardCommand : public CommandBase {
public:
    explicit InviteRewardCommand(int count);

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "stat.log": an analytics record; "param" and "data" go only when not empty. Its replies are
// claimed and change nothing.
class DataRecordCommand : public CommandBase {
public:
    DataRecordCommand(int type, engine::Array* param, engine::Array* data);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}
};
