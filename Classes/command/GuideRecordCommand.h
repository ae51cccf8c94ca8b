#pragma once

#include <string>

#include "command/CommandBase.h"

// "stat.tt": reports a tutorial or funnel step by its id.
class GuideRecordCommand : public CommandBase {
public:
    static constexpr const char* kName = "stat.tt";

    explicit GuideRecordCommand(const std::string& id);
    // Claims the reply of "stat.tt"; there is nothing to apply.
    bool handleRecieve(engine::Dictionary* reply) override;
};
