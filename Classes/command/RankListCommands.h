#pragma once

#include <string>

#include "command/CommandBase.h"

// The kingdom's ranking lists. Each carries "cmdBaseTime", goes without a duplicate check and
// claims a reply of its name only with a "params" dictionary (a reply without one is claimed and
// changes nothing). Every reply removes the wait spinner. An error shows its "errorCode" itself,
// changes no list, posts nothing and calls nobody back. A list reply rebuilds its list in the game
// data's rankList (HVRRankListInfo) and posts the list's notification (Ext/HVRRankNotifications.h).

// The alliance and player lists' shared reply: "allianceRanking" rebuilt and "alliance.rank"
// posted, or "serverRanking" rebuilt and "server.rank" posted.
class RankListCommandBase : public CommandBase {
public:
    enum List {
        kAllianceList,  ///< the alliance ranking rows
        kPlayerList,    ///< the player ranking rows
    };
    RankListCommandBase(const std::string& command, List list) : CommandBase(command, kNoCheck), m_list(list) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    List m_list;
};

// "alliance.rank": alliances by power.
class AllianceRankListCommand : public RankListCommandBase {
public:
    AllianceRankListCommand() : RankListCommandBase("alliance.rank", kAllianceList) {}
};

// "kill.al.rank": alliances by kills.
class AllianceKillRankListCommand : public RankListCommandBase {
public:
    AllianceKillRankListCommand() : RankListCommandBase("kill.al.rank", kAllianceList) {}
};

// "honor.al.rank": alliances by honour.
class AllianceHonorRankListCommand : public RankListCommandBase {
public:
    AllianceHonorRankListCommand() : RankListCommandBase("honor.al.rank", kAllianceList) {}
};

// "server.rank": players by power.
class PlayerRankListCommand : public RankListCommandBase {
public:
    PlayerRankListCommand() : RankListCommandBase("server.rank", kPlayerList) {}
};

// "kill.rank": players by kills.
class PlayerKillRankListCommand : public RankListCommandBase {
public:
    PlayerKillRankListCommand() : RankListCommandBase("kill.rank", kPlayerList) {}
};

// "honor.rank": players by honour.
class PlayerHonorRankListCommand : public RankListCommandBase {
public:
    PlayerHonorRankListCommand() : RankListCommandBase("honor.rank", kPlayerList) {}
};

// "building.rank": players by buildings.
class PlayerBuildingRankListCommand : public RankListCommandBase {
public:
    PlayerBuildingRankListCommand() : RankListCommandBase("building.rank", kPlayerList) {}
};

// "level.rank": players by level.
class PlayerLevelRankListCommand : public RankListCommandBase {
public:
    PlayerLevelRankListCommand() : RankListCommandBase("level.rank", kPlayerList) {}
};

// "equip.rank" (scope 0: this server) or "equip.rank.global" (1: all servers): the scope's
// equipment list rebuilt without rows of power 0, its load flag cleared, "equipment.rank.update"
// posted.
class EquipmentPowerRankListCommand : public CommandBase {
public:
    explicit EquipmentPowerRankListCommand(int global);
    int getScope() const { return m_scope; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_scope;
};

// "equip.rank.detail" (scope 0) or "equip.rank.detail.global" (1) with "uuid": a success hands
// the params to the success callback (code 0). It claims only its scope's name.
class EquipmentPowerRankGetInfoCommand : public CommandBase {
public:
    explicit EquipmentPowerRankGetInfoCommand(const std::string& uuid, int global = 0);
    int getScope() const { return m_scope; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_scope;
};
