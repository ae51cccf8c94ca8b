#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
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

// "cross.server.ls": the list of all kingdoms, for the world controller's kingdoms map;
// "serverListBack" follows with the params. An error shows its text.
class GetAllServerListCommand : public CommandBase {
public:
    GetAllServerListCommand() : CommandBase("cross.server.ls") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// --- bookmarks, territories, city moves and the kingdom's activities ---
// An error hint is the error's text on a hint card (type 2 unless named). A point-fail result has
// code 4 and the command's own tile as data.

// A request about one tile whose error shows the hint and reaches the fail callback as a
// point-fail result; a success does nothing more unless a class says so.
class WorldTileRequestCommand : public CommandBase {
public:
    WorldTileRequestCommand(const std::string& name, int point) : CommandBase(name, kNoCheck), m_point(point) {}
    int getPoint() const { return m_point; }

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_point;
};

// "world.favo.add": a bookmark; its reply must carry the tile as "point". The world scene gets
// the bookmark, a hint tells it was added and the main screen shows its bookmark entry.
class WorldAddFavoriteCommand : public CommandBase {
public:
    WorldAddFavoriteCommand(int point, const std::string& name, int type, int serverId);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_point;
    std::string m_name;
    int m_type;
    int m_server;
};

// "world.favo.get": the player's bookmarks on the home server; the reply must carry "favo",
// which goes to the success callback.
class WorldGetFavoriteCommand : public CommandBase {
public:
    WorldGetFavoriteCommand();

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "world.favo.del": removes the bookmark of a tile and server; the whole reply goes to the
// success callback.
class WorldDelFavoriteCommand : public CommandBase {
public:
    WorldDelFavoriteCommand(int point, int serverId);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_point;
    int m_server;
    mutable HVRSafeObject<engine::Dictionary> m_reply;
};

// "territory.create": an alliance territory; "remainGold" goes to the gold display.
class WorldAllianceAreaCreateCommand : public WorldTileRequestCommand {
public:
    WorldAllianceAreaCreateCommand(int point, const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "territory.cancel": a success is the command's only when its "pointId" is the tile (any with a
// tile of 0).
class WorldAllianceAreaCancelCommand : public WorldTileRequestCommand {
public:
    WorldAllianceAreaCancelCommand(int point, const std::string& uid);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
};

// "territory.resource.create": an alliance super mine of a resource type.
class WorldTerritoryResCreateCommand : public WorldTileRequestCommand {
public:
    WorldTerritoryResCreateCommand(int point, int resourceType);
};

// "territory.resource.cancel".
class WorldTerritoryResCancelCommand : public WorldTileRequestCommand {
public:
    WorldTerritoryResCancelCommand(const std::string& uid, int point, int resourceType);
};

// The own city's move to a tile (0: a random place); a success is the command's only when its
// "point" is the tile (any with a tile of 0). The move empties the incoming enemies and sets the
// own city's tile.
class WorldCityMoveBaseCommand : public WorldTileRequestCommand {
public:
    WorldCityMoveBaseCommand(const std::string& name, int point) : WorldTileRequestCommand(name, point) {}
    // The invitation mail the move answers.
    void addMailUid(const std::string& mailUid);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    // What the kind of move adds before the common steps, and after them.
    virtual void beforeMove(engine::Dictionary*) {}
    virtual void afterMove(engine::Dictionary*) {}

private:
    std::string m_mailUid;
};

// "world.mv": a move with an item; one of the item whose uuid was sent is taken.
class WorldCityMoveCommand : public WorldCityMoveBaseCommand {
public:
    WorldCityMoveCommand(int point, const std::string& itemUuid);

protected:
    void beforeMove(engine::Dictionary* params) override;
    void afterMove(engine::Dictionary* params) override;

private:
    std::string m_itemUuid;
};

// "world.mv.gold": a move for gold; the gold display follows "gold" (error) and "remainGold".
class WorldCityMoveGoldCommand : public WorldCityMoveBaseCommand {
public:
    explicit WorldCityMoveGoldCommand(int point);

protected:
    NetResult* onError(engine::Dictionary* params) override;
    void afterMove(engine::Dictionary* params) override;
};

// "cross.world.mv": a move to another kingdom, then a reload on its server. The reply's address
// must be usable (a host, a port, a zone longer than 3 characters; one of the setting
// "crossMoveHosts" when that is set), else it is an error and nothing is stored.
class WorldCrossCityMoveCommand : public WorldTileRequestCommand {
public:
    WorldCrossCityMoveCommand(int point, const std::string& itemUuid, int serverId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "act.ls": the world activities' times into the world controller.
class WorldActivityGetCommand : public CommandBase {
public:
    WorldActivityGetCommand() : CommandBase("act.ls", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// A kingdom request whose success posts the params and whose error shows a hint of type 0.
class KingdomPostCommand : public CommandBase {
public:
    KingdomPostCommand(const std::string& name, const char* notice) : CommandBase(name, kNoCheck), m_notice(notice) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    const char* m_notice;
};

// "kingdom.throne.info" of a tile of the shown server.
class CrossWorldActivityGetCommand : public KingdomPostCommand {
public:
    CrossWorldActivityGetCommand(int serverId, int pointId);
};

// "kingdom.facilities.info" of a facility type.
class FacilitiesWorldActivityGetCommand : public KingdomPostCommand {
public:
    explicit FacilitiesWorldActivityGetCommand(int type);
};

// A range of battle bulletin entries ("pointId", "start", "end"); an error shows the hint and
// calls nobody, a success hands the params on.
class FightBulletinCommand : public CommandBase {
public:
    FightBulletinCommand(const std::string& name, int start, int end, int pointId);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "kingdom.fight.bulletin".
class GetFightInfoCommand : public FightBulletinCommand {
public:
    GetFightInfoCommand(int start, int end, int pointId) : FightBulletinCommand("kingdom.fight.bulletin", start, end, pointId) {}
};

// "kingdom.facilities.fight.bulletin".
class GetFacilitiesFightInfoCommand : public FightBulletinCommand {
public:
    GetFacilitiesFightInfoCommand(int start, int end, int pointId)
        : FightBulletinCommand("kingdom.facilities.fight.bulletin", start, end, pointId) {}
};

// "monster.siege.activity.info": the alliance monster siege's state. A success hands the params
// on; an error shows its text and reaches the fail callback (code 4), so the asker's spinner goes.
class HVRMonsterSiegeActInfoCmd : public CommandBase {
public:
    HVRMonsterSiegeActInfoCmd() : CommandBase("monster.siege.activity.info", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "get.act.boss.point": the alliance activity boss's tile; the world shows it, then the success
// callback runs. An error shows a hint card and reaches the fail callback (code 4).
class GetACTBossCommand : public CommandBase {
public:
    GetACTBossCommand() : CommandBase("get.act.boss.point", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.invite.move": invites an ally to move next to the player ("targetPoint" only when 0 or
// more). It claims only replies of its name. An error shows its text and hands the params to the
// fail callback (code 0); a success shows hint "115288", posts
// notice::kInviteTeleportSendSuccess and hands the params on.
class InviteTeleportCommand : public CommandBase {
public:
    InviteTeleportCommand(const std::string& targetUid, const std::string& allianceId, int targetPoint);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.invite.move.refuse" {mailId}: refuses an invitation to move next to an ally. A success hands
// the params on; an error shows its text in red and reaches the fail callback (code 4).
class RefuseTeleportCommand : public CommandBase {
public:
    explicit RefuseTeleportCommand(const std::string& mailUid);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// --- the player picker's kingdom requests ---

// "kingdom.king.exec": a king's order of a type; the sender puts its values (type 0 appoints:
// "uid", "posId"). An error shows its text and fails as a server error; a success hands the
// params on. The wait spinner goes in both cases.
class KingdomExecCommand : public CommandBase {
public:
    KingdomExecCommand() : CommandBase("kingdom.king.exec", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "Send.King.Present": a king's gift to a player; the present id is sent as a number (0 when it
// is none). Error "110117" names the kept receiver; others show their text; nobody is called back.
// A success shows hint "110131" and hands the params on. The wait spinner goes in all cases.
class KingsGiftPostCommand : public CommandBase {
public:
    KingsGiftPostCommand(const std::string& toUserId, const std::string& presentId, const std::string& name,
                         const std::string& giftName);
    const std::string& getReceiverName() const { return m_name; }

protected:
    KingsGiftPostCommand(const std::string& command, const std::string& toUserId, const std::string& presentId,
                         const std::string& name, const std::string& giftName);
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_name;
    std::string m_giftName;
};

// "Send.King.Facilities.Present": a small throne's gift of a facility type; as the king's gift,
// and error "EF90001" shows hint "110513".
class LittleKingsGiftPostCommand : public KingsGiftPostCommand {
public:
    LittleKingsGiftPostCommand(const std::string& toUserId, const std::string& presentId, const std::string& name,
                               const std::string& giftName, int type);
    int getType() const { return m_type; }

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
};

// "world.al.leader.pt": the tiles of the alliance leader's and members' cities and of the
// alliance's territories (no parameters); a success posts "getMemberPointBack" with the params,
// an error shows its text and posts nothing.
class GetAllianceMemberPointCommand : public CommandBase {
public:
    GetAllianceMemberPointCommand() : CommandBase("world.al.leader.pt") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// --- the king's choice ---

// "kingdom.king.choose": hands the throne to a player. An error reaches the fail callback as a
// server error, nothing shown; the wait mark goes in both cases.
class KingdomKingChooseCommand : public CommandBase {
public:
    explicit KingdomKingChooseCommand(const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// --- alliance explore ---

// "get.monster.point": the explore points the server offers (no parameters). The reply posts
// "MSG_EXPLORE_PT_BACK" with its array "points"; an error (its text shown), a reply whose "points"
// is missing or no array, and a request never answered post it with nothing.
class HVRAllianceExploreCommand : public CommandBase {
public:
    HVRAllianceExploreCommand() : CommandBase("get.monster.point") {}
    void failUnanswered(engine::Ref* result) override;

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
