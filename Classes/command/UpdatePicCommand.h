#pragma once

#include "command/CommandBase.h"

// "user.update.picVer": tells the game server the version of the head picture just uploaded; the
// reply's "picVer" becomes the own player's picture version.
class UpdatePicCommand : public CommandBase {
public:
    static constexpr const char* kName = "user.update.picVer";

    UpdatePicCommand() : CommandBase(kName, kNoCheck) {}
    // Claims only a "user.update.picVer" reply that carries "params".
    bool handleRecieve(engine::Dictionary* reply) override;
};
