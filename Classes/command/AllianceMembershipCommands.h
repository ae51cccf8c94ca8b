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

// "al.search": a page of alliances by a search key: "key" (may be empty), "page", "type" and, for
// type 0 only, "language" (the alliance language id of the text table's language, "115601" when
// the data's "language" group knows none). The error "115299" hands the params to the success
// callback; any other error shows nothing and calls nobody back; a success hands its params to the
// success callback.
class GetAllianceListCommand : public CommandBase {
public:
    GetAllianceListCommand(const std::string& key, int page, int type);
    const std::string& getKey() const { return m_key; }
    int getPage() const { return m_page; }
    int getType() const { return m_type; }
    // The "language" id for a language code ("zh_CN", "zh-Hans", "zh_TW", "zh-Hant" read as "zh").
    static std::string languageIdOf(const std::string& code);

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_key;
    int m_page;
    int m_type;
};
