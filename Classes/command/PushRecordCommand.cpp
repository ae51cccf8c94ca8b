/*
 * Stores the tap data as a request parameter and claims a non-null reply by comparing its "cmd".
 */
#include "command/PushRecordCommand.h"

using namespace engine;

PushRecordCommand::PushRecordCommand(const std::string&, const std::string& data) : CommandBase(kName, 0) {
    putParam("pushClickData", String::create(data));
}

bool PushRecordCommand::handleRecieve(Dictionary* reply) {
    return reply && reply->valueForKey("cmd")->getString() == kName;
}
