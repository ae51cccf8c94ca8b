/*
 * Sends the given id under "gaid" and claims the reply by its command name alone, reading nothing
 * else.
 */
#include "command/UserBindGaidCommand.h"

using namespace engine;

namespace {
const char kName[] = "bind.gaid";
}

UserBindGaidCommand::UserBindGaidCommand(const std::string& gaid) : CommandBase(kName, 0) {
    putParam("gaid", String::create(gaid));
}

bool UserBindGaidCommand::handleRecieve(Dictionary* reply) {
    return reply && reply->valueForKey("cmd")->getString() == kName;
}
