#pragma once

#include <string>

#include "command/CommandBase.h"

// "push.record": reports the data of the notice the player tapped to open the app.
class PushRecordCommand : public CommandBase {
public:
    static constexpr const char* kName = "push.record";

    // The first text is not read; data goes out as "pushClickData".
    PushRecordCommand(const std::string& first, const std::string& data);
    // Claims the reply of "push.record"; there is nothing to apply.
    bool handleRecieve(engine::Dictionary* reply) override;
};
