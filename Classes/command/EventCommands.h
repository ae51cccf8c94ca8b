#pragma once

#include <string>

#include "command/CommonCommands.h"

// Event, reward and record requests.

// "show.task7day.info": the tasks of one 7-day task activity. The reply first removes the wait
// spinner; an error shows its text and nobody is called back. A success marks the activity as
// loaded, reads the activities' reward flags and the task states, starts the timer of each task
// that is not finished (states 4 and 5) and whose window holds the server time, posts
// "comp.time.for.paly.timer.refresh" and calls back with the params.
class CompTimeForPlayInfoCommand : public CommandBase {
public:
    explicit CompTimeForPlayInfoCommand(const std::string& actId);

    const std::string& getActId() const { return m_actId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_actId;
};

// "receive.task7day.the.award": the reward of one finished 7-day task. The reply first removes the
// wait spinner; an error shows its text and fails with code 0 and the params. A success with
// "reward" applies the task states and reward flags, gives and flies the reward, calls back with
// the params and posts "comp.time.for.paly.refresh"; a success without "reward" does nothing.
class CompTimeForPlayReceiveCommand : public CommandBase {
public:
    CompTimeForPlayReceiveCommand(const std::string& actId, const std::string& taskId);

    const std::string& getActId() const { return m_actId; }
    const std::string& getTaskId() const { return m_taskId; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_actId;
    std::string m_taskId;
};

// "score.info": the score event's details for its views: the params to the success callback; an
// error fails with code 0 and no data, showing nothing.
class GetActivityDetailCommand : public CommandBase {
public:
    GetActivityDetailCommand() : CommandBase("score.info") {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "activity.accept.reward": claims the reward of a pushed activity ("actId"); the reply
// goes to the push-reward controller. The command also claims "feed.reward", whose "MONEY" is the
// new silver: "city_resources_update" and a fly text of the gain follow. Replies carry no error
// and nobody is called back.
class GCMRewardCommand : public CommandBase {
public:
    explicit GCMRewardCommand(const std::string& actId);

protected:
    bool claimsName(const std::string& cmd) const override;
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "first.pay.reward": the first purchase's reward. An error shows its text. A success whose
// "reward" is a list applies it, marks the reward taken and posts "first_pay_fly_reward"; every
// success then posts "first_pay_btn_refresh" and "exciting_events_ad_cell_refresh". An error or no
// answer calls the fail callback.
class FirstPayRewardCommand : public CommandBase {
public:
    FirstPayRewardCommand() : CommandBase("first.pay.reward") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    // The error's text, and the fail callback (the claim button waits for it).
    NetResult* onError(engine::Dictionary* params) override;
};

// "mCard.reward": today's reward of a month card. The reward is granted and shown in a hint card;
// a card of the item id counts the day ("monthcard_refresh"); "exchange.info" follows with the id.
// An error shows its text and fails the command (code 4).
class MonthCardRewardCommand : public CommandBase {
public:
    explicit MonthCardRewardCommand(const std::string& itemId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "stat.tt": reports a tutorial or funnel step by its id.
class GuideRecordCommand : public ClaimOnlyCommand {
public:
    explicit GuideRecordCommand(const std::string& id) : ClaimOnlyCommand("stat.tt") {
        putParam("id", engine::String::create(id));
    }
};

// "pay.action": tells the server a purchase of the offer started on the channel ("pf"). At most
// one is in flight (`isSendRecord`, set by the sender); its reply, an error or no answer clears it.
class PayRecordCommand : public ClaimOnlyCommand {
public:
    PayRecordCommand(const std::string& offerId, const std::string& platform);

    static bool isSendRecord;

    void failUnanswered(engine::Ref* result) override;

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "exchange.info": the gold-store offers. An error shows its text in red fly text; a success
// replaces every offer by the reply's "exchange" list, stamps the load time and posts
// "exchange.info" without an object.
class GoldExchangeInfoCommand : public CommandBase {
public:
    GoldExchangeInfoCommand() : CommandBase("exchange.info") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "gm.ch.sv": asks whether the tester may move to the server it keeps (ip, zone, port, game uid);
// the request carries no parameters of its own and the server decides. An error shows its text in
// a hint card and changes nothing; a success moves the client there as a game master
// (switchServer).
class GMCommand : public CommandBase {
public:
    GMCommand(const std::string& ip, const std::string& zone, int port, const std::string& gameUid);

    // Stores the server and uid as the saved account, points the connection at it, marks the next
    // login as a game master's and reloads into the loading scene (a Facebook login is ended
    // first). An address without a usable host, a port of 1 to 65535 or a zone changes nothing:
    // false.
    static bool switchServer(const std::string& ip, const std::string& zone, int port, const std::string& gameUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_ip;
    std::string m_zone;
    int m_port;
    std::string m_gameUid;
};
