// Buying items for gold through the real Java client, TCP and the development server: what a
// purchase sends, which callback each outcome reaches (reply, error, silence) and what the reply
// leaves in the item table.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "controller/HVRNotices.h"
#include "controller/HVRToolController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"

using namespace engine;
using nlohmann::json;

namespace {

// Runs HVRToolController's buyTool against the server and compares what was sent with what came
// back into the item record, the gold, the hint and the notifications. Each purchase gets
// ResultRecorder callbacks, whose lists of codes show which callback ran and how often. The
// controller, the game data and the tracked calls are shared by all tests, so SetUp puts them into
// a known state and looping tests reset what they change. Results may be read only after settle(),
// since replies are handled while frames are pumped.
constexpr int kItem = 200050;   ///< priced 50
constexpr int kOther = 200060;  ///< priced 20

// The {0} takes the item's name, followed by the count when more than one was bought, as in
// "Bought Speed-up x 3". The other keys match the names that SetUp gives the records.
constexpr const char* kBuyTexts = "104918=Bought {0}\nn200050=Speed-up\nn200060=Shield\n";

class ItemBuyRoadTest : public CityRoadFixture {
protected:
    ItemBuyRoadTest() : CityRoadFixture(kBuyTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The notices in use are remembered before the recording ones take their place, so that
        // TearDown can put them back. From here on a store prompt is recorded in notices.asked,
        // where tests can count it.
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
        item(kItem, "n200050", 50, 2);
        item(kOther, "n200060", 20, 0);
        data()->playerInfo.gold = 1000;
        HVRAppLibHelper::clearTrackedCalls();
        posts.observe(notice::kToolChange);
    }
    void TearDown() override {
        // Detached while the member still exists, so the shared pointer does not outlive the
        // fixture. The earlier notices return only if there were some.
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        removeHintCards();
        CityRoadFixture::TearDown();
    }

    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // Overwrites the shared record and takes the item off the list of new goods, so a test can
    // call it again between cases to get back to a known count and an unmarked item.
    static HVRToolInfo* item(int id, const char* name, double price, int owned) {
        HVRToolInfo* record = tools()->getToolInfoById(id);
        record->name = name;
        record->icon = "item" + std::to_string(id);
        record->price = price;
        record->cnt = owned;
        tools()->removeFromNewGoodsList(id);
        return record;
    }
    static int owned(int id) { return tools()->getToolInfoById(id)->getCNT(); }
    // The parameters of the purchases the server received, without the send time.
    std::vector<json> buys() const {
        std::vector<json> found;
        for (const json& frame : framesOf("item.buy")) found.push_back(paramsWithoutTime(frame));
        return found;
    }
    // A null recorder passes no callback at all. With price 0 the cost is the record's price times
    // the count; any other price is the total for the whole purchase.
    bool buy(int id, int count, ResultRecorder* bought, ResultRecorder* failed, float price = 0, bool silent = false,
             bool batch = false) {
        return tools()->buyTool(id, count, bought ? bought->callback() : nullptr, price, silent, batch, "ItemBuyRoadTest",
                                failed ? failed->callback() : nullptr);
    }
    ResultRecorder* recorder() {
        // A new object starts with one reference and the safe pointer adds its own. The release()
        // drops the first, which leaves the vector as owner. The raw pointer handed out stays
        // valid as the vector grows, because only the safe pointers move, and late callbacks still
        // find their recorder.
        m_recorders.emplace_back(new ResultRecorder());
        m_recorders.back()->release();
        return m_recorders.back().get();
    }
    // Waits until nothing is in flight and the replies were handled.
    void settle() {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }
    static bool reported(const std::string& call) {
        const auto& calls = HVRAppLibHelper::trackedCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    void clearPosts() {
        // The three lists are cleared together. The observer stays registered, so later posts are
        // still recorded.
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }

    RecordingNotices notices;
    PostLog posts;

private:
    HVRNotices* m_previous = nullptr;
    std::vector<HVRSafeObject<ResultRecorder>> m_recorders;
};

TEST_F(ItemBuyRoadTest, TheGoldDecidesBetweenTheStorePromptAndOneRequest) {
    // The limit is exact: 3 x 50 = 150 passes with 150 gold and fails with 149. A given total
    // replaces that product, so 120 gold is enough for the same three items. The batch costs 10 x
    // 50 = 500 and differs in the request by an added "batch" field.
    struct Case {
        const char* name;
        int gold;
        int count;
        float price;
        bool batch;
        bool sent;
        json params;
    } cases[] = {
        {"149 gold for 3 at 50", 149, 3, 0, false, false, json()},
        {"150 gold for 3 at 50: exactly enough", 150, 3, 0, false, true, {{"itemId", "200050"}, {"num", 3}}},
        {"a total of 120 given", 120, 3, 120, false, true, {{"itemId", "200050"}, {"num", 3}}},
        {"a total of 120 given, 119 gold", 119, 3, 120, false, false, json()},
        {"a batch", 500, 10, 0, true, true, {{"itemId", "200050"}, {"num", 10}, {"batch", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.asked.clear();
        data()->playerInfo.gold = c.gold;
        const size_t before = buys().size();
        ResultRecorder* bought = recorder();
        // The return value tells whether a request went out. When it is false no callback follows,
        // so a caller must not wait for one.
        EXPECT_EQ(buy(kItem, c.count, bought, nullptr, c.price, false, c.batch), c.sent);
        settle();
        const std::vector<json> sent = buys();
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent.back(), c.params);
            EXPECT_EQ(bought->codes, std::vector<int>{NetResult::kSuccess});
            EXPECT_TRUE(notices.asked.empty());
        } else {
            ASSERT_EQ(notices.asked.size(), 1u);
            EXPECT_EQ(notices.asked[0].op, "gotoPayTips");
            EXPECT_TRUE(bought->codes.empty());
        }
    }
}

// Two items are in flight at once, and each recorder must end with exactly one code. Spending
// would leave 1000 - 150 - 40 = 810 gold, so the 900 shows that the server's figure is stored and
// not a local subtraction.
TEST_F(ItemBuyRoadTest, EachPurchaseRunsItsOwnCallback) {
    // The server's default reply names the bought item and leaves 900 gold.
    ResultRecorder* first = recorder();
    ResultRecorder* second = recorder();
    ResultRecorder* failed = recorder();
    ASSERT_TRUE(buy(kItem, 3, first, failed));
    ASSERT_TRUE(buy(kOther, 2, second, failed));
    settle();
    EXPECT_EQ(buys().size(), 2u);
    EXPECT_EQ(first->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(second->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_TRUE(failed->codes.empty());
    EXPECT_EQ(owned(kItem), 5);
    EXPECT_EQ(owned(kOther), 2);
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_TRUE(reported("ZBGameCenterBuyVirtualItemsByVC:200050,3"));
    EXPECT_TRUE(reported("ZBGameCenterBuyVirtualItemsByVC:200060,2"));
}

TEST_F(ItemBuyRoadTest, ASecondPurchaseOfTheItemWhileOneWaitsIsRefusedAndCallsNobody) {
    // The delay keeps the first purchase unanswered while the next ones are tried.
    server.setDelay("item.buy", 600);
    ResultRecorder* first = recorder();
    ResultRecorder* again = recorder();
    // One recorder serves as both callbacks, so a single success code also proves that the fail
    // callback did not run.
    ASSERT_TRUE(buy(kItem, 1, first, first));
    EXPECT_FALSE(buy(kItem, 1, again, again)) << "refused: the caller's wait ends at once";
    EXPECT_TRUE(buy(kOther, 1, nullptr, nullptr)) << "another item goes";
    settle();
    EXPECT_EQ(buys().size(), 2u);
    EXPECT_EQ(first->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_TRUE(again->codes.empty());
    EXPECT_TRUE(notices.asked.empty()) << "no store prompt for a waiting purchase";
    server.setDelay("item.buy", 0);
    EXPECT_TRUE(buy(kItem, 1, again, again)) << "once answered, the item may be bought again";
    settle();
    EXPECT_EQ(again->codes, std::vector<int>{NetResult::kSuccess});
}

TEST_F(ItemBuyRoadTest, AnErrorOrASilenceReachesOnlyTheFailCallbackAndChangesNothing) {
    enum class Outcome { kError, kSilence };
    struct Case {
        const char* name;
        Outcome outcome;
        int code;
    } cases[] = {{"an error", Outcome::kError, NetResult::kServerError}, {"no answer", Outcome::kSilence, NetResult::kTimeout}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set in every case, so the error of the first does not carry over into
        // the silence of the second.
        server.useScriptedError("item.buy", c.outcome == Outcome::kError);
        server.setSilent("item.buy", c.outcome == Outcome::kSilence);
        clearPosts();
        ResultRecorder* bought = recorder();
        ResultRecorder* failed = recorder();
        ASSERT_TRUE(buy(kItem, 3, bought, failed));
        // The request must have reached the server before the clock moves. The jump of 61 then
        // passes the time limit of a request already waiting, and the timeout arrives without a
        // real wait.
        ASSERT_TRUE(server.waitForReceived("item.buy", 5000));
        if (c.outcome == Outcome::kSilence) {
            pumpFrames(3);
            HVRClock::advanceMonotonic(61);
        }
        settle();
        EXPECT_TRUE(bought->codes.empty());
        EXPECT_EQ(failed->codes, std::vector<int>{c.code});
        EXPECT_EQ(owned(kItem), 2);
        EXPECT_FALSE(tools()->isNewGoods(kItem));
        EXPECT_EQ(data()->playerInfo.gold, 1000);
        EXPECT_EQ(posts.count(notice::kToolChange), 0);
        EXPECT_EQ(shownHintText(), "") << "an error shows nothing";
        EXPECT_TRUE(HVRAppLibHelper::trackedCalls().empty());
    }
    server.useScriptedError("item.buy", false);
    server.setSilent("item.buy", false);
}

TEST_F(ItemBuyRoadTest, TheRepliesItemTakesTheServersCountAndAPlainPurchaseMarksAndTellsIt) {
    // The record starts at 2 in each case and the reply says 5. For a purchase of one, adding
    // would give 3, so a 5 there can only be the server's total.
    const json reply = {{"item", {{"itemId", "200050"}, {"count", "5"}, {"uuid", "goods-5"}}}, {"remainGold", "850"}};
    server.setReply("item.buy", reply);
    struct Case {
        const char* name;
        bool silent;
        int count;
        const char* hint;
    } cases[] = {
        {"plain, three", false, 3, "Bought Speed-up x 3"},
        {"plain, one", false, 1, "Bought Speed-up"},
        {"silent", true, 3, ""},
    };
    // A silent purchase drops the hint and the mark as new goods. The count, the gold, the change
    // notification, the callback and the tracked call stay the same as for a plain one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item(kItem, "n200050", 50, 2);
        removeHintCards();
        clearPosts();
        HVRAppLibHelper::clearTrackedCalls();
        data()->playerInfo.gold = 1000;
        ResultRecorder* bought = recorder();
        ASSERT_TRUE(buy(kItem, c.count, bought, nullptr, 0, c.silent));
        settle();
        EXPECT_EQ(owned(kItem), 5) << "the server's total, not an addition";
        EXPECT_EQ(tools()->getToolInfoById(kItem)->uuid, "goods-5");
        EXPECT_EQ(tools()->isNewGoods(kItem), !c.silent);
        EXPECT_EQ(data()->playerInfo.gold, 850);
        EXPECT_EQ(posts.count(notice::kToolChange), 1);
        EXPECT_EQ(bought->codes, std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(HVRAppLibHelper::trackedCalls(),
                  std::vector<std::string>{"ZBGameCenterBuyVirtualItemsByVC:200050," + std::to_string(c.count)});
    }
}

// The parts of a reply are handled separately: an item that cannot be used is skipped, yet the
// gold in the same reply is taken and the success callback runs. The count is not reset between
// cases, so a change made by one would show in the following ones too.
TEST_F(ItemBuyRoadTest, ARepliesItemThatNamesNoKnownItemWithACountChangesNoRecord) {
    struct Case {
        const char* name;
        json item;
    } cases[] = {
        {"an item that is text", "200050"},
        {"no item id", {{"count", "5"}}},
        {"an item id of letters", {{"itemId", "abc"}, {"count", "5"}}},
        {"an unknown item", {{"itemId", "999999"}, {"count", "5"}}},
        {"a count that is no number", {{"itemId", "200050"}, {"count", "many"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("item.buy", {{"item", c.item}, {"remainGold", "950"}});
        ResultRecorder* bought = recorder();
        ASSERT_TRUE(buy(kItem, 1, bought, nullptr));
        settle();
        EXPECT_EQ(owned(kItem), 2);
        EXPECT_FALSE(tools()->hasToolInfo(999999)) << "no record made";
        EXPECT_EQ(bought->codes, std::vector<int>{NetResult::kSuccess}) << "the caller's wait still ends";
        EXPECT_EQ(data()->playerInfo.gold, 950);
    }
}

TEST_F(ItemBuyRoadTest, TheGoldLeftIsTakenWhenItIsANumberOfZeroOrMoreAndKeptInTheRangeOfTheRecord) {
    // A fraction is cut off, so 850.7 becomes 850, and a value too large for an int ends at
    // INT_MAX. Negative numbers and text such as "abc" leave the 1000 in place without making the
    // purchase fail.
    struct Case {
        const char* remainGold;
        int gold;
    } cases[] = {{"850.7", 850}, {"1e300", INT_MAX}, {"-1e300", 1000}, {"-5", 1000}, {"abc", 1000}, {"", 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remainGold);
        data()->playerInfo.gold = 1000;
        // Here the item's id and count stand at the top of the reply, not inside "item". The
        // record is not reset between cases, so a steady 3 shows that this count is stored as a
        // total and not added.
        server.setReply("item.buy", {{"itemId", "200050"}, {"count", "3"}, {"remainGold", c.remainGold}});
        ResultRecorder* bought = recorder();
        ASSERT_TRUE(buy(kItem, 1, bought, nullptr));
        settle();
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        EXPECT_EQ(owned(kItem), 3);
        EXPECT_EQ(bought->codes, std::vector<int>{NetResult::kSuccess});
    }
}

}  // namespace
