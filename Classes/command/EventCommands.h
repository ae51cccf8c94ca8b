#pragma once

#include <string>

#include "command/CommonCommands.h"

// Event, reward and record requests.

// "show.task7day.info": the tasks of one 7-day task activity; the reply's task information is read.
class CompTimeForPlayInfoCommand : public CommandBase {
public:
    explicit CompTimeForPlayInfoCommand(const std::string& actId);

    const std::string& getActId() const { return m_actId; }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_actId;
};

// "mCard.reward": today's reward of a month card. The reward is granted and shown in a hint card;
// a card of the item id counts the day ("monthcard_refresh"); "exchange.info" follows with the id.
// No callback.
class MonthCardRewardCommand : public CommandBase {
public:
    explicit MonthCardRewardCommand(const std::string& itemId);

protected:
    void onSuccess(engine::Dictionary* params) override;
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
