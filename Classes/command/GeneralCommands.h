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

// "hero.puton" (type other than "off") and "hero.takeoff" ("off"): a hero wears a piece of hero
// equipment or takes it off; parameters "heroid" and "uuid". A success marks the piece worn by the
// hero (the previous piece of that post unworn) or unworn, moves the player's hero-equipment power
// by the change, shows hint 77004023 or 77004024, posts "msg_collect_soldier_add_power" and
// "msg_equip_info_update" and calls the success callback. A piece the controller lacks (hint
// 77004025) and an error reply call the fail callback. Only the name sent is claimed.
class HVREQUMCommand : public CommandBase {
public:
    HVREQUMCommand(const std::string& type, const std::string& heroId, const std::string& uuid,
                   const std::string& previousUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_type;
    std::string m_heroId;
    std::string m_uuid;
    std::string m_previousUuid;
};
