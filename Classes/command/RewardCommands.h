#pragma once

#include <string>

#include "command/CommandBase.h"
#include "command/CommonCommands.h"

// Payment, sign-in, lottery and event reward requests.

// "zombie.event": claims the reward of a city zombie the player killed. "type" 0 gold ("itemId"
// 7), 1 an item (its id), 2 a resource (its type); "num" the amount. The server draws and caps
// the reward; the reply raises today's count of the slot it paid (gold slot 1, item slot 0,
// resource slot 2) and applies the gold, the item or the resources. An error changes nothing.
class ZombieClickRewardCommand : public CommandBase {
public:
    ZombieClickRewardCommand(int type, int itemId, int num);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "get.airplane": the rescue helicopter's hero rescue ("type" 1 the rescue page's data, 2 start
// the rescue flight, 3 collect its reward). A success stores the flight, its reward and the
// rescue items in the helicopter controller and the rescued heroes in the explore controller,
// sets notice 20151110 for the helicopter's return again, then calls back with no data. An error
// ends silently.
class RescueCommand : public CommandBase {
public:
    explicit RescueCommand(int type);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "user.pray.like": tells the server the player liked the game's social page; the reply is only
// claimed.
class SacrificeLikeCommand : public ClaimOnlyCommand {
public:
    SacrificeLikeCommand() : ClaimOnlyCommand("user.pray.like") {}
};

// "user.pray.share": reports a share of the wishing pool; the reply is only claimed.
class SacrificeShareCommand : public ClaimOnlyCommand {
public:
    SacrificeShareCommand() : ClaimOnlyCommand("user.pray.share") {}
};

// "user.pray.info": the wishing pool's state. The reply removes the full-screen spinner; a
// success parses the pray record and posts "user.pray.info" (no object); an error shows its text.
class SacrificeGetCommand : public CommandBase {
public:
    SacrificeGetCommand() : CommandBase("user.pray.info", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "user.pray": one pray for a resource (0 wood, 1 silver, 2 iron, 3 food, 4 steel), paying "gold"
// (0 for a free pray) for "num" of it. A success parses the pray record, takes "goldRemain" and
// the resources sent ("WOOD", "FOOD", "IRON", "STONE", "SILVER"; numbers of 0 or more), posts
// "city_resources_update" and then "user.pray" with {"hint", "resource", "num"} as texts when the
// reply's "hit" is a number (an empty dictionary otherwise; a negative "num" reads 0). An error
// shows its text, marks the pray record loaded again and fails the command, so the pool takes
// touches again.
class SacrificeBuyCommand : public CommandBase {
public:
    SacrificeBuyCommand(int resource, int gold, int num);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// The receipt checks of the stores ("pay", "pay.ios", "pay.android", "pay.tstore", "pay.amazon").
// A reply is claimed by the command of the name whose order id equals the reply's "orderId"; the
// claimer clears the limited-sale mark of its own offer. An "errorCode" fails it with that text;
// otherwise the purchase result is applied and a known status calls back with {"status",
// "orderId"} ("balance" too when the reply has it); an unknown status only ends the purchase.
class PaymentReceiptCommand : public CommandBase {
public:
    const std::string& getOrderId() const { return m_orderId; }
    const std::string& getOfferId() const { return m_offerId; }

protected:
    PaymentReceiptCommand(const std::string& command, const std::string& orderId, const std::string& offerId);
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_orderId;
    std::string m_offerId;
};

// "pay": a Google Play or PayPal receipt; PayPal adds "pf" (the platform) and "cid".
class PaymentCommand : public PaymentReceiptCommand {
public:
    PaymentCommand(const std::string& orderId, const std::string& purchaseTime, const std::string& productId,
                   const std::string& signData, const std::string& signature, const std::string& offerId);
};

// "pay.ios": an App Store receipt; "toUID" only for a gift.
class PaymentIOSCommand : public PaymentReceiptCommand {
public:
    PaymentIOSCommand(const std::string& orderId, const std::string& signedData, const std::string& productId,
                      const std::string& offerId, const std::string& receiverUid);
};

// "pay.android": an Android store receipt; the caller adds the store's fields.
class PaymentAndroidCommand : public PaymentReceiptCommand {
public:
    PaymentAndroidCommand(const std::string& orderId, const std::string& offerId);
};

// "pay.tstore": a T-store receipt.
class PaymentTstoreCommand : public PaymentReceiptCommand {
public:
    PaymentTstoreCommand(const std::string& txid, const std::string& signData, const std::string& offerId);
};

// "pay.amazon": an Amazon receipt; "toUID" only for a gift.
class PaymentAmazonCommand : public PaymentReceiptCommand {
public:
    PaymentAmazonCommand(const std::string& productType, const std::string& purchaseTime, const std::string& sku,
                         const std::string& amazonUserId, const std::string& orderId, const std::string& offerId,
                         const std::string& receiverUid);
};

// "mycard.start": a MyCard purchase check. A non-empty "errorCode" is shown as it stands; nothing
// else happens and nobody is called back.
class MycardTestCommand : public CommandBase {
public:
    MycardTestCommand() : CommandBase("mycard.start") {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// --- the port event's timed rewards; the controller takes every reply, errors included, unless
// the command shows the error itself ---

// "cargo.reward": the cargo ship's reward.
class TimeRwdCommand : public CommandBase {
public:
    TimeRwdCommand() : CommandBase("cargo.reward") {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "online.info": the online-time rewards, for the request kind its sender gives. An error shows
// a hint card with its text.
class TimeExchangeInitCommand : public CommandBase {
public:
    explicit TimeExchangeInitCommand(int kind) : CommandBase("online.info"), m_kind(kind) {}
    int getKind() const { return m_kind; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_kind;
};

// "online.reward": exchanges online time ("online" the step, "time" the seconds) for its reward.
class TimeExchangeCommand : public CommandBase {
public:
    TimeExchangeCommand(int online, int time);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "signIn.info": the sign-in calendar. An error shows a hint card with its text.
class DailyRewardInitCommand : public CommandBase {
public:
    DailyRewardInitCommand() : CommandBase("signIn.info") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "signIn.reward": today's sign-in reward, the VIP one when vip.
class DailyRewardCheckInCommand : public CommandBase {
public:
    DailyRewardCheckInCommand(bool vip, int num, int newNum, int oldNum);
    bool isVip() const { return m_vip; }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    bool m_vip;
};

// "nextday.reward": the next-day reward.
class NextDayRwdCommand : public CommandBase {
public:
    NextDayRwdCommand() : CommandBase("nextday.reward") {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// --- the lotteries ---

// "lottery.start": one draw, type 1 the wheel, 2 the card at position; "times" is the lottery's
// draw count of that type. Every reply clears the lottery's sending mark; an error shows its text
// and the handling goes on: "times1" and "times2" set the draw counts, the "resource" amounts
// (chips for the wheel, diamonds for the cards, gold for both; numbers of 0 or more) are stored,
// the lottery takes the params ("position" added for a card) and "LOTTERYACTVIEWCMD" or
// "LOTTERYACTVIEWCMD2" is posted with them. No callback. A draw that gets no reply (time-out, lost
// connection) is the lottery's drawFailed: the mark cleared and the notice posted as an error.
class LotteryActCommand : public CommandBase {
public:
    LotteryActCommand(int type, int position, int useGold);
    int getType() const { return m_type; }
    int getPosition() const { return m_position; }
    void failUnanswered(engine::Ref* result) override;

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_type;
    int m_super = 0;
    int m_position;
};

// "lottery.buy": buys chips. An error shows its text; then in every case "chip" and "gold" (numbers
// of 0 or more) are stored, gold with "city_resources_update", and "BUYCHIPBACK" is posted with
// the params. No callback.
class LotteryBuyCmd : public CommandBase {
public:
    LotteryBuyCmd() : CommandBase("lottery.buy") {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "lottery.cancel": leaves the card game; the reply is only claimed.
class LotteryCanCelCmd : public ClaimOnlyCommand {
public:
    LotteryCanCelCmd() : ClaimOnlyCommand("lottery.cancel") {}
};

// --- the snowball event: an "errorCode" fails with code 0 and no data, showing nothing; a success
// calls back with the params and the Christmas controller takes them ---

class SnowBallActivityCommand : public CommandBase {
protected:
    explicit SnowBallActivityCommand(const std::string& name) : CommandBase(name) {}
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "snowball.get": the event's state.
class SnowBallActivityGetCommand : public SnowBallActivityCommand {
public:
    SnowBallActivityGetCommand() : SnowBallActivityCommand("snowball.get") {}
};

// "snowball.throw": one throw, paying "gold".
class SnowBallActivityThrowCommand : public SnowBallActivityCommand {
public:
    explicit SnowBallActivityThrowCommand(int gold);
};

// "snowball.buy": buys snowballs for "gold".
class SnowBallActivityBuyCommand : public SnowBallActivityCommand {
public:
    explicit SnowBallActivityBuyCommand(int gold);
};
