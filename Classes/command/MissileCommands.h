#pragma once

#include <string>

#include "command/BuildingCommands.h"

// The missile building's requests, beside the moderator, mine-help, chat-room and monster-siege
// requests of the same family. Each carries "cmdBaseTime" and goes without a duplicate check.

// "missile.build": `num` missiles of a type, as the traps' "fort.build".
class MissileStartCommand : public UnitTrainStartCommand {
public:
    MissileStartCommand(const std::string& id, int num, bool gold)
        : UnitTrainStartCommand("missile.build", id, num, gold) {}
};

// "missile.cd": missiles paid with gold ("max" 1 only for a third argument of 1).
class MissileStartUseGoldCommand : public UnitTrainGoldCommand {
public:
    MissileStartUseGoldCommand(const std::string& id, int num, int max)
        : UnitTrainGoldCommand("missile.cd", id, num, max) {}
};

// "missile.build.done": the finished missiles of a queue are collected, as the traps are. A
// success stores the new "free" count (the missile record is created when missing) and shows a
// hint card; an error takes back the power the city added on collecting. Either way the collected
// power gain is cleared.
class MissileEndCommand : public FortEndCommand {
public:
    MissileEndCommand(const std::string& id, const std::string& uuid)
        : FortEndCommand("missile.build.done", id, uuid) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "missile.cancel" and "missile.destory" (so spelled): the missile type's training cancelled, its
// missiles dismissed. Nothing sends them yet.
class MissileCancelCommand : public UnitTrainChangeCommand {
public:
    explicit MissileCancelCommand(const std::string& id) : UnitTrainChangeCommand("missile.cancel", id) {}
};

class MissileDismissCommand : public UnitTrainChangeCommand {
public:
    MissileDismissCommand(const std::string& id, int num) : UnitTrainChangeCommand("missile.destory", id, num) {}
};

// "world.missile.detail" of a target tile: only the reply naming the same "point" is this
// command's (several targets may be asked at once). "errorCode" present at all is a failure.
class MissileDetailCommand : public CommandBase {
public:
    explicit MissileDetailCommand(unsigned int point);
    unsigned int getPoint() const { return m_point; }

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;

private:
    unsigned int m_point;
};

// --- moderators. The client offers these only to moderators; the server checks the right. ---

// The moderator commands' error: a hint card of its text (type 2, 3 s), then the fail callback
// with a server failure (code 4).
class MODBaseCommand : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "mod.choose" of a moderator language.
class MODCommand : public MODBaseCommand {
public:
    explicit MODCommand(const std::string& lang);
};

// "modlang.list.get": the moderator languages.
class MODLanGetCommand : public MODBaseCommand {
public:
    MODLanGetCommand() : MODBaseCommand("modlang.list.get", kNoCheck) {}
};

// "mod.search.mod": the moderators of a server.
class MODGetServerModInfoCommand : public MODBaseCommand {
public:
    explicit MODGetServerModInfoCommand(int serverId);
};

// "mod.search.user": a player of a server by name; a success shows "132016".
class MODGetUserInfoCommand : public MODBaseCommand {
public:
    MODGetUserInfoCommand(int serverId, const std::string& name);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "mod.set": appoints a moderator; a success shows "132018" with the appointments left.
class MODSetCommand : public MODBaseCommand {
public:
    MODSetCommand(int serverId, const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "mod.get.gold.info": the moderator's reward figures.
class MODRewardInfoCommand : public MODBaseCommand {
public:
    MODRewardInfoCommand() : MODBaseCommand("mod.get.gold.info", kNoCheck) {}
};

// "mod.get.gold": collects the moderator's gold; a success shows "132007" with the amount the
// moderator figures hold and stores the player's new gold when the reply has "gold".
class MODRewardCommand : public MODBaseCommand {
public:
    MODRewardCommand() : MODBaseCommand("mod.get.gold", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "mine.help.info": the friends' help at the treasure mine. An error shows its code as it stands
// and hands a server failure (code 4) to the fail callback.
class MineHelpInfoCommand : public CommandBase {
public:
    MineHelpInfoCommand() : CommandBase("mine.help.info", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "chat.room.name": renames a chat room. A success is claimed and does nothing more; an error is
// claimed too, its text shown and a failure handed to the fail callback.
class ModifyChatRoomNameCommand : public CommandBase {
public:
    ModifyChatRoomNameCommand(const std::string& name, const std::string& id);
    const std::string& getName() const { return m_name; }
    const std::string& getRoomId() const { return m_id; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_name;
    std::string m_id;
};

// "monster.siege.start" and "monster.siege.reward.info" of the alliance monster siege.
class MonsterSiegeStartCommand : public CommandBase {
public:
    MonsterSiegeStartCommand() : CommandBase("monster.siege.start", kNoCheck) {}
};

class MonsterSiegeRewardInfoCommand : public CommandBase {
public:
    MonsterSiegeRewardInfoCommand() : CommandBase("monster.siege.reward.info", kNoCheck) {}
};
