#pragma once

#include <string>

#include "command/CommandBase.h"

// "mail.send" of the alliance leader's reminder to the members who have not signed in: "name",
// "title", "contents", "allianceId" and "type" (`extra` is kept, not sent). With showHints a
// success shows the "101389" card and an error the card of its text. An error reaches the fail
// callback with a server-error result; the server checks the leader right and the daily limit.
class MailUnSignSendCommand : public CommandBase {
public:
    MailUnSignSendCommand(const std::string& name, const std::string& title, const std::string& contents,
                          const std::string& allianceId, const std::string& extra, int type, bool showHints);
    const std::string& getExtra() const { return m_extra; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_extra;
    bool m_showHints;
};
