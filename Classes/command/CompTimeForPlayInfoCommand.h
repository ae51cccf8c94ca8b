#pragma once

#include <string>

#include "command/CommandBase.h"

// "show.task7day.info": the tasks of one 7-day task activity.
class CompTimeForPlayInfoCommand : public CommandBase {
public:
    static constexpr const char* kCommandName = "show.task7day.info";

    explicit CompTimeForPlayInfoCommand(const std::string& actId);

    // Claims the reply of its name and reads its 7-day task information.
    bool handleRecieve(engine::Dictionary* reply) override;

    const std::string& getActId() const { return m_actId; }

private:
    std::string m_actId;
};
