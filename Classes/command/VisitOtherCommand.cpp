#include "command/VisitOtherCommand.h"

#include "controller/HVRSceneController.h"

using namespace engine;

VisitOtherCommand::VisitOtherCommand(const std::string& uid) : CommandBase(kName, 0) {
    putParam("uuid", String::create(uid));
}

bool VisitOtherCommand::handleRecieve(Dictionary* reply) {
    if (!reply || reply->valueForKey("cmd")->getString() != kName) return false;
    // The visited city's data is applied with the server commands; the scene only waits for it.
    HVRSceneController::getInstance()->onVisitOtherReply();
    return true;
}
