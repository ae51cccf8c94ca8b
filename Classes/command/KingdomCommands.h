#pragma once

#include "command/CommandBase.h"

// Kingdom, king's gift, war record, alliance point and teleport-invitation requests.

// "get.leader.pt": asks for the alliance leader's world tile (no parameters). A success stores
// "leaderWorldPoint" in the alliance record; an error or a reply without a valid tile sets it back
// to -1 (not asked), so the asker may try again later.
class GetLeaderPointCommand : public CommandBase {
public:
    GetLeaderPointCommand() : CommandBase("get.leader.pt") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
