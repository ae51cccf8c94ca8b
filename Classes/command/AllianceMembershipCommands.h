#pragma once

#include <string>

#include "command/CommandBase.h"

// Finding, joining and leaving alliances. Each carries "cmdBaseTime" and goes without a
// duplicate check.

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

// "al.search": the listed alliances by a search text (may be empty), a page and a list type
// (type 0 adds "language"). Error "115299" still hands the params to the success callback; any
// other error calls nobody back. The reply's "list" holds the alliances.
class GetAllianceListCommand : public CommandBase {
public:
    GetAllianceListCommand(const std::string& key, int page, int type);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
