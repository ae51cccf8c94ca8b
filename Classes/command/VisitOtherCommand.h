#pragma once

#include <string>

#include "command/CommandBase.h"

// "visit.other": asks for the city of the player with that uid (parameter "uuid").
class VisitOtherCommand : public CommandBase {
public:
    static constexpr const char* kName = "visit.other";

    explicit VisitOtherCommand(const std::string& uid);
    // Claims the reply of "visit.other"; the cloud transition waiting for it goes on.
    bool handleRecieve(engine::Dictionary* reply) override;
};
