// The receipt cache in the real key-value store, re-sent to the development server through the
// Java client.

#include <gtest/gtest.h>

#include <functional>

#include "controller/HVRGameController.h"
#include "payment/PaymentFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Checks that receipts survive in the key-value store until the server settles them, and that
// sending them again neither buys nor credits twice. Receipts enter through addOrderCache or a
// store's send method, go out again through checkPurchaseInfoList, and leave the cache once
// credited. A silenced server command keeps a receipt unsettled for as long as a test needs it.
// The tests start on the T-store channel with one offer, 9001, and some switch channel afterwards.
class ReceiptCacheTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
        pack();
    }
    static std::vector<std::string> cachedOrders() {
        std::vector<std::string> orders;
        // Field 0 of a record is the channel and field 1 the order id. The list keeps the order of
        // the cache, newest first.
        for (const auto& record : pay()->readReceiptCache()) orders.push_back(record[1]);
        return orders;
    }
    // The timer's first tick with the connection up.
    static void timerTick() {
        // The query has to be enabled before the tick, which then leads to checkPurchaseInfoList.
        HVRGameController::getInstance()->enableQueryHistoryPurchase();
        HVRGameController::getInstance()->checkPurchaseInfoList(5);
    }
};

TEST_F(ReceiptCacheTest, CachedReceiptsAreResentNewestFirstEachAfterTheCreditOfTheOther) {
    // Two T-store receipts cached while offline.
    pay()->addOrderCache("tstore", "tx-old", {"receipt-old", "", "9001", "", "", ""});
    pay()->addOrderCache("tstore", "tx-new", {"receipt-new", "", "9001", "", "", ""});
    EXPECT_EQ(cachedOrders(), (std::vector<std::string>{"tx-new", "tx-old"}));

    timerTick();
    // The second receipt goes out after the first is credited, so waiting for two frames covers a
    // full round trip in between.
    ASSERT_TRUE(waitForFrames("pay.tstore", 2));
    const std::vector<json> frames = framesOf("pay.tstore");
    EXPECT_EQ(frames[0]["params"].value("txid", ""), "tx-new");
    EXPECT_EQ(frames[0]["params"].value("signdata", ""), "receipt-new");
    EXPECT_EQ(frames[1]["params"].value("txid", ""), "tx-old");
    ASSERT_TRUE(pumpUntil([] { return pay()->readReceiptCache().empty(); }, 600, std::chrono::seconds(10)));
    // Credited ids are joined by |*| in the order of their credits, so tx-new comes first here
    // too.
    EXPECT_EQ(stored(HVRPayController::kCreditedKey), "tx-new|*|tx-old");
    // A credited order is not cached again.
    pay()->addOrderCache("tstore", "tx-new", {"receipt-new", "", "9001", "", "", ""});
    EXPECT_TRUE(cachedOrders().empty());
}

TEST_F(ReceiptCacheTest, AnEmptyCacheAsksTheStoreForItsHistoryOncePerRun) {
    pay()->checkPurchaseInfoList();
    // The cache is still empty, but the store was already asked, so this call must not reach the
    // host.
    pay()->checkPurchaseInfoList();
    EXPECT_EQ(callsNamed(takeCalls(), "queryHistoryPurchase").size(), 1u);
}

TEST_F(ReceiptCacheTest, AGarbledRecordIsDroppedAndBlocksNothing) {
    // Fields are split by |#| and records by |*|. This one reads as channel tstore, order tx-1,
    // receipt r, an empty field, item 9001 and five empty fields.
    const std::string good = "tstore|#|tx-1|#|r|#||#|9001|#||#||#||#||#|";
    // The three cases are a text without separators, a record cut short after its order id, and
    // separators that leave empty records.
    for (const std::string& garbage : {std::string("garbage"), std::string("tstore|#|tx-9"), std::string("|*|")}) {
        SCOPED_TRACE(garbage);
        UserDefault::getInstance()->setStringForKey(HVRPayController::kReceiptCacheKey, garbage + "|*|" + good);
        // Adding an order reads the cache and writes it back, which is where the broken record has
        // to disappear while tx-1 stays.
        pay()->addOrderCache("nstore", "ns-2", {"nonce", "", "9001", "", "", ""});
        EXPECT_EQ(cachedOrders(), (std::vector<std::string>{"ns-2", "tx-1"}));
        EXPECT_EQ(stored(HVRPayController::kReceiptCacheKey).find("garbage"), std::string::npos);
        pay()->removeOrderCache("ns-2");
        EXPECT_EQ(cachedOrders(), std::vector<std::string>{"tx-1"});
    }
}

TEST_F(ReceiptCacheTest, ATencentRecordIsOnlyVerifiedAgainAndKeepsNoSessionKeys) {
    useChannel("tencent");
    pack();
    // With no answer the receipt stays in the cache, ready for the second check.
    server.setSilent("pay.android", true);
    pay()->callPaymentTencentSendGoods("tc-1", "open-1", "secret-openkey", "qq", "secret-pfkey", "9001", "1");
    ASSERT_TRUE(waitForFrames("pay.android", 1));
    EXPECT_EQ(framesOf("pay.android")[0]["params"].value("openkey", ""), "secret-openkey");
    const std::string cache = stored(HVRPayController::kReceiptCacheKey);
    EXPECT_NE(cache.find("tc-1"), std::string::npos);
    // Both session keys of this test begin with "secret", so one search covers them. They are sent
    // in the first frame but must not reach the disk.
    EXPECT_EQ(cache.find("secret"), std::string::npos) << "session keys are not stored";

    takeCalls();
    // The record that is left still holds the order and open ids, which is enough to send the
    // verification again without a new purchase.
    pay()->checkPurchaseInfoList();
    ASSERT_TRUE(waitForFrames("pay.android", 2));
    const json again = framesOf("pay.android")[1]["params"];
    EXPECT_EQ(again.value("orderId", ""), "tc-1");
    EXPECT_EQ(again.value("openid", ""), "open-1");
    const std::string calls = takeCalls();
    EXPECT_TRUE(callsNamed(calls, "payClicked").empty()) << "nothing is bought without a tap";
    EXPECT_TRUE(callsNamed(calls, "queryHistoryPurchase").empty());
}

TEST_F(ReceiptCacheTest, ErrorTwentyThreeAsksBeforeTheTopUp) {
    useChannel("tencent");
    HVRGoldExchangeItem* offer = pack();
    // Makes the server answer this command with its scripted error, which leads to the question
    // instead of a credit.
    ASSERT_TRUE(server.useScriptedError("pay.android", true));
    pay()->callPayment(offer, "GoldExchangeView");
    pay()->callPaymentTencentSendGoods("tc-2", "open-1", "k", "qq", "pk", "9001", "1");
    ASSERT_TRUE(pumpUntil([this] { return !notices.asked.empty(); }, 600, std::chrono::seconds(10)));
    // This also empties the record, so the doRecharge found below can come just from pressing yes.
    EXPECT_TRUE(callsNamed(takeCalls(), "doRecharge").empty()) << "no top-up without the player's yes";
    EXPECT_EQ(notices.asked.back().op, "show");
    notices.asked.back().pressYes();
    EXPECT_EQ(callsNamed(takeCalls(), "doRecharge"), std::vector<std::string>{"doRecharge|9001|4.99|1300|u1"});
}

TEST_F(ReceiptCacheTest, AReplyClearsTheSaleMarkOfItsOwnOfferOnly) {
    HVRGoldExchangeItem* saleA = addOffer({{"id", "9301"}, {"type", "3"}, {"dollar", "4.99"}});
    HVRGoldExchangeItem* saleB = addOffer({{"id", "9302"}, {"type", "3"}, {"dollar", "4.99"}});
    server.setSilent("pay.tstore", true);
    pay()->callPaymentTstoreSendGoods("tx-a", "ra", "9301");
    pay()->callPaymentTstoreSendGoods("tx-b", "rb", "9302");
    ASSERT_TRUE(waitForFrames("pay.tstore", 2));
    // Sending the receipt marks the sale offer as bought, before any answer.
    EXPECT_TRUE(saleA->saleBought);
    EXPECT_TRUE(saleB->saleBought);
    // The reply names order tx-a and no item id, so the order id alone must lead to offer 9301.
    // Clearing the mark of the latest purchase instead would hit 9302.
    server.push({{"cmd", "pay.tstore"}, {"params", {{"orderId", "tx-a"}, {"status", "2"}}}});
    ASSERT_TRUE(pumpUntil([&] { return !saleA->saleBought; }, 600, std::chrono::seconds(10)));
    EXPECT_TRUE(saleB->saleBought) << "the other purchase still waits";
}

TEST_F(ReceiptCacheTest, EachStoreSendsItsReceiptFields) {
    // The cases run in order and share state: the second one relies on the switch and the region
    // set by the first. Order id Alipay-9 is sent with cid Alipay, and PP-1 with PayPal.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* cmd;
        json expected;  ///< parameters that must be sent as given
        // A parameter that must not be sent, or empty for no such check. The Amazon pair shows the
        // reason: "9001_u7" splits into item 9001 and receiver u7, while a plain "9001" must leave
        // toUID out.
        const char* absent;
    } cases[] = {
        {"paypal", [] { data()->paypalSwitch = true; data()->publishRegion = "market_global";
                        pay()->callPaymentCheck("Alipay-9", "1", "zuanshi_1", "d", "s"); },
         "pay", {{"cid", "Alipay"}, {"orderId", "Alipay-9"}}, "toUID"},
        {"paypal other", [] { pay()->callPaymentCheck("PP-1", "1", "zuanshi_1", "d", "s"); }, "pay", {{"cid", "PayPal"}},
         "toUID"},
        {"amazon gift", [] { pay()->callPaymentAmazonSendGoods("t", "1", "sku", "amz", "am-1", "9001_u7"); },
         "pay.amazon", {{"itemId", "9001"}, {"toUID", "u7"}, {"orderId", "am-1"}}, ""},
        {"amazon own", [] { pay()->callPaymentAmazonSendGoods("t", "1", "sku", "amz", "am-2", "9001"); },
         "pay.amazon", {{"itemId", "9001"}, {"orderId", "am-2"}}, "toUID"},
        {"cafebazaar", [] { pay()->callPaymentCafebazaarSendGoods("cb-1", "tok", "sku", "9001"); }, "pay.android",
         {{"pf", "cafebazaar"}, {"purchaseToken", "tok"}, {"itemId", "9001"}}, ""},
        {"nstore", [] { pay()->callPaymentNstoreSendGoods("ns-1", "n", "9001"); }, "pay.android",
         {{"pf", "nstore"}, {"paymentSeq", "ns-1"}, {"nonce", "n"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = framesOf(c.cmd).size();
        c.send();
        // The case's own frame: an earlier case's receipt may be sent again meanwhile.
        auto matches = [&c](const json& params) {
            // A missing parameter reads as an empty text and so counts as a mismatch. Parameters
            // that are not listed are ignored.
            for (auto& [key, value] : c.expected.items())
                if (params.value(key, "") != value.get<std::string>()) return false;
            return true;
        };
        json params;
        const bool sent = pumpUntil(
            [&] {
                const std::vector<json> frames = framesOf(c.cmd);
                // Starts behind the frames of earlier cases, since several cases share a command.
                for (size_t i = before; i < frames.size(); ++i)
                    if (matches(frames[i]["params"])) {
                        params = frames[i]["params"];
                        return true;
                    }
                return false;
            },
            600, std::chrono::seconds(10));
        ASSERT_TRUE(sent) << "no " << c.cmd << " with " << c.expected.dump();
        if (*c.absent) {
            EXPECT_FALSE(params.contains(c.absent));
        }
    }
}

}  // namespace
