#pragma once

#include <string>

#include "command/CommandBase.h"
#include "controller/HVRNetController.h"

// How many commands of the name wait in the network controller: without a Java client every sent
// command stays in its request queue.
inline int queuedCommands(const std::string& name) {
    int count = 0;
    for (const auto& command : HVRNetController::shared()->getRequestQueue()) count += command->getCommand() == name;
    return count;
}
