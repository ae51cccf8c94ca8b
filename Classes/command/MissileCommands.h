#pragma once

#include <string>

#include "command/CommandBase.h"

// The missile building's requests, beside the moderator, mine-help, chat-room and monster-siege
// requests of the same family. Each carries "cmdBaseTime" and goes without a duplicate check.

// "missile.build.done": the finished missiles of a queue are collected. A success stores the new
// "free" count (the missile record is created when missing) and shows a hint card; an error takes
// back the power the city added on collecting. Either way the collected power gain is cleared.
class MissileEndCommand : public CommandBase {
public:
    MissileEndCommand(const std::string& id, const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;  ///< the missile type id
};
