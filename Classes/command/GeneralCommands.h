#pragma once

#include <string>

#include "command/CommandBase.h"

// The requests of the player's generals, the lord, the captured lords and the altar heroes. All go
// without a duplicate check but "user.hero", which checks its lord and type.

// "altar.complete": the recruited altar hero of a queue is collected; an error shows its text.
class InvokeAltarHerotimeCommand : public CommandBase {
public:
    InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "user.hero": an action on a captured lord (the prison view: 0 release, 3 execute, 6 flog) or on
// the player's own lord (the clone view: 4 revival paid with resources, 5 and 9 paid with gold); 7
// renames. The reply's "type" decides what changes (the lord of "heroUid", the prison's period,
// the clone's cooldown, gold and resources); then the success callback gets the params. An error
// shows its text; nobody is called back. Dropped at send time while a request of the same
// "targetUid" and "type" waits or is in flight.
class HeroCommand : public CommandBase {
public:
    HeroCommand(const std::string& targetUid, int type);

protected:
    void onSuccess(engine::Dictionary* params) override;
};
