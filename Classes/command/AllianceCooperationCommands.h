#pragma once

#include <string>

#include "command/CommandBase.h"

// Help, gifts, war, reinforcements and territory inside an alliance. Each carries "cmdBaseTime"
// and goes without a duplicate check. Every error reply changes nothing and reaches the fail
// callback with a server-error result (code 4, the "errorCode" text), after the text a class shows.

// "al.callhelp": asks the members to help a queue (its uuid, type and item id). Errors show the
// code itself.
class AllianceCallHelpCommand : public CommandBase {
public:
    AllianceCallHelpCommand(const std::string& queueId, int qType, const std::string& itemId);
    const std::string& getQueueId() const { return m_queueId; }
    int getQType() const { return m_qType; }
    const std::string& getItemId() const { return m_itemId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_queueId;
    int m_qType;
    std::string m_itemId;
};

// "al.helpall": helps every open request. Errors show their text.
class AllianceHelpAllCommand : public CommandBase {
public:
    AllianceHelpAllCommand() : CommandBase("al.helpall", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.renderhelp": helps one request. Errors show their text.
class AllianceRenderHelpCommand : public CommandBase {
public:
    explicit AllianceRenderHelpCommand(const std::string& helpId);
    const std::string& getHelpId() const { return m_helpId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_helpId;
};

// "al.showhelp": the open requests; a success hands the reply's "helps" (null when absent) on.
// Errors show the code itself.
class AllianceShowHelpCommand : public CommandBase {
public:
    AllianceShowHelpCommand() : CommandBase("al.showhelp", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.showgift": a success refills the manager's gifts from "gifts" (by "giftId"; up to the first
// entry that is no gift with an id). Errors show nothing.
class AllianceShowGiftCommand : public CommandBase {
public:
    AllianceShowGiftCommand() : CommandBase("al.showgift", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.opengift": a success marks the held gift opened ("valid" 0). Errors show nothing.
class OpenAllianceGiftCommand : public CommandBase {
public:
    explicit OpenAllianceGiftCommand(const std::string& giftId);
    const std::string& getGiftId() const { return m_giftId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_giftId;
};

// "al.cleargift": a success forgets the gift and posts notice::kUpdateAllianceGiftData; nobody is
// called back then. Errors show nothing.
class ClearAllianceGiftCommand : public CommandBase {
public:
    explicit ClearAllianceGiftCommand(const std::string& giftId);
    const std::string& getGiftId() const { return m_giftId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_giftId;
};

// Requests whose errors show the code itself and whose success hands the params on:
// "al.fight.bulletin" (the bulletin entries start to end), "alliance.team.ls" (the rallies),
// "al.ref.list" (the reinforcements), "al.ref.cnt" (the sender puts the reinforced city's "point").
class AllianceFightBulletinCommand : public CommandBase {
public:
    AllianceFightBulletinCommand(int start, int end);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

class GetAllianceWarListCommand : public CommandBase {
public:
    GetAllianceWarListCommand() : CommandBase("alliance.team.ls", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceRallyListCommand : public CommandBase {
public:
    AllianceRallyListCommand() : CommandBase("al.ref.list", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceReinforceSoldier : public CommandBase {
public:
    AllianceReinforceSoldier() : CommandBase("al.ref.cnt", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "alliance.team.join" and "alliance.team.cancel" (a rally's uid): errors show the code itself; a
// success calls back with no data.
class JoinAllianceTeamCommand : public CommandBase {
public:
    JoinAllianceTeamCommand() : CommandBase("alliance.team.join", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class CancelAllianceTeamCommand : public CommandBase {
public:
    explicit CancelAllianceTeamCommand(const std::string& teamUid);
    const std::string& getTeamUid() const { return m_teamUid; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_teamUid;
};

// "al.ref.return": sends a reinforcement home ("uuid"; a rally's member also names its "teamId").
// An error shows its "errorCode" as it stands; a success calls the success callback with no data.
class YuanYunReturnCommand : public CommandBase {
public:
    explicit YuanYunReturnCommand(const std::string& uuid);
    const std::string& getUuid() const { return m_uuid; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uuid;
};

// "al.territory.place" and "al.territory.withdraw" of a territory (its id, a decimal text): the
// reply removes the wait spinner; a success posts the command's name with the territory id (an
// integer) and calls nobody back. Errors show their text.
class AllianceTerritoryPlaceCommand : public CommandBase {
public:
    explicit AllianceTerritoryPlaceCommand(const std::string& territoryId);
    const std::string& getTerritoryId() const { return m_territoryId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_territoryId;
};

class AllianceTerritoryWithdrawCommand : public CommandBase {
public:
    explicit AllianceTerritoryWithdrawCommand(const std::string& territoryId);
    const std::string& getTerritoryId() const { return m_territoryId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_territoryId;
};

// "territory.check": the alliance's territories. It claims no reply until the sender sets its
// claim flag; a claimed reply removes the wait spinner. Errors show the code itself.
class AllianceTerritoryShowCommand : public CommandBase {
public:
    AllianceTerritoryShowCommand() : CommandBase("territory.check", kNoCheck) {}
    void setClaimFlag(bool claim) { m_claim = claim; }
    bool getClaimFlag() const { return m_claim; }

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    bool m_claim = false;
};

// "territory.detail": one territory at a map point; the reply removes the wait spinner. Errors
// show the code itself.
class AllianceTerritoryDetailCommand : public CommandBase {
public:
    explicit AllianceTerritoryDetailCommand(int point);
    int getPoint() const { return m_point; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_point;
};

// "al.territoryname.set": the five territories' names and uids. Errors show nothing.
class AllianceSetTerritoryNameCommand : public CommandBase {
public:
    AllianceSetTerritoryNameCommand(const std::string (&names)[5], const std::string (&uids)[5]);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};
