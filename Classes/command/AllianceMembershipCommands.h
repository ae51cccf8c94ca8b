#pragma once

#include <string>

#include "command/CommandBase.h"

// Finding, joining and leaving alliances. Each carries "cmdBaseTime" and goes without a
// duplicate check. Every error reply changes nothing and reaches the fail callback with a
// server-error result (code 4, the "errorCode" text), after the text a class shows; the
// replies fill the alliance manager's lists, the player's alliance record and the Java chat.

// "al.search": alliances by a search text (may be empty), page and list type; type 0 also sends
// the search language. Error "115299" (no match) is a success that keeps the listed alliances;
// any other error shows nothing. A success with a search text empties the listed alliances,
// then the params go to the success callback.
class GetAllianceListCommand : public CommandBase {
public:
    GetAllianceListCommand(const std::string& key, int page, int type);
    const std::string& getKey() const { return m_key; }
    int getPage() const { return m_page; }
    int getType() const { return m_type; }
    // The "language" value of the search: the database's language id of the text table's
    // language (group "language", items 9500 on), "115601" when none matches.
    static std::string searchLanguage();

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_key;
    int m_page;
    int m_type;
};

// "al.searchuser": players by a search text. Errors show nothing; a success hands the params on.
class SearchUserAllianceCommand : public CommandBase {
public:
    SearchUserAllianceCommand(const std::string& key, const std::string& lang, int page);
    const std::string& getKey() const { return m_key; }
    const std::string& getLang() const { return m_lang; }

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_key;
    std::string m_lang;
};

// "al.apply": applies to an alliance (an empty id: any alliance of the player's registration
// country). Sends the analytics event "JoinAlliance" when built. Error "EE000000" shows nothing,
// others their text. A success marks the listed alliance applied, or takes it off the list when
// the reply's "join" holds; a reply "alliance" becomes the player's alliance (join guide stage 2).
// The wait spinner goes in both cases.
class ApplyAllianceCommand : public CommandBase {
public:
    explicit ApplyAllianceCommand(const std::string& allianceId);
    const std::string& getAllianceId() const { return m_allianceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_allianceId;
};

// "al.join": joins an alliance. Error "EE000000" shows nothing, others the code itself.
class JoinAllianceCommand : public CommandBase {
public:
    explicit JoinAllianceCommand(const std::string& allianceId);
    const std::string& getAllianceId() const { return m_allianceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_allianceId;
};

// "al.cancelapply": withdraws an application. Errors show their text.
class CancelAllianceApplyCommand : public CommandBase {
public:
    explicit CancelAllianceApplyCommand(const std::string& allianceId);
    const std::string& getAllianceId() const { return m_allianceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_allianceId;
};

// "al.invite": invites a player. Errors show their text; the spinner goes in both cases.
class InvitesAllianceCommand : public CommandBase {
public:
    explicit InvitesAllianceCommand(const std::string& playerId);
    const std::string& getPlayerId() const { return m_playerId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
};

// "al.cancelinvite": withdraws an invitation. A success forgets the invitation sent to the player
// and posts notice::kAllianceInvitesData; nobody is called back then. Errors show nothing.
class CancelInviteAllianceCommand : public CommandBase {
public:
    explicit CancelInviteAllianceCommand(const std::string& playerId);
    const std::string& getPlayerId() const { return m_playerId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
};

// "al.acceptinvite": the player accepts an alliance's invitation mail. The reply removes the wait
// spinner. An error reply shows nothing and hands a server-error result (its "errorCode") to the
// fail callback; a refusal ("resultCode" not empty) shows hint "E100070" and calls the fail
// callback (server error, no code text); a success without "allianceInfo" -> "alliance" (or its "uid") changes nothing
// and calls nobody back. Otherwise the alliance becomes the player's, the success callback
// runs with no data and the Java chat is told the alliance.
class AllianceAcceptInviteCommand : public CommandBase {
public:
    explicit AllianceAcceptInviteCommand(const std::string& mailId);
    const std::string& getMailId() const { return m_mailId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_mailId;
};

// "al.refuseinvite": refuses an invitation mail. A success does nothing more; errors show nothing.
class RefuseInviteCommand : public CommandBase {
public:
    explicit RefuseInviteCommand(const std::string& mailId);
    const std::string& getMailId() const { return m_mailId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_mailId;
};

// "al.acceptapply": takes an applicant in ("mailId" only when the action came from a mail). An
// error shows its text only without a mail.
class AcceptAllianceApplyCommand : public CommandBase {
public:
    AcceptAllianceApplyCommand(const std::string& playerId, const std::string& mailId);
    const std::string& getPlayerId() const { return m_playerId; }
    const std::string& getMailId() const { return m_mailId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
    std::string m_mailId;
};

// "al.refuseapply": turns an applicant away. A success calls back, then posts "msg_invites_data".
class RefuseAllianceApplyCommand : public CommandBase {
public:
    RefuseAllianceApplyCommand(const std::string& playerId, const std::string& mailId);
    const std::string& getPlayerId() const { return m_playerId; }
    const std::string& getMailId() const { return m_mailId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_playerId;
    std::string m_mailId;
};

// "al.applylist": the applicants to the player's alliance. A success refills the manager's
// applicants from "list" (stopping at the first entry that is no player with a uid); the
// player's own entry brings the relinquish end time and the office. Errors show their text.
class AllianceApplylistCommand : public CommandBase {
public:
    explicit AllianceApplylistCommand(int page);
    int getPage() const { return m_page; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_page;
};

// The paged lists of the player's own applications ("al.userapplylist") and the invitations
// received ("al.userinvitelist"): a success refills the list from "list" and sets the manager's
// page count to "total" / 10 rounded up (never below 0). Errors show nothing.
class UserApplyListCommand : public CommandBase {
public:
    explicit UserApplyListCommand(int page);
    int getPage() const { return m_page; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_page;
};

class UserInviteListCommand : public CommandBase {
public:
    explicit UserInviteListCommand(int page);
    int getPage() const { return m_page; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_page;
};

// "al.kick": removes a member; the sender puts "playerId". Errors show their text.
class AllianceKickMemberCommand : public CommandBase {
public:
    static const std::string kCommandName;
    AllianceKickMemberCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.leave" and "al.dismiss": the player leaves, or the leader dissolves the alliance. A success
// hands over to HVRAllianceManager::onLeaveSuccess and calls nobody back. "al.leave" shows an
// error's text, "al.dismiss" the code itself.
class LeaveAllianceCommand : public CommandBase {
public:
    LeaveAllianceCommand() : CommandBase("al.leave", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class DismissAllianceCommand : public CommandBase {
public:
    DismissAllianceCommand() : CommandBase("al.dismiss", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.name" and "al.abbr": whether a new alliance's name or tag is free; the sender puts "name" or
// "abbr". A success hands the reply's "result" (null when absent) to the success callback.
class CheckAllianceNameCommand : public CommandBase {
public:
    static const std::string kCommandName;
    CheckAllianceNameCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class CheckAllianceTagCommand : public CommandBase {
public:
    static const std::string kCommandName;
    CheckAllianceTagCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.create": founds an alliance; the sender puts "name", "abbr", "icon", "intro", "language".
// Error "E100001" opens the not-enough-gold notice, others show their text. A success stores the
// reply's "gold", posts notice::kCityResourcesUpdate and hands the reply's "alliance" on.
class CreateAllianceCommand : public CommandBase {
public:
    static const std::string kCommandName;
    CreateAllianceCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.attr": changes one attribute of the alliance (the sender puts it). A success stores the
// reply's "gold" and posts notice::kCityResourcesUpdate. Errors show their text.
class ChangeAllianceAttributesCommand : public CommandBase {
public:
    static const std::string kCommandName;
    ChangeAllianceAttributesCommand() : CommandBase(kCommandName, kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.check": a player's alliance, for the chat; a success keeps the reply's "allianceId" as the
// chat controller's inspected alliance. Errors show nothing.
class ChatIsInAllanceCommand : public CommandBase {
public:
    explicit ChatIsInAllanceCommand(const std::string& uid);
    const std::string& getUid() const { return m_uid; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
};
