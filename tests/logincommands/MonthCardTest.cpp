/*
 * Checks the month card from three sides: the questions asked about held cards, the daily reward
 * and the purchase. Cards live in the shared game data, while the activity list in its controller
 * decides which card is claimed or bought. Both actions walk that list and act on the first month
 * card entry, here type 2. A reward reply then updates the held card and posts notifications,
 * which the fixture records by name and by the id they carry.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/EventCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"

using namespace engine;

namespace {

// Notifications are recorded twice: posts keeps the names in order, and exchangeIds keeps the
// object sent with each exchange post.
class MonthCardTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        posts = make<PostLog>(std::vector<std::string>{notice::kMonthCardRefresh, notice::kExchangeInfo});
        centre()->addObserver(this, &MonthCardTest::onExchangeInfo, notice::kExchangeInfo);
    }
    void TearDown() override {
        // The centre was given a pointer to this fixture, which is destroyed after the test, so
        // the observer has to go first.
        centre()->removeObserver(this, notice::kExchangeInfo);
        posts = nullptr;
        CommandsTest::TearDown();
    }
    static HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }
    void onExchangeInfo(Ref* object, const std::string&) {
        auto* id = dynamic_cast<String*>(object);
        // A post without a text object is recorded as well, so it shows up as a mismatch instead
        // of vanishing.
        exchangeIds.push_back(id ? id->getString() : "<none>");
    }

    // The activity list: entries of the given types with activity ids "act<type>-<place>"; a type
    // below 0 stands for an entry that is no activity.
    static void setActivities(const std::vector<int>& types) {
        Array* list = Array::create();
        for (size_t place = 0; place < types.size(); ++place) {
            if (types[place] < 0) {
                list->addObject(String::create("no activity"));
                continue;
            }
            HVRActivityEventObj* event = HVRActivityEventObj::create();
            event->type = types[place];
            // The place in the id tells entries of one type apart: types 1, 2, 2 give act1-0,
            // act2-1 and act2-2.
            event->activityid = "act" + std::to_string(types[place]) + "-" + std::to_string(place);
            list->addObject(event);
        }
        HVRActivityController::getInstance()->monthCardEventList = list;
    }
    static void addCard(const std::string& itemId, bool bought, int times, int count, bool accepted) {
        // The entry is stored under its item id, so adding the same id again replaces the card.
        HVRGlobalData::shared()->monthCards[itemId] = HVRMonthCardInfo::create(makeReply(
            {{"itemId", itemId}, {"available", bought ? "1" : "0"}, {"times", std::to_string(times)},
             {"count", std::to_string(count)}, {"accepted", accepted ? "1" : "0"}}));
    }
    template <typename T, typename... A>
    static HVRSafeObject<T> make(A&&... arguments) {
        T* made = new T(std::forward<A>(arguments)...);
        // The holder takes its own reference before the one from new is given back; releasing
        // first would destroy the object.
        HVRSafeObject<T> held(made);
        made->release();
        return held;
    }

    HVRSafeObject<PostLog> posts;
    std::vector<std::string> exchangeIds;
};

TEST_F(MonthCardTest, CardQuestions) {
    struct Card {
        const char* itemId;
        bool bought;
        // Used days and total days, as in 3 of 30; a reward needs times to be below count.
        int times, count;
        bool accepted;
    };
    // The three answers follow different rules. A reward needs a bought card with days left and
    // today's reward untaken, and any card in the list may supply it. The red point looks at the
    // first card alone and ignores used days: with 30 of 30 used and nothing taken today it is
    // true although no reward can be claimed.
    struct Case {
        const char* what;
        std::vector<Card> cards;
        bool bought, canReward, redPoint;
    } const cases[] = {
        {"no cards", {}, false, false, false},
        {"bought, today's reward waiting", {{"406001", true, 3, 30, false}}, true, true, true},
        {"bought, today's reward taken", {{"406001", true, 3, 30, true}}, true, false, false},
        {"bought, every day used", {{"406001", true, 30, 30, false}}, true, false, true},
        {"the first card decides the red point", {{"406001", false, 0, 30, true}, {"406002", true, 1, 30, false}},
         true, true, false},
        {"only an unbought card", {{"406001", false, 0, 30, false}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cards from the previous case would otherwise take part in the answers of this one.
        HVRGlobalData::shared()->monthCards.clear();
        for (const Card& card : c.cards) addCard(card.itemId, card.bought, card.times, card.count, card.accepted);
        EXPECT_EQ(HVRCommonUtils::isBuyMonthCard(), c.bought);
        EXPECT_EQ(HVRCommonUtils::canRewardMonthCard(), c.canReward);
        EXPECT_EQ(HVRCommonUtils::monthCardRedPoint(), c.redPoint);
    }
}

TEST_F(MonthCardTest, RewardClaimsTheFirstMonthCardActivityOnly) {
    // An entry that is no activity ends the walk.
    setActivities({1, -1, 2});
    HVRCommonActions::rewardMonthCard();
    EXPECT_TRUE(waiting().empty());

    // Two month card entries follow another type. One command is queued, for the entry at place 1,
    // so the walk ends at the first match.
    setActivities({1, 2, 2});
    HVRCommonActions::rewardMonthCard();
    ASSERT_EQ(waitingNames(), std::vector<std::string>{"mCard.reward"});
    EXPECT_EQ(waiting().front()->getData()->valueForKey("itemId")->getString(), "act2-1");
    EXPECT_EQ(waiting().front()->getCheckType(), CommandBase::kNoCheck);
}

TEST_F(MonthCardTest, RewardReplyCountsTheDayOfAHeldCard) {
    addCard("406001", true, 3, 30, false);
    auto* command = new MonthCardRewardCommand("406001");
    auto* log = new ResultLog();
    command->setCallback(log->callback());
    EXPECT_TRUE(command->handleRecieve(
        makeReply({{"cmd", "mCard.reward"}, {"params", {{"reward", {{{"type", "5"}, {"value", "100"}, {"total", "1100"}}}}}}})));
    HVRMonthCardInfo* card = HVRGlobalData::shared()->monthCards.at("406001").get();
    // The held card moves on locally from 3 to 4 used days and is marked as taken; the reply
    // itself carries no card data.
    EXPECT_EQ(card->getTimes(), 4);
    EXPECT_TRUE(card->getAccepted());
    // Gold is set to the total in the reply, 1100, and not raised by the value 100.
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 1100) << "the day's reward";
    EXPECT_EQ(posts->names, (std::vector<std::string>{notice::kMonthCardRefresh, notice::kExchangeInfo}));
    EXPECT_EQ(exchangeIds, std::vector<std::string>{"406001"});
    EXPECT_TRUE(log->codes.empty());  // no callback

    // A card the player does not hold: the reward and "exchange.info" still come.
    auto* other = new MonthCardRewardCommand("406009");
    EXPECT_TRUE(other->handleRecieve(makeReply(
        {{"cmd", "mCard.reward"}, {"params", {{"reward", {{{"type", "5"}, {"value", "50"}, {"total", "1150"}}}}}}})));
    // Still 1 from the first reply: the refresh is posted only when a held card was changed,
    // whereas the exchange post came for both.
    EXPECT_EQ(posts->count(notice::kMonthCardRefresh), 1);
    EXPECT_EQ(exchangeIds, (std::vector<std::string>{"406001", "406009"}));
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 1150);
    other->release();
    command->release();
    log->release();
}

TEST_F(MonthCardTest, BuyStartsThePurchaseOfTheFirstMonthCardsOffer) {
    HVRPayController* pay = HVRPayController::getInstance();
    // The two entries get the ids act2-0 and act2-1, and each purchase looks up an offer under the
    // activity's id.
    setActivities({2, 2});
    HVRCommonActions::buyMonthCard();  // no offer of that id: nothing, and the walk stops
    EXPECT_EQ(pay->lastPaymentOffer(), nullptr);

    // An offer for the second entry alone changes nothing, since the walk has already stopped at
    // act2-0.
    HVRGlobalData::shared()->goldExchange["act2-1"] = HVRGoldExchangeItem::create(makeReply({{"id", "act2-1"}}));
    HVRCommonActions::buyMonthCard();
    EXPECT_EQ(pay->lastPaymentOffer(), nullptr);

    HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(makeReply({{"id", "act2-0"}}));
    HVRGlobalData::shared()->goldExchange["act2-0"] = offer;
    HVRCommonActions::buyMonthCard();
    // With an offer under the first id the purchase starts, and it is that very object which
    // reaches the pay controller.
    EXPECT_EQ(pay->lastPaymentOffer(), offer);
    EXPECT_EQ(pay->lastPaymentFrom(), "ActivityMonthCard");
}

}  // namespace
