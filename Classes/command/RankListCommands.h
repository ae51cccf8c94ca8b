#pragma once

#include <string>

#include "command/CommandBase.h"

// The kingdom's ranking lists. Each carries "cmdBaseTime", goes without a duplicate check and
// claims a reply of its name only with a "params" dictionary (a reply without one is claimed and
// changes nothing). Every reply removes the wait spinner. An error shows its "errorCode" itself,
// changes no list, posts nothing and calls nobody back. A list reply rebuilds its list in the game
// data's rankList (HVRRankListInfo) and posts the list's notification (Ext/HVRRankNotifications.h).

// The alliance lists' shared reply: "allianceRanking" rebuilt, "alliance.rank" posted.
class AllianceRankListBase : public CommandBase {
public:
    explicit AllianceRankListBase(const std::string& command) : CommandBase(command, kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// The player lists' shared reply: "serverRanking" rebuilt, "server.rank" posted.
class PlayerRankListBase : public CommandBase {
public:
    explicit PlayerRankListBase(const std::string& command) : CommandBase(command, kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "alliance.rank": alliances by power.
class AllianceRankListCommand : public AllianceRankListBase {
public:
    AllianceRankListCommand() : AllianceRankListBase("alliance.rank") {}
};

// "kill.al.rank": alliances by kills.
class AllianceKillRankListCommand : public AllianceRankListBase {
public:
    AllianceKillRankListCommand() : AllianceRankListBase("kill.al.rank") {}
};

// "honor.al.rank": alliances by honour.
class AllianceHonorRankListCommand : public AllianceRankListBase {
public:
    AllianceHonorRankListCommand() : AllianceRankListBase("honor.al.rank") {}
};

// "server.rank": players by power.
class PlayerRankListCommand : public PlayerRankListBase {
public:
    PlayerRankListCommand() : PlayerRankListBase("server.rank") {}
};

// "kill.rank": players by kills.
class PlayerKillRankListCommand : public PlayerRankListBase {
public:
    PlayerKillRankListCommand() : PlayerRankListBase("kill.rank") {}
};

// "honor.rank": players by honour.
class PlayerHonorRankListCommand : public PlayerRankListBase {
public:
    PlayerHonorRankListCommand() : PlayerRankListBase("honor.rank") {}
};

// "building.rank": players by buildings.
class PlayerBuildingRankListCommand : public PlayerRankListBase {
public:
    PlayerBuildingRankListCommand() : PlayerRankListBase("building.rank") {}
};

// "level.rank": players by level.
class PlayerLevelRankListCommand : public PlayerRankListBase {
public:
    PlayerLevelRankListCommand() : PlayerRankListBase("level.rank") {}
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
