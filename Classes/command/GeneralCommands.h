#pragma once

#include <string>

#include "command/CommandBase.h"

// The requests of the player's generals, the lord, the captured lords and the altar heroes. All go
// without a duplicate check.

// "altar.complete": the recruited altar hero of a queue is collected; an error shows its text.
class InvokeAltarHerotimeCommand : public CommandBase {
public:
    InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};
