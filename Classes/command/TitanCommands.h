#pragma once

#include <string>

#include "command/CommandBase.h"

// The titan game's requests. The titan controller counts kills and picked-up scrolls; these report
// them and apply the server's state. Each goes without a duplicate check. An error of any of them
// shows "E000000" as it stands, removes the wait mark, leaves the counters and calls nobody back.

class HVRTitanCommand : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    NetResult* onError(engine::Dictionary* params) override;
    // True while the titan scene (scene 14) is shown.
    static bool inTitanScene();
};

// "get.hung": the titan state. In the titan scene the reply starts the game and shows the idle
// reward when there is one; in any scene the success callback fires without data.
class HVRTitanGetCommand : public HVRTitanCommand {
public:
    HVRTitanGetCommand() : HVRTitanCommand("get.hung", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "change.hung": 1 a boss fight starts; 2 a level switch with the kills and scrolls to report; 3
// leaving, with the kills and scrolls to report. A refused switch lets the game go on.
class HVRTitanStatusCommand : public HVRTitanCommand {
public:
    HVRTitanStatusCommand(int status, int level, int singleNum, int bossNum, int singleItemNum, int bossItemNum);
    int getStatus() const { return m_status; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_status;
};

// "exchange.hung": buys an exchange good with scrolls. The reply refills the item bought and
// settles the scrolls; the good's bought count rises whether or not the shop is still open.
class HVRTitanExchangeCommand : public HVRTitanCommand {
public:
    explicit HVRTitanExchangeCommand(const std::string& id);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "open.exchange.hung": the shop's limits ("hungBuy", handed to the callback), with the kills and
// scrolls not yet reported.
class HVRTitanOpenExchangeCommand : public HVRTitanCommand {
public:
    HVRTitanOpenExchangeCommand();

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "open.skill.hung": the light balls the server counts, with the kills and scrolls not yet reported.
class HVRTitanOpenSkillCommand : public HVRTitanCommand {
public:
    HVRTitanOpenSkillCommand();

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "update.skill.hung": raises a skill to `level`. The reply settles the light balls and sets the
// skill's level whether or not its dialog is still open; the params go to the callback.
class HVRTitanSkillUpCommand : public HVRTitanCommand {
public:
    HVRTitanSkillUpCommand(const std::string& id, int level);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
    int m_level;
};

// "update.buff.hung": unlocks a buff of a skill; the reply settles the light balls and unlocks the
// buff whether or not its dialog is still open.
class HVRTitanBuffUpCommand : public HVRTitanCommand {
public:
    HVRTitanBuffUpCommand(const std::string& skillId, const std::string& buffId);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_skillId;
    std::string m_buffId;
};
