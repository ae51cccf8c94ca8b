#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"

// The world map's requests: the visible area, leaving the world, marches (sending, checking,
// recalling, speeding up, the time-up list), one tile's troops, detail and scouting, missiles and
// the player search. Every one goes without a duplicate check.

// "world.get": the area around a centre tile. Its reply must carry the request's time stamp,
// centre and a non-empty "points"; it goes to the world scene with "t" set to the request type.
class WorldCommand : public CommandBase {
public:
    // A negative centre asks around the window's centre (type 0); any other is a new centre (1).
    // "guide" 1 goes along while the tutorial stands at its step "3030200" with no monster
    // targets kept.
    WorldCommand(const engine::Vec2& centre, int timeStamp, unsigned type, int serverId,
                 const std::string& extendMarchUuid = std::string());

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_timeStamp;
    int m_x;
    int m_y;
    unsigned m_type;
};

// "world.leave": only claimed.
class WorldLeaveCommand : public CommandBase {
public:
    WorldLeaveCommand() : CommandBase("world.leave", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}
};

// "world.march": a march to a tile. An error reply gives back the stamina its sender took for it
// (setStaminaTaken) and shows its text; nobody is called back on an error.
class WorldMarchCommand : public CommandBase {
public:
    WorldMarchCommand(int targetIndex, int marchMethod, int ownerFlag, engine::Dictionary* soldiers,
                      engine::Array* resources = nullptr, int ept = -1, engine::Array* generals = nullptr,
                      int wtIndex = -1, const std::string& team = std::string(),
                      const std::string& altarHeroId = std::string());

    // The stamina the sender took for this march (0 by default): an error reply gives back this
    // much, no more; above 0 "msg_currentStamine" follows.
    void setStaminaTaken(int amount) { m_staminaTaken = amount; }
    int staminaTaken() const { return m_staminaTaken; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_marchMethod;
    int m_staminaTaken = 0;
};

// "world.march.check": whether a march may go. Every error reaches the fail callback with code 4
// (an unknown one shows its text first); a time-out reaches it with code 25. An error gives back
// the stamina the sender took (setStaminaTaken), no more.
class WorldMarchCheck : public CommandBase {
public:
    WorldMarchCheck(int point, int cityType, int wantToFight);

    void setStaminaTaken(int amount) { m_staminaTaken = amount; }
    int staminaTaken() const { return m_staminaTaken; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_staminaTaken = 0;
};

// "world.march.retreat": recalls a march with an item; an error reaches the fail callback.
class WorldMarchCancelCommand : public CommandBase {
public:
    WorldMarchCancelCommand(const std::string& uuid, const std::string& itemUuid);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "world.march.spd": speeds a march up with an item; a success is only claimed, an error shows its
// text and reaches the fail callback.
class WorldMarchSpeedUpCommand : public CommandBase {
public:
    WorldMarchSpeedUpCommand(const std::string& uuid, const std::string& itemUuid);

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;
};

// "world.user.march": the true list of the player's marches, for the time-up processer (null on
// an error). Nobody is called back.
class WorldMarchTimeUpCheckCommand : public CommandBase {
public:
    WorldMarchTimeUpCheckCommand() : CommandBase("world.user.march", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// A request about one tile whose reply must carry that tile as "point".
class WorldPointCommand : public CommandBase {
public:
    WorldPointCommand(const std::string& name, int point);
    int getPoint() const { return m_point; }

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_point;
};

// "world.user.army": the troops at a tile; the reply needs "army" too, which goes to the success
// callback.
class WorldMarchDetailCommand : public WorldPointCommand {
public:
    explicit WorldMarchDetailCommand(int point) : WorldPointCommand("world.user.army", point) {}

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
};

// "world.pve.count.buy" of a tile.
class WorldBuyPVECommand : public WorldPointCommand {
public:
    explicit WorldBuyPVECommand(int point) : WorldPointCommand("world.pve.count.buy", point) {}
};

// "world.scout.detail" of a tile.
class WorldScoutDetailCommand : public WorldPointCommand {
public:
    explicit WorldScoutDetailCommand(int point) : WorldPointCommand("world.scout.detail", point) {}
};

// "world.get.detail" of a tile: its camp's order and monster-search results, then the params to
// the success callback.
class WorldDetailCommand : public WorldPointCommand {
public:
    WorldDetailCommand(int point, int serverId, const std::string& leaderId = std::string());

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// A request about one march whose reply must carry that march as "uuid".
class WorldMarchUuidCommand : public CommandBase {
public:
    WorldMarchUuidCommand(const std::string& name, const std::string& uuid);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    NetResult* onError(engine::Dictionary* params) override;
    const std::string& uuid() const { return m_uuid; }

private:
    std::string m_uuid;
};

// "world.get.march": one march's detail ("msFlag" 1 for a march of type 8).
class WorldMarchDetailUpdateCommand : public WorldMarchUuidCommand {
public:
    explicit WorldMarchDetailUpdateCommand(const std::string& uuid);
};

// "common.res.syn": settles a returned march's troops. Every reply of the name offered to it first
// takes its march out of the time-up queue.
class WorldResourceUpdateCommand : public WorldMarchUuidCommand {
public:
    explicit WorldResourceUpdateCommand(const std::string& uuid) : WorldMarchUuidCommand("common.res.syn", uuid) {}

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
};

// "world.missile.attack": a missile at a tile. A success stores the type's new free count (the
// reply's "missile" {id, free}); an error shows its text, then reaches the fail callback with code 4
// so that the sender can offer the attack again.
class WorldMissileAttackCommand : public CommandBase {
public:
    WorldMissileAttackCommand(int point, const std::string& missileId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "world.search.user": players by name, a page from 1. An error shows its text and reaches the
// fail callback with code 4.
class WorldSearchUserCommand : public CommandBase {
public:
    WorldSearchUserCommand(const std::string& name, int page);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};
