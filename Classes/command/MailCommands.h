#pragma once

#include <string>

#include "command/CommandBase.h"

// "fight.report": a mail's battle report for replay. The reply's params go to the battle manager's
// parse, and the success callback runs when the report was taken; an error shows its text and calls nobody. The server decides
// whether the requester may see the report: the client asks only for GM accounts.
class MailFightReportCommand : public CommandBase {
public:
    static constexpr const char* kName = "fight.report";

    explicit MailFightReportCommand(const std::string& reportUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};
