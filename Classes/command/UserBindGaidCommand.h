/*
 * Declares a request that carries one id and claims its own reply.
 */
#pragma once

#include <string>

#include "command/CommandBase.h"

// "bind.gaid": reports the advertising id.
class UserBindGaidCommand : public CommandBase {
public:
    explicit UserBindGaidCommand(const std::string& gaid);
    bool handleRecieve(engine::Dictionary* reply) override;
};
