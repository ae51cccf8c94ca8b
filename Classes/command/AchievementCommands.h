#pragma once

#include <string>

#include "command/CommandBase.h"
#include "command/CommonCommands.h"

// Achievements, medals, the activity score, the city's defence, its affairs and the daily activity.

// "medal.save" {medal}: the medal the profile shows. A success stores it as the shown medal; an
// error shows its text and keeps the shown one. Nobody is called back.
class MedalSaveCommand : public CommandBase {
public:
    explicit MedalSaveCommand(const std::string& medalId);
    const std::string& getMedalId() const { return m_medalId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_medalId;
};

// "achieve.find": the profile's first touch; the reply is only claimed.
class AchieveFindCmd : public ClaimOnlyCommand {
public:
    AchieveFindCmd() : ClaimOnlyCommand("achieve.find") {}
};

// "achieve.ls": the achievement list ("list") for the achievement controller; an error shows its
// text. Nobody is called back.
class AchieveGetCommand : public CommandBase {
public:
    AchieveGetCommand() : CommandBase("achieve.ls", kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
};

// "medal.list": the player's medals ("medal") for the achievement controller.
class MedalInitCommand : public CommandBase {
public:
    MedalInitCommand() : CommandBase("medal.list", kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
};

// "achieve.reward" {id}: an achievement's reward. A success flies and gives "reward", marks the
// achievement claimed, applies "next" and recomputes the medals; success or error, "medal" becomes
// the shown medal.
class AchieveGetRewardCommand : public CommandBase {
public:
    explicit AchieveGetRewardCommand(const std::string& achievementId);
    const std::string& getAchievementId() const { return m_id; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "achieve.receive" {id}: nothing builds it; an error shows its text.
class AchieveReceiveCommand : public CommandBase {
public:
    explicit AchieveReceiveCommand(const std::string& achievementId);
    const std::string& getAchievementId() const { return m_id; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary*) override {}

private:
    std::string m_id;
};

// The activity-score requests: an error shows the code itself and hands the server failure (code
// 4) to the fail callback; a success hands the params to the success callback.
class ActivityScoreBaseCommand : public CommandBase {
public:
    explicit ActivityScoreBaseCommand(const std::string& name) : CommandBase(name, kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    NetResult* onError(engine::Dictionary* params) override;
};

// "score.login": the current score event; "scoreAct" goes to the activity controller and
// "msg_init_activity_event" is posted.
class ActivityEventCommand : public ActivityScoreBaseCommand {
public:
    ActivityEventCommand() : ActivityScoreBaseCommand("score.login") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "score.history": nothing builds it.
class ActivityScoreHistoryCommand : public ActivityScoreBaseCommand {
public:
    ActivityScoreHistoryCommand() : ActivityScoreBaseCommand("score.history") {}
};

// "score.top.history": nothing builds it.
class ActivityLastHistoryCommand : public ActivityScoreBaseCommand {
public:
    ActivityLastHistoryCommand() : ActivityScoreBaseCommand("score.top.history") {}
};

// "world.user.rcd": the free repair of the city wall. Any "errorCode" key makes an error: its text
// is shown as a hint card and the fail callback gets the server failure. A success hands the params
// ("cityDefValue", "lastCityDefTime") to the success callback.
class AddDefenseCommand : public CommandBase {
public:
    AddDefenseCommand() : CommandBase("world.user.rcd", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
};

// "affair.deal" {uid}: an affair taken on: people, its reward time, gold, new affairs, a queue and
// rewards. Nobody is called back.
class AffairDealCommand : public CommandBase {
public:
    explicit AffairDealCommand(const std::string& uid);
    const std::string& getUid() const { return m_uid; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_uid;
};

// "affair.refresh" {type}: mode 1 drops the affairs not started, mode 2 the refresh paid with
// gold; the new "affairs" join. Success or error, "time" becomes the refresh time.
class AffairRefreshCommand : public CommandBase {
public:
    AffairRefreshCommand(int mode, int type);
    int getMode() const { return m_mode; }
    int getType() const { return m_type; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    void takeRefreshTime(engine::Dictionary* params) const;
    int m_mode;
    int m_type;
};

// "affair.reward" {uid}: an affair's reward in a hint card (kinds 1 and 2 under one title, others
// under another); the affair leaves the list.
class AffairRewardCommand : public CommandBase {
public:
    AffairRewardCommand(const std::string& uid, int kind);
    const std::string& getUid() const { return m_uid; }
    int getKind() const { return m_kind; }

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_uid;
    int m_kind;
};

// "daily.quest.ls": the day's tasks and boxes for the daily activity controller.
class DailyAcitveInitCmd : public CommandBase {
public:
    DailyAcitveInitCmd() : CommandBase("daily.quest.ls", kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
};

// "daily.quest.reward": the next box. Every reply first recomputes the box states, so that a
// refused claim leaves its box claimable again; a success gives "award" and lowers the claimable
// count.
class DailyActiveRewardCmd : public CommandBase {
public:
    DailyActiveRewardCmd() : CommandBase("daily.quest.reward", kNoCheck) {}

protected:
    bool requiresParams() const override { return true; }
    void onRefused() override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
