#pragma once

#include "command/CommandBase.h"

// Achievements, medals, the activity score, the city's defence and its affairs.

// "world.user.rcd": the free repair of the city wall. Any "errorCode" key makes an error: its text
// is shown as a hint card and the fail callback gets the server failure. A success hands the params
// ("cityDefValue", "lastCityDefTime") to the success callback.
class AddDefenseCommand : public CommandBase {
public:
    AddDefenseCommand() : CommandBase("world.user.rcd", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
};
