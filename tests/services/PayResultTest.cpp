/*
 * Feeds purchase replies to HVRCommonUtils::payParseData and checks what they credit, record,
 * track and show. The fixture starts a test with two offers and an empty tracking log; the test
 * then prepares the player and the open dialogs, parses a reply and reads the shared controllers.
 * The paid total held before the call matters: at zero the purchase counts as the first, which can
 * close open dialogs. A google_code in the reply keeps the closing message away, so tests that
 * look at other dialogs send one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRPayResult.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "controller/RepayController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "view/HVRGameUI.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/exchange/HVRFreeListDlg.h"

using namespace engine;

namespace {

class PayResultTest : public CommandsTest {
protected:
    // The receivers of the "mail.send" commands waiting to be sent, in order.
    static std::vector<std::string> sentMailNames() {
        std::vector<std::string> names;
        for (const auto& command : waiting())
            if (command->getCommand() == "mail.send") names.push_back(HVRDictReader::getString(command->getData(), "name"));
        return names;
    }
    void SetUp() override {
        CommandsTest::SetUp();
        // The log of tracked calls is static, so it is emptied on both sides of a test; a line
        // left by an earlier purchase could otherwise satisfy a check here.
        HVRAppLibHelper::clearTrackedCalls();
        // Most tests buy 9001, whose 300 gold appears in the tracked currency line. 9005 is the
        // offer that goes with a month card.
        addOffer("9001", "2", "19.99", "300");
        addOffer("9005", "5", "4.99", "0");
    }
    void TearDown() override {
        HVRAppLibHelper::clearTrackedCalls();
        CommandsTest::TearDown();
    }

    // Storing under an id already present replaces that offer with a fresh one that is not bought.
    // The table test for new offers relies on this to start each case from the same state.
    static void addOffer(const std::string& id, const std::string& type, const std::string& dollar,
                         const std::string& gold) {
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(makeReply(
            {{"id", id}, {"type", type}, {"dollar", dollar}, {"gold_doller", gold}, {"name", "102160"}}));
        offer->dollar = dollar;
        HVRGlobalData::shared()->goldExchange[id] = offer;
    }
    // The whole line must match, so a check covers the call's name, its values and their order.
    static bool tracked(const std::string& call) {
        const auto& calls = HVRAppLibHelper::trackedCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Ask only for ids that were added: indexing the map with an unknown id would insert an empty
    // entry and return null. The map is read anew on each call, so after a replacement this gives
    // the new offer.
    HVRGoldExchangeItem* offer(const std::string& id) { return HVRGlobalData::shared()->goldExchange[id].get(); }
    // An open pop-up that a first purchase closes.
    void openSomething() { HVRYesNoDlg::showYesDialog("Open before", false, nullptr, false); }
    // The open dialog of that class, or one showing that message; null when none is.
    template <typename Dialog>
    Dialog* openDialog(const std::string& message = "") {
        // Only ids 0 to 20 are searched. An id without a dialog, or with one of another class,
        // fails the cast and is passed over.
        for (int id = 0; id <= 20; ++id) {
            auto* dialog = dynamic_cast<Dialog*>(dialogs()->getDlgById(id));
            if (!dialog) continue;
            if (message.empty()) return dialog;
            // The message is compared for HVRYesNoDlg alone; for other classes this branch is
            // discarded at compile time, so they need not have a message label. Passing a message
            // with such a class therefore gives null.
            if constexpr (std::is_same_v<Dialog, HVRYesNoDlg>)
                if (dialog->getMessageLabel() && dialog->getMessageLabel()->getString() == message) return dialog;
        }
        return nullptr;
    }
};

TEST_F(PayResultTest, AnAnswerWithoutAKnownStatusCreditsNothing) {
    // A missing status and the unknown "7" are both refused with false. Status "2" is accepted and
    // its order recorded, but its 500 gold is not credited. Status "1" is accepted as a reply too,
    // yet it records no purchase, shows the failure message and lists the order as removed.
    const struct {
        nlohmann::json answer;
        bool result;
        size_t recorded;
        const char* message;
    } cases[] = {
        {{{"orderId", "o-1"}, {"gold", "500"}, {"payTotal", "10"}}, false, 0, ""},
        {{{"status", "7"}, {"orderId", "o-1"}}, false, 0, ""},
        {{{"status", "2"}, {"orderId", "o-2"}, {"gold", "500"}}, true, 1, ""},
        {{{"status", "1"}, {"orderId", "o-3"}}, true, 0, "The purchase failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        HVRDialogController::getInstance()->removeAllDialog();
        // Purging per case makes the recorded count belong to this reply alone. It also means that
        // after the loop the controller holds just what the last case left, the removed order
        // "o-3".
        HVRPayController::purgeData();
        HVRGameUI::getInstance()->updateGold(0);
        EXPECT_EQ(HVRCommonUtils::payParseData(makeReply(c.answer)), c.result);
        EXPECT_EQ(HVRPayController::getInstance()->getPurchaseIdList().size(), c.recorded);
        EXPECT_EQ(HVRGameUI::getInstance()->getShownGold(), 0) << "no gold credited";
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_EQ(HVRGlobalData::shared()->playerInfo.payTotal, 0);
    }
    EXPECT_EQ(HVRPayController::getInstance()->getRemovedOrders(), std::vector<std::string>{"o-3"});
}

TEST_F(PayResultTest, AFirstPurchaseClosesTheDialogsAndReportsThePriceInRoundedCents) {
    openSomething();
    RepayController* repay = RepayController::getInstance();  // the pay-back event runs
    // The window reaches 100 seconds to either side of the current world time, so the event is
    // running when the reply is parsed.
    repay->startTime = HVRGlobalData::shared()->getWorldTime() - 100;
    repay->endTime = HVRGlobalData::shared()->getWorldTime() + 100;
    // Listening starts before the purchase, because the order of the two notifications is checked
    // as well: the pay return comes first, then the change of offers.
    PostLog posts({notice::kPayReturn, notice::kGoldExchangeChange});
    ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply({{"status", "0"},
                                                        {"orderId", "o-9"},
                                                        {"gold", "1300"},
                                                        {"payTotal", "20"},
                                                        {"itemId", "9001"},
                                                        {"cost", "19.99"},
                                                        {"first_pay", "1"},
                                                        {"repay_add", "40"},
                                                        {"balance", "12"}})));
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 1300);
    EXPECT_EQ(HVRGameUI::getInstance()->getShownGold(), 1300);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.payTotal, 20);
    EXPECT_TRUE(offer("9001")->bought);
    // The 300 is the offer's own gold, not the 1300 in the reply.
    EXPECT_TRUE(tracked("ZBGameCenterBuyVirtualCurrencyLog:Gold,300,1,1999")) << "19.99 is 1999 cents";
    EXPECT_TRUE(tracked("sendPayLog:19.99,9001"));
    EXPECT_TRUE(tracked("ryEventPaySuccess:o-9,iap,$,19.99"));
    EXPECT_TRUE(tracked("sendAdjustTrack:first_pay"));
    EXPECT_TRUE(tracked("fbEventTrack:first_pay"));
    // The reply carries first_pay only, so the event for the first payment of the day must stay
    // out.
    EXPECT_FALSE(tracked("sendAdjustTrack:first_pay_today"));
    EXPECT_EQ(repay->getNewPayPoint(), 40) << "the purchase's new point total";
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kPayReturn, notice::kGoldExchangeChange}));
    // Only the closing message is open: the earlier dialog was closed; the balance line is a text.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(shownMessage(), "Purchase complete.Payment balance: 12");
}

// A credited purchase whose paid total is missing or no amount keeps the total the player had.
TEST_F(PayResultTest, APaidTotalThatIsNoAmountKeepsTheTotal) {
    // The empty text stands for a reply without payTotal. The others are a negative number, a word
    // and a fraction; none may overwrite the 30 set before each reply, though the purchase itself
    // is still accepted.
    const char* bad[] = {"", "-7", "many", "2.5"};
    int order = 0;
    for (const char* total : bad) {
        SCOPED_TRACE(total);
        HVRGlobalData::shared()->playerInfo.payTotal = 30;
        // Each reply gets its own order id, o-t1 to o-t4, so no case repeats an earlier order.
        nlohmann::json answer = {{"status", "0"}, {"orderId", "o-t" + std::to_string(++order)}, {"gold", "100"}};
        if (*total) answer["payTotal"] = total;
        ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply(answer)));
        EXPECT_EQ(HVRGlobalData::shared()->playerInfo.payTotal, 30);
    }
}

TEST_F(PayResultTest, PricesRoundToTheNearestCent) {
    // In binary floating point 0.29 * 100 falls just below 29 and 4.35 * 100 just below 435, so
    // cutting off the fraction would report 28 and 434. A price that is no number is still
    // reported, as 0 cents.
    const struct {
        const char* dollar;
        int cents;
    } cases[] = {{"19.99", 1999}, {"0.29", 29}, {"4.35", 435}, {"99.99", 9999}, {"1", 100}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dollar);
        // Without this a line tracked for an earlier price would still be in the log.
        HVRAppLibHelper::clearTrackedCalls();
        // The reply has no cost, so the reported cents can come only from the offer's price.
        offer("9001")->dollar = c.dollar;
        HVRCommonUtils::payParseData(makeReply({{"status", "0"}, {"itemId", "9001"}, {"google_code", "1"}}));
        EXPECT_TRUE(tracked("ZBGameCenterBuyVirtualCurrencyLog:Gold,300,1," + std::to_string(c.cents)));
    }
}

TEST_F(PayResultTest, TheStoresOwnCodeShowsNoClosingMessage) {
    // With 50 already paid this is a later purchase, so the dialog opened next has to survive.
    HVRGlobalData::shared()->playerInfo.payTotal = 50;
    openSomething();
    ASSERT_TRUE(HVRCommonUtils::payParseData(
        makeReply({{"status", "0"}, {"itemId", "9001"}, {"payTotal", "60"}, {"google_code", "abc"}})));
    EXPECT_EQ(shownMessage(), "Open before") << "not a first purchase: nothing closed, nothing shown";
}

TEST_F(PayResultTest, AMonthCardOfferWithoutItsCardIsMarkedBoughtAndBuysNoCard) {
    // The purchase must succeed without a card, and looking for the card must not leave an empty
    // entry in monthCards, which the check for an empty map would catch.
    ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply({{"status", "0"}, {"itemId", "9005"}, {"google_code", "1"}})));
    EXPECT_TRUE(offer("9005")->bought);
    EXPECT_TRUE(HVRGlobalData::shared()->monthCards.empty());
    // With its card, the card is bought.
    HVRGlobalData::shared()->monthCards["9005"] = HVRMonthCardInfo::create(makeReply({{"itemId", "9005"}}));
    ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply({{"status", "0"}, {"itemId", "9005"}, {"google_code", "1"}})));
    EXPECT_TRUE(HVRGlobalData::shared()->monthCards["9005"]->getBuy());
}

TEST_F(PayResultTest, AGiftOpensTheReceiverPickerAndRecordsTheGift) {
    // Without "exchangeto": the picker and the message still come.
    ASSERT_TRUE(
        HVRCommonUtils::payParseData(makeReply({{"status", "0"}, {"itemId", "9001"}, {"exchangegift", "1"}})));
    EXPECT_FALSE(offer("9001")->bought) << "a gift does not mark the offer bought";
    EXPECT_EQ(HVRPayController::getInstance()->getItemId(), "9001");
    EXPECT_EQ(shownMessage(), "Your gift is on its way.");
    bool picker = false;
    // The picker need not be the topmost dialog, since the message is open too, so ids 0 to 10 are
    // searched and one match is enough.
    for (int id = 0; id <= 10; ++id)
        picker |= dynamic_cast<HVRAllianceInviteDlg*>(dialogs()->getDlgById(id)) != nullptr;
    EXPECT_TRUE(picker);
    // Without a receiver there is nobody to write to, so no mail may be queued.
    EXPECT_TRUE(sentMailNames().empty());

    // With the receiver: a mail and the gift's time.
    ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply(
        {{"status", "0"},
         {"itemId", "9001"},
         {"exchangegift", "true"},
         {"exchangeto", {{"receiverName", "Ann"}, {"receiverId", "u-7"}, {"sendTime", "1700000000000"}}}})));
    // The first gift queued no mail, so the single one here belongs to the reply that named a
    // receiver. That reply also gave its gift flag as "true" where the first used "1"; both count.
    ASSERT_EQ(sentMailNames().size(), 1u);
    EXPECT_EQ(sentMailNames()[0], "Ann");
    const auto& gifts = HVRLuaController::getInstance()->getExchangeGifts();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].receiverId, "u-7");
    EXPECT_EQ(gifts[0].exchangeId, "9001");
    // The reply's sendTime is in milliseconds: 1700000000000 becomes 1700000000.0 seconds.
    EXPECT_EQ(gifts[0].sendTime, 1700000000.0);
}

TEST_F(PayResultTest, RewardsOpenTheGiftListAndTheServersNewOfferReplacesTheOld) {
    openSomething();
    // Makes this a later purchase, which shows that the gift list does not depend on a first one.
    HVRGlobalData::shared()->playerInfo.payTotal = 5;
    ASSERT_TRUE(HVRCommonUtils::payParseData(
        makeReply({{"status", "0"},
                   {"itemId", "9001"},
                   {"payTotal", "9"},
                   {"reward", nlohmann::json::array({{{"type", "0"}, {"value", "10"}, {"total", "110"}}})},
                   {"exchange", {{"id", "9001"}, {"type", "2"}, {"dollar", "9.99"}}},
                   {"google_code", "1"}})));
    EXPECT_NE(dynamic_cast<HVRFreeListDlg*>(dialogs()->getCurrentDialog()), nullptr);
    EXPECT_EQ(dynamic_cast<HVRFreeListDlg*>(dialogs()->getCurrentDialog())->getOfferId(), 9001);
    EXPECT_EQ(HVRGlobalData::shared()->resources.wood, 110) << "the purchase's reward";
    // The new offer has the same id and takes the old one's place in the map, so the price changes
    // from 19.99 to 9.99 and the bought mark does not carry over.
    EXPECT_EQ(offer("9001")->dollar, "9.99");
    EXPECT_FALSE(offer("9001")->bought) << "the server's new version of the offer";
}

// "reward" opens the gift list only as an array; given as anything else it closes the dialogs on a
// first purchase, gift or not; missing, on a first purchase that is no gift.
TEST_F(PayResultTest, TheRewardsKindDecidesBetweenTheGiftListAndClosingTheDialogs) {
    const nlohmann::json rewardList = nlohmann::json::array({{{"type", "0"}, {"value", "10"}, {"total", "110"}}});
    // An empty array still counts as an array: it closes the dialogs and opens the list but
    // credits nothing. The gift flag matters only where the reward is missing: a first purchase
    // then leaves the dialogs open, while a text reward closes them even for a gift.
    const struct {
        const char* name;
        nlohmann::json reward;  // null: missing
        bool first;
        bool gift;
        bool closed;
        bool list;
    } cases[] = {
        {"missing, first purchase", nullptr, true, false, true, false},
        {"missing, first purchase as a gift", nullptr, true, true, false, false},
        {"missing, later purchase", nullptr, false, false, false, false},
        {"array, later purchase", rewardList, false, false, true, true},
        {"empty array, later purchase", nlohmann::json::array(), false, false, true, true},
        {"text, first purchase as a gift", "10", true, true, true, false},
        {"text, later purchase", "10", false, false, false, false},
        {"dictionary, first purchase", {{"type", "0"}}, true, false, true, false},
        {"dictionary, later purchase", {{"type", "0"}}, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        // A known start makes the credit visible: the reward of 10 brings 100 to its stated total
        // of 110, and any case without a credit stays at 100.
        HVRGlobalData::shared()->resources.wood = 100;
        // Whether the purchase is the first is set here, through the total held before the reply;
        // the reply's own total is 9 in every case.
        HVRGlobalData::shared()->playerInfo.payTotal = c.first ? 0 : 5;
        openSomething();
        nlohmann::json answer = {{"status", "0"}, {"itemId", "9001"}, {"payTotal", "9"}, {"google_code", "1"}};
        if (!c.reward.is_null()) answer["reward"] = c.reward;
        if (c.gift) answer["exchangegift"] = "1";
        ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply(answer)));
        // Searched by its message, so another dialog of the same class would not be taken for the
        // one opened before the purchase.
        EXPECT_EQ(openDialog<HVRYesNoDlg>("Open before") == nullptr, c.closed);
        EXPECT_EQ(openDialog<HVRFreeListDlg>() != nullptr, c.list);
        // Handed on as an array, its one reward is credited.
        EXPECT_EQ(HVRGlobalData::shared()->resources.wood, c.list && !c.reward.empty() ? 110 : 100);
    }
}

// The server's new offer replaces the old only when "exchange" is a dictionary naming an offer;
// equipment is granted only when "equip" is an array.
TEST_F(PayResultTest, ANewOfferAndEquipmentComeOnlyWhenTheAnswerCarriesThem) {
    // The third case swaps the containers, an array for the offer and a dictionary for the
    // equipment, and both must be ignored. The fourth is a dictionary with a price but no id,
    // which is not enough to replace anything.
    const struct {
        const char* name;
        nlohmann::json exchange;  // null: missing
        nlohmann::json equip;     // null: missing
        bool replaced;
        bool equipped;
    } cases[] = {
        {"neither", nullptr, nullptr, false, false},
        {"as texts", "9001", "7", false, false},
        {"the other containers", nlohmann::json::array({{{"id", "9001"}}}), {{"id", "7"}}, false, false},
        {"an offer without an id", {{"type", "2"}, {"dollar", "9.99"}}, nullptr, false, false},
        {"both", {{"id", "9001"}, {"type", "2"}, {"dollar", "9.99"}}, nlohmann::json::array({{{"id", "7"}}}), true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves 9001 bought or replaced, so it is built again, unbought and at
        // 19.99.
        addOffer("9001", "2", "19.99", "300");
        // Equipment granted in one case would otherwise be counted in the next.
        HVREquipmentController::purgeData();
        // Taken after the offer is stored and before the reply is parsed. A replacement reuses the
        // key "9001", so the size must be the same in every case.
        const size_t offers = HVRGlobalData::shared()->goldExchange.size();
        nlohmann::json answer = {{"status", "0"}, {"itemId", "9001"}, {"google_code", "1"}};
        if (!c.exchange.is_null()) answer["exchange"] = c.exchange;
        if (!c.equip.is_null()) answer["equip"] = c.equip;
        // A new log per case holds this reply's notifications alone; both are expected whether or
        // not an offer was replaced.
        PostLog posts({notice::kPayReturn, notice::kGoldExchangeChange});
        ASSERT_TRUE(HVRCommonUtils::payParseData(makeReply(answer)));
        EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kPayReturn, notice::kGoldExchangeChange}));
        EXPECT_EQ(HVRGlobalData::shared()->goldExchange.size(), offers) << "no offer added";
        // An offer stored without an id would end up under the empty key.
        EXPECT_EQ(HVRGlobalData::shared()->goldExchange.count(""), 0u);
        EXPECT_EQ(offer("9001")->bought, !c.replaced) << "the bought offer, or the server's new one";
        EXPECT_EQ(offer("9001")->dollar, c.replaced ? "9.99" : "19.99");
        EXPECT_EQ(HVREquipmentController::getInstance()->ownedEquips.size(), c.equipped ? 1u : 0u);
    }
}

}  // namespace
