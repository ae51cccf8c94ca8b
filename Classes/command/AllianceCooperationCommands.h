#pragma once

#include <string>

#include "command/CommandBase.h"

// Help, gifts, war, reinforcements and territory inside an alliance. Each carries "cmdBaseTime"
// and goes without a duplicate check.

// "al.ref.return": sends a reinforcement home ("uuid"; a rally's member also names its "teamId").
// An error shows its "errorCode" as it stands and calls nobody back; a success calls the success
// callback with no data.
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

// "al.helpall": helps every open request of the members. An error shows the text of its
// "errorCode" and calls the fail callback; a success calls the success callback with no data.
class AllianceHelpAllCommand : public CommandBase {
public:
    AllianceHelpAllCommand();

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.callhelp": asks the members to help one queue ("queueId" its uuid, "qType", "itemId" in
// decimal). An error shows its "errorCode" as it stands and calls the fail callback; a success
// calls the success callback with no data.
class AllianceCallHelpCommand : public CommandBase {
public:
    AllianceCallHelpCommand(const std::string& queueUuid, int qType, const std::string& itemId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
