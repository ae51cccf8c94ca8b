#pragma once

#include <string>

#include "command/CommandBase.h"
#include "command/CommonCommands.h"

// Payment, sign-in, lottery and event reward requests.

// "zombie.event": claims the reward of a city zombie the player killed. "type" 0 gold ("itemId"
// 7), 1 an item (its id), 2 a resource (its type); "num" the amount. The server draws and caps
// the reward; the reply raises today's count of the slot it paid (gold slot 1, item slot 0,
// resource slot 2) and applies the gold, the item or the resources. An error changes nothing.
class ZombieClickRewardCommand : public CommandBase {
public:
    ZombieClickRewardCommand(int type, int itemId, int num);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "get.airplane": the rescue helicopter's hero rescue ("type" 1 the rescue page's data, 2 start
// the rescue flight, 3 collect its reward). A success stores the flight, its reward and the
// rescue items in the helicopter controller and the rescued heroes in the explore controller,
// sets notice 20151110 for the helicopter's return again, then calls back with no data. An error
// ends silently.
class RescueCommand : public CommandBase {
public:
    explicit RescueCommand(int type);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "user.pray.like": tells the server the player liked the game's social page; the reply is only
// claimed.
class SacrificeLikeCommand : public ClaimOnlyCommand {
public:
    SacrificeLikeCommand() : ClaimOnlyCommand("user.pray.like") {}
};
