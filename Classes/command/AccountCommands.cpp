#include "command/AccountCommands.h"

#include "controller/HVRSceneController.h"

using namespace engine;

VisitOtherCommand::VisitOtherCommand(const std::string& uid) : CommandBase("visit.other", kNoCheck) {
    putParam("uuid", String::create(uid));
}

// The visited city's data is applied with the server commands; the scene only waits for it.
void VisitOtherCommand::onSuccess(Dictionary*) { HVRSceneController::getInstance()->onVisitOtherReply(); }
