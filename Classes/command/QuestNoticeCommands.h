#pragma once

#include <string>

#include "command/CommonCommands.h"

// Quest, notice, chat-room, report and feedback requests.

// "push.record": reports the data of the notice the player tapped to open the app.
class PushRecordCommand : public ClaimOnlyCommand {
public:
    // The first text is not read; data goes out as "pushClickData".
    PushRecordCommand(const std::string&, const std::string& data) : ClaimOnlyCommand("push.record") {
        putParam("pushClickData", engine::String::create(data));
    }
};
