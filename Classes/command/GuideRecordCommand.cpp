/*
 * Sends one step id and claims replies by command name alone; a null reply is refused.
 */
#include "command/GuideRecordCommand.h"

using namespace engine;

GuideRecordCommand::GuideRecordCommand(const std::string& id) : CommandBase(kName, 0) {
    putParam("id", String::create(id));
}

bool GuideRecordCommand::handleRecieve(Dictionary* reply) {
    return reply && reply->valueForKey("cmd")->getString() == kName;
}
