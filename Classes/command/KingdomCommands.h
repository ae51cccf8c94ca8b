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
// fail callback (code 4); a success shows hint "115288", posts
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

// "kingdom.king.exec": a king's order of a type; the sender puts "type" and its values (0
// appoints and 1 removes: "uid", "posId"; 2 "banner"; 3 "name"; 4 "resType"; 5 "palace"). An
// error shows its text and fails as a server error without data; a success hands the params on;
// a reply without params is refused and fails the same way. The wait spinner goes in every case.
class KingdomExecCommand : public CommandBase {
public:
    KingdomExecCommand() : CommandBase("kingdom.king.exec", kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onRefused() override;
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
// is missing or no array, and a request never answered post it with nothing. A reply without a
// params dictionary is claimed and does nothing.
class HVRAllianceExploreCommand : public CommandBase {
public:
    HVRAllianceExploreCommand() : CommandBase("get.monster.point") {}
    void failUnanswered(engine::Ref* result) override;

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// --- the kingdom's offices, banner and name, the gifts' records and the war records ---
// Errors of the office, banner, name and war-record requests reach the fail callback as server
// errors (code 4).

// "kingdom.officers": the holders of the offices; with a server id 0 or more, of that kingdom
// ("serverId"), else of the player's own. An error is not shown.
class KingdomOfficersCommand : public CommandBase {
public:
    explicit KingdomOfficersCommand(int serverId = -1);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "kingdom.banner": the banners the king may choose. An error is not shown.
class KingdomBannerCommand : public CommandBase {
public:
    KingdomBannerCommand() : CommandBase("kingdom.banner", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "kingdom.check.name": whether a kingdom name is free; the sender puts "name". An error is not
// shown.
class KingdomCheckNameCommand : public CommandBase {
public:
    KingdomCheckNameCommand() : CommandBase("kingdom.check.name", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// A gift request whose error shows its text on a hint card (type 2) and calls nobody.
class KingsGiftRequestCommand : public CommandBase {
public:
    explicit KingsGiftRequestCommand(const std::string& name) : CommandBase(name, kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "Get.King.Present.Info": the king's gift packs ("uid": the player's own).
class KingsGiftGetInfoCommand : public KingsGiftRequestCommand {
public:
    KingsGiftGetInfoCommand();
};

// "Get.King.Present.Record": the king's gifts given, always page 1.
class GetKingsGiftHistoryCommand : public KingsGiftRequestCommand {
public:
    GetKingsGiftHistoryCommand();
};

// "Get.King.Facilities.Present.Info": a facility lord's gift packs of a facility type.
class LittleKingsGiftGetInfoCommand : public KingsGiftRequestCommand {
public:
    explicit LittleKingsGiftGetInfoCommand(int type);
};

// "Get.King.Facilities.Present.Record": a facility lord's gifts given, always page 1.
class LittleGetKingsGiftHistoryCommand : public KingsGiftRequestCommand {
public:
    explicit LittleGetKingsGiftHistoryCommand(int type);
};

// A page of past holders; an error shows its text and hands the params to the fail callback.
class KingRecordCommand : public CommandBase {
public:
    explicit KingRecordCommand(const std::string& name) : CommandBase(name, kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "Get.FightOfKing.Record": a page of the kingdom's past kings.
class GetFightOfKingRecord : public KingRecordCommand {
public:
    GetFightOfKingRecord(int serverId, int page);
};

// "Get.FightOfFacilities.Record": a page of a facility type's past lords.
class GetLittleFightOfKingRecord : public KingRecordCommand {
public:
    GetLittleFightOfKingRecord(int type, int page);
};

// "point.nearest.find": the free tile nearest to a point, for an invitation mail. Every reply of
// its name posts notice::kGetNearestPointEnd with {"params", "mailUid"}; nothing creates it yet.
class GetNearestPointCommand : public CommandBase {
public:
    GetNearestPointCommand(const std::string& mailUid, int point);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_mailUid;
};
