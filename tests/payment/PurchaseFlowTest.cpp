// The store paths of a purchase through the real Java host, and the store's answers from Java
// threads through the development server.

#include <gtest/gtest.h>

#include "controller/RepayController.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/HVRRechargeDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Runs purchases from the tap to the credit: the controller calls the recorded Java host, the
// store's answer comes back from a Java thread, and the development server answers pay.action and
// pay. Answers take effect later, so the tests pump frames until the pay state, a post or a host
// call shows the result. Pay state 1 means that a purchase is open, 0 that it has ended. takeCalls
// empties the host's record, so a check sees just the calls made since the last take.
class PurchaseFlowTest : public PaymentFixture {};

TEST_F(PurchaseFlowTest, AGooglePurchaseRecordsItOnceAndReachesTheStoreOnce) {
    useChannel("market_global", true);
    HVRGoldExchangeItem* offer = pack();
    pay()->callPayment(offer, "GoldExchangeView");
    pay()->callPayment(offer, "GoldExchangeView");  // a second tap before any answer

    ASSERT_TRUE(waitForFrames("pay.action", 1));
    const json params = framesOf("pay.action")[0]["params"];
    EXPECT_EQ(params.value("exchangeId", ""), "9001");
    EXPECT_EQ(params.value("pf", ""), "market_global");
    // The id of the offer being bought is kept in the key-value store, because the store's later
    // report names a product and not an offer.
    EXPECT_EQ(stored(HVRPayController::kOfferKey), "9001");
    EXPECT_EQ(pay()->getPayState(), 1);
    EXPECT_TRUE(data()->paymentRunning);
    const std::string calls = takeCalls();
    EXPECT_EQ(callsNamed(calls, "callBuyGold"), std::vector<std::string>{"callBuyGold|zuanshi_1|9001|"});
    // A second record would arrive late, so some frames are given to it before the count is
    // checked again.
    pumpFrames(10);
    EXPECT_EQ(framesOf("pay.action").size(), 1u);
}

TEST_F(PurchaseFlowTest, AFailedGooglePurchaseEndsItAndOnlyCodeMinusOneTellsTheViews) {
    useChannel("market_global", true);
    const struct {
        int code;
        int failedPosts;
    } cases[] = {{-1, 1}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Names and objects are recorded side by side, so both are cleared to let each case count
        // its own posts.
        posts.names.clear();
        posts.objects.clear();
        pay()->payGoogle("zuanshi_1", nullptr);
        ASSERT_EQ(pay()->getPayState(), 1);
        ASSERT_TRUE(onJavaThread("payFailed", "(I)Z", c.code));
        // The state must return to 0 for both codes. Code -1 also posts kPayFailed once, while
        // code 5 ends the purchase without a post.
        ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }));
        EXPECT_EQ(posts.count(notice::kPayFailed), c.failedPosts);
        EXPECT_FALSE(data()->outsideViewOpen);
    }
}

TEST_F(PurchaseFlowTest, AFailingStoreKitEndsThePurchase) {
    // The store kit fails: the purchase must not stay open (a later tap would be refused for good).
    useChannel("market_global", true);
    // The host reads its fail list again from the settings file, so from here on callBuyGold
    // throws inside callPayment.
    failHostCalls("callBuyGold");
    pay()->callPayment(pack(), "GoldExchangeView");
    // The list stays in force until it is written again, and this fixture's TearDown does not
    // reset it. Restoring it before the checks keeps the failure out of later tests.
    failHostCalls("");
    EXPECT_EQ(pay()->getPayState(), 0);
    EXPECT_FALSE(data()->paymentRunning);
}

TEST_F(PurchaseFlowTest, AnAndroidStoreIsReachedOnceForTwoQuickTaps) {
    useChannel("tstore");
    HVRGoldExchangeItem* offer = pack();
    pay()->callPayment(offer, "GoldExchangeItemView");
    pay()->callPayment(offer, "GoldExchangeItemView");
    // The fields are the offer's id, its dollar price, its gold and the player's uid. The second
    // tap adds no line because the pay state is still 1.
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked"), std::vector<std::string>{"payClicked|9001|4.99|1300|u1"});
    // The store's failure ends it; the next tap reaches the store again.
    ASSERT_TRUE(onJavaThread("androidFail", "()Z"));
    ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }));
    pay()->callPayment(offer, "GoldExchangeItemView");
    // The earlier take emptied the record, so this one call belongs to the third tap.
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
}

TEST_F(PurchaseFlowTest, TheWebEditionListsTheChannelsAndPaysOnlyOnATap) {
    useChannel("quonnib");
    HVRGoldExchangeItem* offer = pack();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // A dialog is opened beforehand so that the count of 1 below proves that the recharge dialog
    // replaced it.
    dialogs->openDialog("GoldExchangeView", nullptr, false, false);
    const struct {
        bool gift;
        const char* uid;
    } cases[] = {{false, "u1"}, {true, "u7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        // A gift passes the friend's uid, which must travel through the dialog into the host call:
        // u7 here, against the player's own u1 in the other case.
        if (c.gift) pay()->callPaymentToFriend(offer, "u7");
        else pay()->callPayment(offer, "GoldExchangeView");
        auto* recharge = dynamic_cast<HVRRechargeDlg*>(dialogs->getCurrentDialog());
        ASSERT_NE(recharge, nullptr);
        EXPECT_EQ(dialogs->getCurrDlgCount(), 1) << "every other dialog closed";
        EXPECT_EQ(recharge->getUid(), c.uid) << "the web recharge credits the receiver of a gift";
        EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty()) << "nothing paid before a tap";
        std::vector<std::string> channels;
        // The cells are asked for directly through the table's data source methods, so the list is
        // checked without drawing or scrolling.
        for (ssize_t i = 0; i < recharge->numberOfCellsInTableView(recharge->getTable()); ++i) {
            auto* cell = dynamic_cast<HVRRechargeCell*>(recharge->tableCellAtIndex(recharge->getTable(), i));
            ASSERT_NE(cell, nullptr);
            channels.push_back(cell->getChannel() + "," + cell->getName());
        }
        EXPECT_EQ(channels, (std::vector<std::string>{"paypal,PayPal", "skrill,Skrill", "paymaster,Paymaster"}));
        auto* skrill = dynamic_cast<HVRRechargeCell*>(recharge->tableCellAtIndex(recharge->getTable(), 1));
        // Row 1 is Skrill. Touching it is what starts the payment, and the channel is added as the
        // last field of the host call.
        recharge->tableCellTouched(recharge->getTable(), skrill);
        EXPECT_EQ(callsNamed(takeCalls(), "payClicked"),
                  std::vector<std::string>{std::string("payClicked|9001|4.99|1300|") + c.uid + "|skrill"});
        EXPECT_EQ(dialogs->getCurrentDialog(), recharge) << "the dialog stays open";
        // The record of this case may still be waiting for its answer. Clearing the mark keeps it
        // from affecting the next case.
        PayRecordCommand::isSendRecord = false;
    }
}

TEST_F(PurchaseFlowTest, AnUnansweredPayActionAllowsTheNextRecord) {
    useChannel("tstore");
    // Without an answer the mark isSendRecord stays set, and while it is set no further purchase
    // is recorded.
    server.setSilent("pay.action", true);
    pay()->callPayment(pack(), "GoldExchangeView");
    ASSERT_TRUE(waitForFrames("pay.action", 1));
    EXPECT_TRUE(PayRecordCommand::isSendRecord);
    // Moving the monotonic clock by 120 lets checkSendTimeout give up on the request without a
    // real wait. Giving up has to clear the mark.
    HVRClock::advanceMonotonic(120);
    net()->checkSendTimeout(0);
    ASSERT_TRUE(pumpUntil([] { return !PayRecordCommand::isSendRecord; }));
    server.setSilent("pay.action", false);
    // The timeout clears the record's mark but the store's purchase is still open. It has to end
    // as well, or the next callPayment would be refused before it records anything.
    ASSERT_TRUE(onJavaThread("androidFail", "()Z"));
    ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }));
    pay()->callPayment(data()->goldExchange["9001"].get(), "GoldExchangeView");
    EXPECT_TRUE(waitForFrames("pay.action", 2)) << "the next purchase is recorded again";
}

TEST_F(PurchaseFlowTest, AGoogleReceiptFromAJavaThreadIsCheckedOnTheMainThread) {
    useChannel("market_global", true);
    pack();
    pay()->callPayment(data()->goldExchange["9001"].get(), "GoldExchangeView");
    // Drops the calls of the purchase itself, so that the loop sees those caused by the receipts.
    takeCalls();
    const struct {
        const char* status;
        bool credited;
        int payReturns;
        const char* message;
    } cases[] = {{"0", true, 1, ""}, {"1", false, 0, "The purchase failed."}, {"7", false, 0, ""}};
    int order = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        posts.names.clear();
        posts.objects.clear();
        notices.asked.clear();
        // Opens the purchase again, since the wait for state 0 below would otherwise succeed at
        // once.
        pay()->setPayState(1);
        const std::string orderId = "GPA." + std::to_string(++order);
        // Puts the order in the cache up front, so that an empty cache after status 0 or 1 shows a
        // removal.
        pay()->addOrderCache("tstore", orderId, {"r", "", "9001", "", "", ""});
        server.setReply("pay", {{"$echo", {"orderId", "itemId"}}, {"status", c.status}, {"gold", "1500"},
                                {"payTotal", "5"}, {"google_code", "1"}});
        // Frames of earlier cases stay in the list, so the wait is for one more than before.
        const size_t before = framesOf("pay").size();
        ASSERT_TRUE(paySuccessFromJava(orderId, "zuanshi_1"));
        ASSERT_TRUE(waitForFrames("pay", before + 1));
        const json params = framesOf("pay").back()["params"];
        for (const char* key : {"orderId", "productId", "purchaseTime", "signData", "signature", "itemId"})
            EXPECT_TRUE(params.contains(key)) << key;
        // The Java side passes an order id, a time, a product, the signed data and a signature,
        // but no item id. The controller has to add 9001 itself.
        EXPECT_EQ(params.value("itemId", ""), "9001");
        ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }, 600, std::chrono::seconds(10)));
        EXPECT_EQ(pay()->checkPurchaseSuccessed(orderId), c.credited);
        EXPECT_EQ(posts.count(notice::kPayReturn), c.payReturns);
        EXPECT_EQ(pay()->readReceiptCache().empty(), std::string(c.status) != "7") << "credit or refusal drops it";
        const std::vector<std::string> consumed = callsNamed(takeCalls(), "onConsumeCallback");
        // The host is told the outcome together with the order, as in "onConsumeCallback|GPA.2|1"
        // for the refusal. An unsettled order must not be consumed, so status 7 expects no call.
        const std::vector<std::string> expected =
            std::string(c.status) == "7" ? std::vector<std::string>{}
                                         : std::vector<std::string>{"onConsumeCallback|" + orderId + "|" + c.status};
        EXPECT_EQ(consumed, expected);
        const bool shown = !notices.asked.empty() && notices.asked.back().message == c.message;
        // An empty message in a case means that notices are not checked, not that none may appear.
        EXPECT_TRUE(std::string(c.message).empty() || shown);
    }
    // Of the three orders just the first was credited, so the list holds no trace of GPA.2 or
    // GPA.3.
    EXPECT_EQ(stored(HVRPayController::kCreditedKey), "GPA.1");
}

TEST_F(PurchaseFlowTest, ACreditedOrderIsAppliedOnceWhateverArrivesAgain) {
    useChannel("market_global", true);
    pack();
    RepayController* repay = RepayController::getInstance();  // the pay-back event runs
    // The window reaches from 100 before the world time to 3600 after it, so the event is running
    // and repay_add counts.
    repay->startTime = data()->getWorldTime() - 100;
    repay->endTime = data()->getWorldTime() + 3600;
    const int points = repay->getNewPayPoint();
    UserDefault::getInstance()->setStringForKey(HVRPayController::kOfferKey, "9001");  // the offer being bought
    const json credit = {{"$echo", {"orderId", "itemId"}}, {"status", "0"}, {"gold", "1500"}, {"payTotal", "5"},
                         {"repay_add", "10"}, {"google_code", "1"}};
    // The store reports the order twice before any answer: two "pay" are in flight and the server
    // credits both.
    server.setReply("pay", credit);
    // The delay holds back the first answer until the second receipt has been sent. Had the first
    // credit arrived earlier, the second check would have sent nothing and the double answer would
    // go untested.
    server.setDelay("pay", 300);
    pay()->callPaymentCheck("GPA.77", "1700000000", "zuanshi_1", "signed-data", "signature");
    pay()->callPaymentCheck("GPA.77", "1700000000", "zuanshi_1", "signed-data", "signature");
    ASSERT_TRUE(waitForFrames("pay", 2));
    std::string calls;
    ASSERT_TRUE(pumpUntil([&calls] {
        // takeCalls forgets what it returns, so the pieces are gathered across frames. The added
        // line break keeps the last call of one piece apart from the first of the next.
        calls += takeCalls() + "\n";
        return callsNamed(calls, "onConsumeCallback").size() == 2;
    }, 600, std::chrono::seconds(10))) << calls;
    EXPECT_EQ(callsNamed(calls, "onConsumeCallback"),
              std::vector<std::string>(2, "onConsumeCallback|GPA.77|0")) << "the store consumes what was credited";
    EXPECT_TRUE(pay()->checkPurchaseSuccessed("GPA.77"));
    EXPECT_EQ(posts.count(notice::kPayReturn), 1);
    // Two answers with repay_add 10 must add 10 points, not 20.
    EXPECT_EQ(repay->getNewPayPoint(), points + 10);
    EXPECT_EQ(stored(HVRPayController::kCreditedKey), "GPA.77");

    // The store delivers it once more: nothing goes to the server, the store consumes it.
    server.setDelay("pay", 0);
    // Set to 1 so that the return to 0 shows that the repeated delivery was handled.
    pay()->setPayState(1);
    ASSERT_TRUE(paySuccessFromJava("GPA.77", "zuanshi_1"));
    ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }));
    pumpFrames(5);
    EXPECT_EQ(framesOf("pay").size(), 2u) << "a credited order is not sent again";
    // Code 2 marks an order that was credited before, where a fresh credit gave 0. The store is
    // still told, so that it can consume the order.
    EXPECT_EQ(callsNamed(takeCalls(), "onConsumeCallback"), std::vector<std::string>{"onConsumeCallback|GPA.77|2"});

    // The same result pushed by the web payment path.
    server.push({{"cmd", "push.pay"},
                 {"params", {{"buy_gold_pack", "1"}, {"orderId", "GPA.77"}, {"itemId", "9001"}, {"status", "0"},
                             {"gold", "1500"}, {"payTotal", "5"}, {"repay_add", "10"}, {"google_code", "1"}}}});
    // The removeWebView call is the sign that the push was handled. Without waiting for it, the
    // unchanged counts below would prove nothing.
    ASSERT_TRUE(pumpUntil([] { return !callsNamed(takeCalls(), "removeWebView").empty(); }));
    EXPECT_EQ(posts.count(notice::kPayReturn), 1);
    EXPECT_EQ(repay->getNewPayPoint(), points + 10);
    EXPECT_EQ(stored(HVRPayController::kCreditedKey), "GPA.77");
}

TEST_F(PurchaseFlowTest, BrokenTextsFromTheStoreSendNothingAndEndThePurchase) {
    useChannel("market_global", true);
    pay()->setPayState(1);
    ASSERT_TRUE(onJavaThread("paySuccessBroken", "()Z"));
    ASSERT_TRUE(pumpUntil([] { return pay()->getPayState() == 0; }));
    // Gives a wrongly sent frame time to reach the server before the list is found empty.
    pumpFrames(5);
    EXPECT_TRUE(framesOf("pay").empty()) << "a receipt without an order id is not sent";
}

}  // namespace
