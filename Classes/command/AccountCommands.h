#pragma once

#include <string>

#include "command/CommandBase.h"

// Account, level-up, visit and hero requests.

// "visit.other": asks for the city of the player with that uid (parameter "uuid").
class VisitOtherCommand : public CommandBase {
public:
    explicit VisitOtherCommand(const std::string& uid);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    // The cloud transition waiting for the reply goes on.
    void onSuccess(engine::Dictionary* params) override;
};

// "user.lv": asks the server to level the player up when the experience overflows (no
// parameters). A success re-reads the queues and the gold it carries; the soldiers, traps,
// missiles, resources, generals, quests and world marches of the reply come with their features.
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
