#pragma once

#include <string>

#include "command/CommonCommands.h"

// Account, level-up, visit and hero requests.

// "visit.other": asks for the city of the player with that uid (parameter "uuid"). An error shows
// its text and ends the visit's wait behind the clouds; a success makes the game data's
// `visitedPlayer` a new record of "playerInfo", has the building controller read the visited city
// and posts "msgvisitreqback", on which the waiting visit goes on.
class VisitOtherCommand : public CommandBase {
public:
    explicit VisitOtherCommand(const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "user.lv": asks the server to level the player up when the experience overflows (no
// parameters). A success updates the soldiers, traps and missiles of "army", "fort" and
// "missile" by their "id" (entries without one are skipped), re-reads the queues, takes the
// "resource" amounts, updates the lord's generals of "userGenerals" by "uuid" (made when absent),
// rebuilds the quests of "task", hands "worldMarch" to the world controller and takes "gold" and
// the social mine ("mine").
class UserLevelCommand : public CommandBase {
public:
    UserLevelCommand() : CommandBase("user.lv") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "skill.use": the lord uses a skill ("skillId", "gUid" the lord's uid). An error shows its text
// and reaches the fail callback with code 0; a success fills the skill's cool-down record in the
// general manager (made when missing), takes its "effectState" into the game data and hands the
// params to the success callback.
class UseSkillCommand : public CommandBase {
public:
    UseSkillCommand(const std::string& skillId, const std::string& generalUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_skillId;
};

// "talent.save": the lord's learnt talents ("talentData": "id;level" joined by "|"). An error
// shows its text; the local levels stay.
class TalentSaveCommand : public CommandBase {
public:
    explicit TalentSaveCommand(const std::string& talentData);
};

// "talent.clear": clears the lord's talents with the item of "goodsUid". A success clears the
// levels (HVRTalentController::clearTalentLevels) and takes the reply's "gold"; an error shows its
// text and keeps the levels.
class TalentClearCommand : public CommandBase {
public:
    explicit TalentClearCommand(const std::string& goodsUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// --- account binding and switching ---

// "user.bind": binds the game account to a social or mail account (operation 1), or moves the
// device to the game account a social account belongs to (operation 2). Parameters "googlePlay",
// "facebook", "deviceId", "mail", "pass" (texts, empty when unused), "optType" (int),
// "googleAccountName", "facebookAccountName". "pass" leaves with the request and is kept nowhere
// after the hand-over; the server checks the social login. Nobody is called back:
// - an error shows 105291 (bind) or 105275 with the provider (switch), then the cancel step;
// - a "gameUid" in the reply: a bind shows 105233 and cancels; a switch with a usable "ip",
//   "port" (1 to 65535) and "zone" asks twice (the second time a second after the first) and then
//   switches the device to that account and reloads; one without a usable address cancels;
// - else "status" 0 finishes a bind (the ids and names stored, "bindFlag", hint 105290,
//   "UserBindOK") and shows 105299 then cancels for other operations; 1 and 2 empty "custom_uid",
//   show "email not confirm!" or "passsword error!" and cancel; any other only empties
//   "custom_uid".
// The cancel step posts "UserBindCancel" with "fb", "gp" or (emptying "custom_uid") "cu", by the
// ids the command was made with, and flushes the store.
class UserBindCommand : public CommandBase {
public:
    enum Operation {
        kBind = 1,           ///< bind the social or mail account to this game account
        kChangeAccount = 2,  ///< move the device to the game account of the social account
        kContinue = 3,       ///< go on with the account the social account is bound to
    };
    static constexpr float kSecondQuestionDelay = 1.0f;

    UserBindCommand(const std::string& googlePlay, const std::string& facebook, const std::string& deviceId,
                    const std::string& mail, const std::string& pass, int optType,
                    const std::string& googleAccountName, const std::string& facebookAccountName);
    // Removes every schedule that targets the command.
    ~UserBindCommand() override;

    // The confirmation of the first question: the second one a second later.
    void changeStep();
    // The confirmation of the second question: the other account's keys stored, the notices
    // cancelled, "user.clean.post" sent, the connection pointed at its server and the reload.
    void accountSwitch();
    // A refusal or a cancelled question: "UserBindCancel" with the provider.
    void cancelStep();

    int getOptType() const { return m_optType; }
    const std::string& getOtherGameUid() const { return m_gameUid; }
    const std::string& getOtherIp() const { return m_ip; }
    int getOtherPort() const { return m_port; }
    const std::string& getOtherZone() const { return m_zone; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    // The other account's uid and address from the reply; false when the address is unusable.
    bool keepOtherAccount(engine::Dictionary* params);
    void askToSwitch(engine::Dictionary* params);
    void finishBind();

    std::string m_googlePlay;
    std::string m_facebook;
    std::string m_deviceId;
    std::string m_mail;
    int m_optType;
    std::string m_googleAccountName;
    std::string m_facebookAccountName;
    // The other game account, from a reply with "gameUid".
    std::string m_gameUid;
    std::string m_ip;
    int m_port = 0;
    std::string m_zone;
    std::string m_uuid;
};

// "bind.cancel": releases a binding ("type" "0" device, "1" Facebook, "2" Google Play, "3" mail,
// "4" Game Center). A success shows the hint 105293, empties the type's stored keys and posts
// "UserBindCancel" with "de", "fb", "gp", "cu" or "gp"; an error shows its text; a reply without
// params changes nothing. Nobody is called back.
class UserBindCancelCommand : public CommandBase {
public:
    explicit UserBindCancelCommand(const std::string& type);

    const std::string& getType() const { return m_type; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    bool requiresParams() const override { return true; }

private:
    std::string m_type;
};

// "bind.gaid": reports the advertising id.
class UserBindGaidCommand : public ClaimOnlyCommand {
public:
    explicit UserBindGaidCommand(const std::string& gaid) : ClaimOnlyCommand("bind.gaid") {
        putParam("gaid", engine::String::create(gaid));
    }
};

// "user.clean.post": sent when the device leaves an account; no reply handling.
class UserCleanPostCommand : public ClaimOnlyCommand {
public:
    UserCleanPostCommand() : ClaimOnlyCommand("user.clean.post") {}
};

// --- level rewards, heroes and hidden cities ---

// "levelUp.reward" {level}: claims the reward of a level. A success counts the claimed level in
// the game data's `levelUpReward`, posts "levelUp.reward.delay" while a level below the player's
// with a reward item is left, grants "reward" and, at level 3, refreshes the guide's front step
// "11000000". An error shows its text. Nobody is called back.
class UserLevelRewardCommand : public CommandBase {
public:
    explicit UserLevelRewardCommand(int level);

    int getLevel() const { return m_level; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_level;
};

// "altar.unlock" {heroId}: recruits an altar hero. A success gives the hero record its finish
// time and status 1, adds "queue" to the queues and calls back with code 0; an error shows its
// text and fails with code 4.
class UnlockAltarHeroCommand : public CommandBase {
public:
    explicit UnlockAltarHeroCommand(const std::string& heroId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_heroId;
};

// "scenes.unlock.city": unlocks a hidden city; sent without parameters. A reply is the command's
// only when its "cityId" is the command's city: with an "errorCode" it fails with code 25, else
// it succeeds with code 0; no data either way.
class UnlockHiddenCityCommand : public CommandBase {
public:
    explicit UnlockHiddenCityCommand(int cityId) : CommandBase("scenes.unlock.city"), m_cityId(cityId) {}

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_cityId;
};

// "general.recruit": sent without parameters; the reply is only claimed.
class GeneralRecruitCommand : public ClaimOnlyCommand {
public:
    GeneralRecruitCommand() : ClaimOnlyCommand("general.recruit") {}
};

// "general.pick": sent without parameters; the reply is only claimed.
class GamblePickCommand : public ClaimOnlyCommand {
public:
    GamblePickCommand() : ClaimOnlyCommand("general.pick") {}
};
