#pragma once

#include <string>

#include "command/CommandBase.h"

// Account, level-up, visit and hero requests.

// "visit.other": asks for the city of the player with that uid (parameter "uuid").
class VisitOtherCommand : public CommandBase {
public:
    explicit VisitOtherCommand(const std::string& uid);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    // The cloud transition waiting for the reply goes on.
    void onSuccess(engine::Dictionary* params) override;
};
