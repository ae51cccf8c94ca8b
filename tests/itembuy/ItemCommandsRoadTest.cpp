// The item, merchant, workshop and hot-item requests through the real Java client, TCP and the
// development server: what each sends, where its reply goes and what an error leaves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "command/ToolCommands.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

// One request: how it is made, what it sends, a reply the server gives and the controller's
// handler that keeps the reply (none: the reply is applied elsewhere).
struct Request {
    // Used for the trace alone. The command name on the wire comes from getCommand(), so a row may
    // carry free text such as "item.use with a colour", which still sends "item.use".
    const char* name;
    // Makes a new command at each call. A command is used up by sendAndRelease(), so the table
    // keeps the way to make one and not the object.
    std::function<CommandBase*()> make;
    // Compared as a whole with what was sent, so a missing or an extra field fails the row. JSON
    // types count too: "200050" as text and 2 as a number are not interchangeable.
    json params;
    json reply;
    // The key under which lastReply() finds the kept reply. Null skips that check for the row.
    const char* handler;
    bool callsBack;  ///< a success reaches the success callback
};

class ItemCommandsRoadTest : public CityRoadFixture {
protected:
    ItemCommandsRoadTest() : CityRoadFixture(nullptr, nullptr) {}

    // Sets the baseline the tests measure against: one unit of item 200050 and 1000 gold. An
    // expected 1 or 1000 later means "nothing was changed".
    void SetUp() override {
        CityRoadFixture::SetUp();
        posts.observe(notice::kCityResourcesUpdate);
        HVRToolInfo* record = HVRToolController::getInstance()->getToolInfoById(200050);
        record->cnt = 1;
        data()->playerInfo.gold = 1000;
    }

    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // Sends the command with both callbacks recorded and waits until its reply was handled.
    void sendAndSettle(CommandBase* command, ResultRecorder& succeeded, ResultRecorder& failed) {
        // Both callbacks go in before the send, so that neither outcome can arrive unrecorded.
        command->setSuccessCallback(succeeded.callback());
        command->setFailCallback(failed.callback());
        // Read before the send, because sendAndRelease() gives up the command and it may no longer
        // exist afterwards.
        const std::string cmd = command->getCommand();
        // Tests send the same command several times, so the wait below looks for one frame more
        // than there was, not for any frame of that name.
        const size_t before = framesOf(cmd).size();
        command->sendAndRelease();
        // A frame alone proves that the request went out; idle() adds that its reply is no longer
        // outstanding. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(pumpUntil([&] { return framesOf(cmd).size() > before && idle(); }));
        // A few more frames give work put off to a later frame its turn before the caller checks
        // the results.
        pumpFrames(3);
    }
    // Creates an object that the fixture owns. The new object starts with one reference, m_kept
    // adds its own and release() drops the first; releasing before the object is kept would
    // destroy it. The pointer returned stays valid for the whole test, and callers must not
    // release it.
    template <typename T>
    T* make() {
        T* object = new T();
        m_kept.emplace_back(object);
        object->release();
        return object;
    }

    PostLog posts;

private:
    // Holds the recorders until the fixture goes, so a callback that runs late still finds its
    // recorder. Nothing is removed between the cases of a loop.
    std::vector<HVRSafeObject<Ref>> m_kept;
};

// The order of the rows matters, since all replies act on one player. The gold goes 1000, 800,
// 650, 640, 630 and ends at the 900 of "item.buy", which is what the checks after the loop expect.
// A new row with "remainGold" or a count placed at the end changes those expectations.
const std::vector<Request>& requests() {
    static const std::vector<Request> table = {
        {"hot.item.buy", [] { return new ToolHotBuyCommand("hot.item.buy", 200050, 2, 90); },
         {{"itemId", "200050"}, {"num", 2}, {"price", 90}},
         {{"itemId", "200050"}, {"count", "4"}, {"remainGold", "800"}}, nullptr, false},
        {"hot.item.v2.buy", [] { return new ToolMerchantBuyCommand(200050, 5, 1, 300, 0); },
         {{"itemId", "200050"}, {"itemNum", 5}, {"price", 300}, {"priceType", 0}, {"num", 1}},
         {{"remainGold", "650"}, {"resource", {{"wood", "1000"}, {"food", "2000"}, {"silver", "7"}}}},
         "retBuyMerchantTool", false},
        {"hot.item.v2.get", [] { return new ToolMerchantGetCommand(); }, json::object(),
         {{"remainGold", "640"}, {"goods", json::array()}}, "retMerchantItems", true},
        {"hot.item.refresh", [] { return new ToolMerchantRefreshCommand(); }, json::object(),
         {{"remainGold", "630"}, {"refreshTime", "1700003600000"}}, "retMerchantItems", true},
        {"hot.item.get", [] { return new ToolHotGetCommand(); }, json::object(),
         {{"hotItem", json::array({{{"itemId", "200050"}, {"num", "3"}, {"price", "40"}}})}}, "retHotItems", true},
        {"create.tool", [] { return new ToolCreateCommand(200050); }, {{"itemId", "200050"}},
         {{"queue", {{"qid", "1201"}}}}, "retMakeTool", false},
        {"havest.tool", [] { return new ToolHavestCommand("q-workshop"); }, {{"quuid", "q-workshop"}},
         {{"add", {{"itemId", "200050"}, {"count", "2"}}}}, "retGetMakeTool", false},
        {"item.use", [] { return new ToolUseCommand("item.use", "goods-1", 1, -1); }, {{"uuid", "goods-1"}, {"num", 1}},
         {{"itemId", "200050"}, {"count", "0"}}, nullptr, true},
        {"item.use with a colour", [] { return new ToolUseCommand("item.use", "goods-7", 1, 0); },
         {{"uuid", "goods-7"}, {"num", 1}, {"color", 0}}, {{"itemId", "200050"}, {"count", "0"}}, nullptr, true},
        {"item.buy without a batch", [] { return new ToolBuyCommand("item.buy", 200050, 4, false, 0); },
         {{"itemId", "200050"}, {"num", 4}}, {{"itemId", "200050"}, {"count", "5"}, {"remainGold", "900"}}, nullptr,
         true},
    };
    return table;
}

// Runs the whole table against one running client, without resetting the player between rows, and
// then checks the state that the sequence leaves.
TEST_F(ItemCommandsRoadTest, EachRequestSendsItsParametersAndHandsItsReplyOn) {
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.name);
        CommandBase* command = r.make();
        const std::string cmd = command->getCommand();
        // The reply is stored by command name, so rows with the same command ("item.use" twice)
        // replace each other's reply and must set it before they send.
        server.setReply(cmd, r.reply);
        auto* succeeded = make<ResultRecorder>();
        auto* failed = make<ResultRecorder>();
        sendAndSettle(command, *succeeded, *failed);
        EXPECT_EQ(lastSent(cmd), r.params);
        if (r.handler) {
            // The offers and the refresh share "retMerchantItems". Their replies differ in a key
            // ("goods" against "refreshTime"), so a reply left by the earlier row cannot pass for
            // the later one.
            Dictionary* kept = tools()->lastReply(r.handler);
            ASSERT_NE(kept, nullptr);
            // Checks that each top-level key arrived, not its value; the values that count are
            // checked through the player's data.
            for (const auto& entry : r.reply.items())
                EXPECT_TRUE(HVRDictReader::has(kept, entry.key())) << entry.key();
        }
        // The full list is compared, so a success reported twice fails just as one that is
        // missing.
        EXPECT_EQ(succeeded->codes, r.callsBack ? std::vector<int>{NetResult::kSuccess} : std::vector<int>{});
        EXPECT_TRUE(failed->codes.empty());
    }
    // What the replies left: the hot purchase's count, the merchant's gold and resources (silver
    // untouched), the count of "item.buy".
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_EQ(data()->resources.wood, 1000);
    EXPECT_EQ(data()->resources.food, 2000);
    // The merchant's reply carries silver "7" next to wood and food; finding 7 here would mean
    // that silver was taken over as well.
    EXPECT_NE(data()->resources.silver, 7);
    // The 5 is the count in the last row's reply, which replaces earlier counts such as the 4 of
    // the hot purchase.
    EXPECT_EQ(tools()->getToolInfoById(200050)->getCNT(), 5);
}

// Shows when the resource notice goes out: a purchase posts it once even if its reply has no gold,
// while the offers post it only with "remainGold".
TEST_F(ItemCommandsRoadTest, TheMerchantsGoldAndResourcesComeBeforeItsHandlerAndPostOneUpdate) {
    struct Case {
        const char* name;
        std::function<CommandBase*()> make;
        json reply;
        int updates;
        int gold;
    } cases[] = {
        {"a purchase with only the gold", [] { return new ToolMerchantBuyCommand(200050, 1, 1, 100, 0); },
         {{"remainGold", "700"}}, 1, 700},
        {"a purchase with neither", [] { return new ToolMerchantBuyCommand(200050, 1, 1, 100, 0); }, json::object(), 1,
         1000},
        {"the offers with the gold", [] { return new ToolMerchantGetCommand(); }, {{"remainGold", "690"}}, 1, 690},
        {"the offers without gold", [] { return new ToolMerchantGetCommand(); }, json::object(), 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case; otherwise the 700 of the first purchase would still be there when
        // the second expects an untouched 1000.
        data()->playerInfo.gold = 1000;
        posts.names.clear();
        CommandBase* command = c.make();
        server.setReply(command->getCommand(), c.reply);
        auto* succeeded = make<ResultRecorder>();
        auto* failed = make<ResultRecorder>();
        sendAndSettle(command, *succeeded, *failed);
        EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), c.updates);
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
    }
}

// Sends one error to each request and checks that nothing of its payload is applied. Gold and
// count are not reset between cases, so a change by one case would show in the following ones too.
TEST_F(ItemCommandsRoadTest, ErrorsOfTheMerchantWorkshopAndStoreCallNoSuccess) {
    struct Case {
        const char* name;
        std::function<CommandBase*()> make;
        const char* handler;  ///< the handler that still gets the error (every reply goes there)
        bool fails = false;   ///< the fail callback runs (the merchant's view stops waiting)
    } cases[] = {
        {"hot.item.v2.buy", [] { return new ToolMerchantBuyCommand(200050, 1, 1, 100, 0); }, nullptr},
        {"hot.item.v2.get", [] { return new ToolMerchantGetCommand(); }, nullptr, true},
        {"hot.item.refresh", [] { return new ToolMerchantRefreshCommand(); }, nullptr, true},
        {"hot.item.get", [] { return new ToolHotGetCommand(); }, "retHotItems"},
        {"create.tool", [] { return new ToolCreateCommand(200050); }, "retMakeTool"},
        {"havest.tool", [] { return new ToolHavestCommand("q-1"); }, "retGetMakeTool"},
        {"hot.item.buy", [] { return new ToolHotBuyCommand("hot.item.buy", 200050, 1, 10); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posts.names.clear();
        CommandBase* command = c.make();
        // The error also carries "remainGold" 1, so a handler that read the gold before looking at
        // the error code would leave 1 instead of 1000.
        server.setReply(command->getCommand(), {{"errorCode", "E100001"}, {"remainGold", "1"}});
        auto* succeeded = make<ResultRecorder>();
        auto* failed = make<ResultRecorder>();
        sendAndSettle(command, *succeeded, *failed);
        EXPECT_TRUE(succeeded->codes.empty());
        EXPECT_EQ(failed->codes, c.fails ? std::vector<int>{NetResult::kServerError} : std::vector<int>{});
        EXPECT_EQ(data()->playerInfo.gold, 1000) << "an error takes no gold";
        EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 0);
        EXPECT_EQ(tools()->getToolInfoById(200050)->getCNT(), 1);
        if (c.handler) {
            // These handlers receive the error reply itself, so code behind them has to look for
            // "errorCode" before it reads anything else.
            Dictionary* kept = tools()->lastReply(c.handler);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(HVRDictReader::getString(kept, "errorCode"), "E100001");
        }
    }
    // The controller is a singleton, so these two checks depend on each test starting without
    // replies kept by an earlier one.
    EXPECT_EQ(tools()->lastReply("retMerchantItems"), nullptr) << "the merchant's errors reach no handler";
    EXPECT_EQ(tools()->lastReply("retBuyMerchantTool"), nullptr);
}

// Each amount is judged by itself: a bad one leaves its old value in place and does not discard
// the rest of the reply.
TEST_F(ItemCommandsRoadTest, AMerchantPurchaseKeepsEveryAmountTheServerSendsBelowZeroOrAsNoNumber) {
    HVRResourceInfo& stock = data()->resources;
    // Four different starting values, so that an amount written to the wrong resource cannot go
    // unnoticed.
    stock.wood = 100;
    stock.iron = 200;
    stock.stone = 300;
    stock.food = 400;
    // Covers a value just below zero, the lowest 32-bit integer, text that is no number and one
    // good amount, next to negative gold.
    server.setReply("hot.item.v2.buy", {{"remainGold", "-50"},
                                        {"resource", {{"wood", "-1"}, {"iron", "-2147483648"}, {"stone", "lots"},
                                                      {"food", "450"}}}});
    auto* succeeded = make<ResultRecorder>();
    auto* failed = make<ResultRecorder>();
    sendAndSettle(new ToolMerchantBuyCommand(200050, 1, 1, 100, 0), *succeeded, *failed);
    EXPECT_EQ(data()->playerInfo.gold, 1000);
    EXPECT_EQ(stock.wood, 100);
    EXPECT_EQ(stock.iron, 200);
    EXPECT_EQ(stock.stone, 300);
    EXPECT_EQ(stock.food, 450) << "the good amount of the same reply counts";
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
}

TEST_F(ItemCommandsRoadTest, TheStatusItemsKeepTheLaterRecordOfATypeAndAnErrorKeepsThem) {
    // A reference to the controller's own table, so it shows the state after each reply without
    // being fetched again.
    auto& table = tools()->statusItems;
    struct Case {
        const char* name;
        json reply;
        std::vector<int> codes;     ///< success (0) or failure (4)
        std::map<int, std::string> ends;  ///< type -> "endTime" left in the table
    } cases[] = {
        {"two of type 1, one of type 3",
         {{"statusItems", json::array({{{"type2", "1"}, {"endTime", "100"}}, {{"type2", "3"}, {"endTime", "300"}},
                                       {{"type2", "1"}, {"endTime", "200"}}})}},
         {NetResult::kSuccess}, {{1, "200"}, {3, "300"}}},
        {"an error", {{"errorCode", "E100001"}}, {NetResult::kServerError}, {{1, "200"}, {3, "300"}}},
        {"a list that is text", {{"statusItems", "none"}}, {NetResult::kSuccess}, {{1, "200"}, {3, "300"}}},
        {"records without a type, of letters or without an end",
         {{"statusItems", json::array({{{"endTime", "5"}}, {{"type2", "2"}}, {{"type2", "x"}, {"endTime", "5"}},
                                       "text", {{"type2", "4"}, {"endTime", "400"}}})}},
         {NetResult::kSuccess}, {{2, ""}, {4, "400"}}},
        {"an empty list", {{"statusItems", json::array()}}, {NetResult::kSuccess}, {}},
    };
    // The cases build on each other, as the table is not reset. The first leaves types 1 and 3,
    // the error and the text list keep them, the fourth replaces them with 2 and 4, and the empty
    // list removes everything. Reordering the cases breaks their expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("show.status.item", c.reply);
        auto* succeeded = make<ResultRecorder>();
        auto* failed = make<ResultRecorder>();
        sendAndSettle(new ShowStatusItemCommand(), *succeeded, *failed);
        // Success and failure codes are joined into one list, so a command that called both
        // callbacks would show two codes and fail.
        std::vector<int> codes = succeeded->codes;
        codes.insert(codes.end(), failed->codes.begin(), failed->codes.end());
        EXPECT_EQ(codes, c.codes);
        std::map<int, std::string> ends;
        // A record without "endTime" reads as empty text here, which is why type 2 is expected
        // with "" and not as absent.
        for (const auto& entry : table) ends[entry.first] = HVRDictReader::getString(entry.second.get(), "endTime");
        EXPECT_EQ(ends, c.ends);
    }
}

}  // namespace
