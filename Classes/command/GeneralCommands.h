#pragma once

#include <string>

#include "command/CommandBase.h"

// The requests of the player's generals, the lord, the captured lords and the altar heroes. All go
// without a duplicate check but "user.hero", which checks its lord and type. An error shows its
// text (the text table's entry of "errorCode" in a notice) unless a class says otherwise.

// "g.lv.up": a general's level-up ("uuid"); nothing sends it. Its reply is only claimed.
class GeneralLevelUpCommand : public CommandBase {
public:
    explicit GeneralLevelUpCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary*) override {}
};

// "general.fire": dismisses a general ("uuid"). The general leaves the table when the server
// agrees (HVRGeneralManager::retRemoveGeneral); an error keeps it.
class GeneralFireCommand : public CommandBase {
public:
    explicit GeneralFireCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_uuid;
};

// "ability.confirm": the general ("gUid") takes the offered ability at "aIndex". The success
// callback gets the params; an error reaches the fail callback with code 4.
class GeneralAbilityChooseCommand : public CommandBase {
public:
    GeneralAbilityChooseCommand(const std::string& generalUid, int abilityIndex, const std::string& abilityId);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "skill.save": a tree's levels ("gUid", "abilityId", "skill": skill id to level). A success posts
// "saveSkillSuccess" with the skill id and calls back with the params; an error, when the general
// manager sent it (rollBack), lowers the skill again and posts "saveSkillFAIL" with the skill id,
// then reaches the fail callback (code 0, the params).
class GeneralSkillSaveCommand : public CommandBase {
public:
    GeneralSkillSaveCommand(const std::string& generalUid, const std::string& abilityId, engine::Dictionary* skill,
                            bool rollBack, const std::string& skillId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    bool m_rollBack;
    std::string m_abilityId;
    std::string m_skillId;
};

// "skill.clear": resets the general's skills ("gUid"), with the reset item ("itemUUid", item
// 200040) instead of gold when given. A success takes the reply's "gold", uses one reset item
// (never below 0) and calls back with the params; an error reaches the fail callback with code 4.
class GeneralSkillResetCommand : public CommandBase {
public:
    GeneralSkillResetCommand(const std::string& generalUid, const std::string& abilityId, const std::string& itemUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_itemUuid;
};

// "ability.random": draws the general's offered abilities again ("gUid"; "index" unless -1;
// "reset" unless empty). A success gives the general the reply's "ids", posts
// "generalAbilityReset" for an index, takes "gold" and calls back with the params; an error
// reaches the fail callback with code 4.
class GeneralAbilityResetCommand : public CommandBase {
public:
    GeneralAbilityResetCommand(const std::string& generalUid, const std::string& abilityId, int index,
                               const std::string& reset);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_generalUid;
    int m_index;
};

// "altar.complete": the recruited altar hero of a queue is collected. A success marks the hero of
// "altarHeroId" recruited (status 2, no finish time) and posts "msg_altarhero_invoke_success"
// with its id; a hero the table lacks is left alone. An error shows its text.
class InvokeAltarHerotimeCommand : public CommandBase {
public:
    InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "user.hero": an action on a captured lord (the prison view: 0 release, 3 execute, 6 flog) or on
// the player's own lord (the clone view: 4 revival paid with resources, 5 and 9 paid with gold); 7
// renames. A reply is the oldest waiting command's whose type it names (a reply without "type",
// an error, goes to the oldest). The reply's "type" decides what changes (the lord of "heroUid",
// the prison's period, the clone's cooldown, gold and resources); then the success callback gets
// the params. An error shows its text; nobody is called back. Dropped at send time while a
// request of the same "targetUid" and "type" waits or is in flight.
class HeroCommand : public CommandBase {
public:
    HeroCommand(const std::string& targetUid, int type);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_type;
};

// "user.hero" type 7 with "newName": renames a captured lord. A success of type 7 for a lord held
// takes "gold" (then "city_resources_update"), renames him, shows hint 105227, closes the newest
// dialog and posts "msg_change_convict_NAME". Nobody is called back.
class ChangeHeroName : public HeroCommand {
public:
    ChangeHeroName(const std::string& targetUid, int type, const std::string& newName);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "get.power.info": the lord's power figures. A success updates the player record and calls back
// with the params; an error shows nothing and calls nobody.
class GetPowerInfoCommand : public CommandBase {
public:
    GetPowerInfoCommand() : CommandBase("get.power.info", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// "lord.accept.energy": the lord's stamina taken; nothing sends it. A success stores
// "lastAcceptEnergyTime" (milliseconds, as seconds) and "energy".
class GetStableEnergyCommand : public CommandBase {
public:
    GetStableEnergyCommand() : CommandBase("lord.accept.energy", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};
