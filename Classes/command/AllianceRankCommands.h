#pragma once

#include <string>

#include "command/CommandBase.h"

// Ranks, officials, the leadership, the comment board and the event log of an alliance. Each
// carries "cmdBaseTime" and goes without a duplicate check. Every error reply changes nothing and
// reaches the fail callback with a server-error result (code 4, the "errorCode" text), after the
// text a class shows. Three classes answer to "al.rank" and two to "al.setrank": a reply goes to
// the oldest command of that name in flight.

// "al.rank": the members of an alliance; the sender puts "allianceId". Errors show their text; a
// success hands the params on.
class GetAllianceMembersCommand : public CommandBase {
public:
    static const std::string kCommandName;
    GetAllianceMembersCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.rank" for the manager's member table: a success refills it from "list" (up to the first
// entry that is no player with a uid). Errors show nothing.
class GetAllianceRankCommand : public CommandBase {
public:
    explicit GetAllianceRankCommand(const std::string& allianceId);
    const std::string& getAllianceId() const { return m_allianceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_allianceId;
};

// "al.rank" whose success hands the reply's "list" (null when absent) to the success callback.
class ChangeAllianceRankCommand : public CommandBase {
public:
    static const std::string kCommandName;
    ChangeAllianceRankCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.setrank" of no sender: a success does nothing.
class ChangeRankCommand : public CommandBase {
public:
    static const std::string kCommandName;
    ChangeRankCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.setrank": promotes, demotes or appoints a member. A success posts
// notice::kAllianceDataChange with the command's own values, calls back and shows "77000040";
// errors show the code itself.
class SetAllianceRankCommand : public CommandBase {
public:
    SetAllianceRankCommand(const std::string& playerId, int rank, int offical);
    const std::string& getPlayerId() const { return m_playerId; }
    int getRank() const { return m_rank; }
    int getOffical() const { return m_offical; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
    int m_rank;
    int m_offical;
};

// "al.rankname.set": the five rank names. Errors show nothing.
class AllianceSetRankNameCommand : public CommandBase {
public:
    AllianceSetRankNameCommand(const std::string& rankOne, const std::string& rankTwo, const std::string& rankThree,
                               const std::string& rankFour, const std::string& rankFive);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.leader.trans": hands the leadership to a member. A success takes the reply's "alliance"
// into the player's alliance record and posts notice::kAllianceLeaderChange with the old leader's
// rank and id; errors show the code itself.
class AllianceLeaderTransCommand : public CommandBase {
public:
    explicit AllianceLeaderTransCommand(const std::string& playerId);
    const std::string& getPlayerId() const { return m_playerId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
};

// "al.leader.replace": takes over from an absent leader. Errors show nothing.
class AllianceLeaderReplaceCommand : public CommandBase {
public:
    AllianceLeaderReplaceCommand() : CommandBase("al.leader.replace", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.offical.apply": applies for an office. A success calls back, then shows "115022"; errors
// show the code itself.
class ApplyAllianceOffical : public CommandBase {
public:
    ApplyAllianceOffical(const std::string& allianceId, int officalType);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.offical.process": grants, refuses or removes an office ("uid" only when not empty). A removal
// (the reply's "operateType" 4) posts notice::kAllianceDataChange; errors show their text.
class AllianceProcessOfficalCommand : public CommandBase {
public:
    AllianceProcessOfficalCommand(const std::string& allianceId, int operateType, int officalType,
                                  const std::string& playerId, const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "ms.get.top.info" and "ms.get.user.top.info": ranking information. Errors show nothing.
class GeAlliancetRankInfoCommand : public CommandBase {
public:
    GeAlliancetRankInfoCommand() : CommandBase("ms.get.top.info", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

class GetUserRankInfoCommand : public CommandBase {
public:
    GetUserRankInfoCommand() : CommandBase("ms.get.user.top.info", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.event": the events older than the oldest one held ("0" when none). Errors show the code.
class AllianceEventCommand : public CommandBase {
public:
    explicit AllianceEventCommand(const std::string& lastEventTime);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.commentview": a page of an alliance's comments; a success hands the reply's "list" (null
// when absent) on. Errors show nothing.
class GetAllianceCommentsCommand : public CommandBase {
public:
    static const std::string kCommandName;
    GetAllianceCommentsCommand(const std::string& allianceId, int page, const std::string& lang);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.comment": posts a comment. Errors show their text.
class AllianceSendCommentCommand : public CommandBase {
public:
    AllianceSendCommentCommand(const std::string& allianceId, const std::string& comment, const std::string& lang);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// The comment board's check and block list: errors show nothing, the screen decides.
// "al.comment.check"
class AllianceCommentCheck : public CommandBase {
public:
    explicit AllianceCommentCheck(const std::string& allianceId);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.comment.shield.add": blocks a player or an alliance (each only when not empty).
class AllianceCommentShieldAdd : public CommandBase {
public:
    AllianceCommentShieldAdd(const std::string& playerUid, const std::string& allianceId);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.comment.shield.list"
class AllianceCommentShieldList : public CommandBase {
public:
    AllianceCommentShieldList() : CommandBase("al.comment.shield.list", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.comment.shield.remove": unblocks one entry.
class AllianceCommentShieldRemove : public CommandBase {
public:
    explicit AllianceCommentShieldRemove(const std::string& uuid);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};
