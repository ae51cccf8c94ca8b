#pragma once

#include <string>

#include "command/QueueCommands.h"

// The alliance's shared economy: its sciences (research, donations, the donation offer and its
// cool-down), beside the donation rankings, the shop, the sign-in and the contribution rewards
// of the same family. Each carries "cmdBaseTime" and goes without a duplicate check. The science
// requests hand every reply's params, errors included, to the science controller, which tests
// them; nobody is called back. The other requests' errors change nothing and reach the fail
// callback with a server-error result (code 4, the "errorCode" text), after the text a class shows.

// "al.science.research": the alliance's leaders research a science.
class AllScienceResearchCommand : public HandOverCommand {
public:
    explicit AllScienceResearchCommand(int scienceId);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.donate": a member donates with one of the science's options.
class AllScienceDonateCommand : public HandOverCommand {
public:
    AllScienceDonateCommand(int scienceId, int option);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.fresh": new donation options of a science.
class AllScienceDonateRefreshCommand : public HandOverCommand {
public:
    explicit AllScienceDonateRefreshCommand(int scienceId);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.donate.cd": the donation cool-down ended with gold.
class AllScienceDonateCDCommand : public HandOverCommand {
public:
    AllScienceDonateCDCommand() : HandOverCommand("al.science.donate.cd", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// The donation rankings of all time ("al.donate.rank.all"), today and this week: the reply removes
// the wait spinner; a success rebuilds the game data's ranking from "donateRank" (up to its first
// entry that is no row), with the list's "refreshTime", and posts the command's name. Nobody is
// called back on a success; an error shows the code itself.
class AllianceDonateAllCommand : public CommandBase {
public:
    AllianceDonateAllCommand() : CommandBase("al.donate.rank.all", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceDonateTodayCommand : public CommandBase {
public:
    AllianceDonateTodayCommand() : CommandBase("al.donate.rank.today", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceDonateWeekCommand : public CommandBase {
public:
    AllianceDonateWeekCommand() : CommandBase("al.donate.rank.week", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// The alliance shop. The items' shop stock is their record's first further counter (counter1),
// never below 0; a goods id the item table does not hold changes nothing. Every reply removes the
// wait spinner and nobody is called back on a success.
// "al.shop.show": every listed item's stock and the alliance's shop points; posts its name.
// Errors show the code itself.
class AllianceShopShowCommand : public CommandBase {
public:
    AllianceShopShowCommand() : CommandBase("al.shop.show", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.shop.buy.al": the leader restocks an item for the alliance: its stock becomes the reply's
// "num", the shop points the reply's; posts its name with the goods id and shows hint "115829".
// Errors show their text. The count is the sender's and is not sent.
class AllianceShopLeaderBuyCommand : public CommandBase {
public:
    AllianceShopLeaderBuyCommand(const std::string& goodsId, int count);
    const std::string& getGoodsId() const { return m_goodsId; }
    int getCount() const { return m_count; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_goodsId;
    int m_count;
};

// "al.shop.buy.usr": a member buys an item with contribution points: the points become the
// reply's "point", the item's stock falls by exactly 1 and its owned count comes from the reply's
// "goods"; posts its name with the goods id and shows hint "104918". Errors show their text.
class AllianceShopUserBuyCommand : public CommandBase {
public:
    AllianceShopUserBuyCommand(const std::string& goodsId, int count);
    const std::string& getGoodsId() const { return m_goodsId; }
    int getCount() const { return m_count; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_goodsId;
    int m_count;
};

// "alliance.sign" and "alliance.sign.getgift": the reply removes the wait spinner, nothing more on
// a success; an error shows nothing.
class AllianceSignCommand : public CommandBase {
public:
    AllianceSignCommand() : CommandBase("alliance.sign", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceSignGetGiftCommand : public CommandBase {
public:
    AllianceSignGetGiftCommand() : CommandBase("alliance.sign.getgift", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "al.signreward" (a sign-in reward step) and "al.contribution.accept" (a contribution reward
// step): the reply removes the wait spinner; a success hands the params on; errors show nothing.
class AllianceSignReceiveRewardCommand : public CommandBase {
public:
    explicit AllianceSignReceiveRewardCommand(const std::string& condition);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

class AllianceContriReceiveRewardCommand : public CommandBase {
public:
    explicit AllianceContriReceiveRewardCommand(int greenState);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
