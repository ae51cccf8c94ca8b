#pragma once

#include "command/CommandBase.h"

// "user.update.picVer": tells the game server the version of the head picture just uploaded; the
// reply's "picVer" becomes the own player's picture version.
class UpdatePicCommand : public CommandBase {
public:
    static constexpr const char* kName = "user.update.picVer";

    UpdatePicCommand() : CommandBase(kName, kNoCheck) {}

protected:
    // Only a reply that carries "params"; an error shows its text and calls nobody.
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
};
