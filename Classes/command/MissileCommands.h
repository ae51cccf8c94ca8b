#pragma once

#include <string>

#include "command/BuildingCommands.h"

// The missile building's requests, beside the moderator, mine-help, chat-room and monster-siege
// requests of the same family. Each carries "cmdBaseTime" and goes without a duplicate check.

// "missile.build.done": the finished missiles of a queue are collected, as the traps are. A
// success stores the new "free" count (the missile record is created when missing) and shows a
// hint card; an error takes back the power the city added on collecting. Either way the collected
// power gain is cleared.
class MissileEndCommand : public FortEndCommand {
public:
    MissileEndCommand(const std::string& id, const std::string& uuid)
        : FortEndCommand("missile.build.done", id, uuid) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};
