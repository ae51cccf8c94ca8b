// Alliance replies that do not read as they should: nothing unreadable is applied, a list stops at
// its first bad entry, counts stay at 0 or above, and unknown items are not made up.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/AllianceEconomyCommands.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRToolController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "model/HVRDictReader.h"
#include "Ext/HVRXMLParser.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kItem = 200001;

class AllianceBadInputTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        HVRAllianceManager::purgeData();
        HVRToolController::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.allianceInfo.reset();
        player.setAllianceId("");
        player.setGold(1000);
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(kItem);
        item->counter1 = 5;
        item->cnt = 1;
    }
    void TearDown() override {
        HVRAllianceManager::purgeData();
        HVRToolController::purgeData();
        CommandsTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRAllianceManager* manager() { return HVRAllianceManager::getInstance(); }
    static HVRToolInfo* item() { return HVRToolController::getInstance()->getToolInfoById(kItem); }

    // Hands the command a reply of its name (params null: none at all) and returns what the
    // success callback received, in order.
    std::vector<int> answer(CommandBase* command, const json& params) {
        auto* log = new ResultLog();
        command->setSuccessCallback(log->callback());
        json reply = {{"cmd", command->getCommand()}};
        if (!params.is_null()) reply["params"] = params;
        EXPECT_TRUE(command->handleRecieve(makeReply(reply)));
        std::vector<int> codes = log->codes;
        lastData = log->data.empty() ? nullptr : log->data.back();
        command->release();
        log->release();
        return codes;
    }

    template <typename Table>
    static std::vector<std::string> keysOf(const Table& table) {
        std::vector<std::string> keys;
        for (const auto& entry : table) keys.push_back(entry.first);
        return keys;
    }

    HVRSafeObject<Ref> lastData;
};

TEST_F(AllianceBadInputTest, ListsStopAtTheirFirstBadEntry) {
    struct Case {
        const char* what;
        json list;
        std::vector<std::string> kept;
    } cases[] = {
        {"a text in the middle", json::array({{{"uid", "u-1"}}, "u-2", {{"uid", "u-3"}}}), {"u-1"}},
        {"an entry without uid", json::array({{{"uid", "u-1"}}, {{"name", "Ann"}}, {{"uid", "u-3"}}}), {"u-1"}},
        {"a list inside the list", json::array({json::array({"u-0"}), {{"uid", "u-1"}}}), {}},
        {"no list but a text", "u-1", {}},
        {"two good entries", json::array({{{"uid", "u-1"}}, {{"uid", "u-2"}}}), {"u-1", "u-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer(new AllianceApplylistCommand(1), {{"list", c.list}}), std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(keysOf(manager()->applyUserMap), c.kept);
        EXPECT_EQ(answer(new GetAllianceRankCommand("al-7"), {{"list", c.list}}), std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(keysOf(manager()->rankUserMap), c.kept);
        json alliances = c.list;  // the paged lists hold alliances by the same "uid"
        EXPECT_EQ(answer(new UserApplyListCommand(1), {{"list", alliances}, {"total", "3"}}),
                  std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(keysOf(manager()->userApplyMap), c.kept);
    }

    // Gifts by "giftId" and donation rows.
    answer(new AllianceShowGiftCommand(), {{"gifts", json::array({{{"giftId", "g-1"}}, 7, {{"giftId", "g-3"}}})}});
    EXPECT_EQ(keysOf(manager()->allianceGiftMap), std::vector<std::string>{"g-1"});
    answer(new AllianceShowGiftCommand(), {{"gifts", json::array({{{"name", "Chest"}}, {{"giftId", "g-3"}}})}});
    EXPECT_TRUE(manager()->allianceGiftMap.empty());
    answer(new AllianceDonateAllCommand(),
           {{"donateRank", json::array({{{"uid", "u-1"}}, {{"uid", "u-2"}}, "u-3", {{"uid", "u-4"}}})}});
    EXPECT_EQ(data()->donateAll.size(), 2u);
}

TEST_F(AllianceBadInputTest, ThePageCountIsTheTotalInTensRoundedUpAndNeverBelowZero) {
    struct Case {
        json total;
        int pages;
    } cases[] = {{"25", 3}, {"10", 1}, {"11", 2}, {"0", 0}, {"1", 1}, {"-5", 0}, {"many", 0}, {nullptr, 0},
                 {"99999999999", INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total.dump());
        manager()->listPageCount = 7;
        json params = {{"list", json::array()}};
        if (!c.total.is_null()) params["total"] = c.total;
        answer(new UserInviteListCommand(1), params);
        EXPECT_EQ(manager()->listPageCount, c.pages);
    }
}

TEST_F(AllianceBadInputTest, MissingNestedDictionariesApplyNothing) {
    HVRPlayerInfo& player = data()->playerInfo;

    // "al.apply" with an alliance that is a text, then a reply without params: not in an alliance.
    EXPECT_EQ(answer(new ApplyAllianceCommand("al-9"), {{"alliance", "al-7"}}), std::vector<int>{NetResult::kSuccess});
    EXPECT_FALSE(player.isInAlliance());
    EXPECT_EQ(answer(new ApplyAllianceCommand("al-9"), nullptr), std::vector<int>{NetResult::kSuccess});
    EXPECT_FALSE(player.isInAlliance());

    // "al.acceptinvite" without "allianceInfo" or its "alliance".
    for (const json& params : {json::object(), json{{"allianceInfo", "al-7"}}, json{{"allianceInfo", json::object()}}})
        EXPECT_TRUE(answer(new AllianceAcceptInviteCommand("m-1"), params).empty()) << params.dump();
    EXPECT_FALSE(player.isInAlliance());

    // The leader transfer without "alliance" keeps the record, yet announces the change.
    player.allianceInfo.rank = 5;
    auto* log = new PostLog({notice::kAllianceLeaderChange});
    answer(new AllianceLeaderTransCommand("u-51"), {{"oldLeaderId", "u77"}});
    EXPECT_EQ(player.allianceInfo.rank, 5);
    EXPECT_EQ(log->count(notice::kAllianceLeaderChange), 1);
    log->release();

    // "al.create" with gold that is no number and no alliance: the gold stays, nothing is handed on.
    EXPECT_EQ(answer(new CreateAllianceCommand(), {{"gold", "lots"}}), std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(lastData.get(), nullptr);

    // "al.check" without params: claimed, the inspected alliance is none.
    HVRChatController::getInstance()->queriedAllianceId = "al-3";
    EXPECT_EQ(answer(new ChatIsInAllanceCommand("u-31"), nullptr), std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(HVRChatController::getInstance()->queriedAllianceId, "");
}

TEST_F(AllianceBadInputTest, TheShopNeverMakesUpItemsNorGoesBelowZero) {
    HVRToolController* tools = HVRToolController::getInstance();
    const size_t items = tools->toolMap.size();
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    alliance.accPoint = 30;
    alliance.alliancepoint = 700;

    // A stock list with an unknown item, a bad entry, then a known one: nothing past the bad entry.
    answer(new AllianceShopShowCommand(),
           {{"goods", json::array({{{"goodsId", "999999"}, {"count", "3"}}, "x", {{"goodsId", "200001"}, {"count", "2"}}})},
            {"alliancePoint", "many"}});
    EXPECT_EQ(tools->toolMap.size(), items);
    EXPECT_FALSE(tools->hasToolInfo(999999));
    EXPECT_EQ(item()->counter1, 5);
    EXPECT_EQ(alliance.alliancepoint, 700);

    // Counts below 0 store 0; a count that is no number changes nothing.
    answer(new AllianceShopShowCommand(), {{"goods", json::array({{{"goodsId", "200001"}, {"count", "-4"}}})}});
    EXPECT_EQ(item()->counter1, 0);
    answer(new AllianceShopLeaderBuyCommand("200001", 1), {{"goodsId", "200001"}, {"num", "nine"}});
    EXPECT_EQ(item()->counter1, 0);

    // A member's purchase at stock 0 stays at 0; without "goods" only the points change; an unknown
    // item is not made.
    answer(new AllianceShopUserBuyCommand("200001", 1), {{"point", "20"}, {"goods", {{"itemId", "200001"}, {"count", "2"}}}});
    EXPECT_EQ(item()->counter1, 0);
    EXPECT_EQ(item()->cnt, 2);
    EXPECT_EQ(alliance.accPoint, 20);
    answer(new AllianceShopUserBuyCommand("200001", 1), {{"point", "10"}});
    EXPECT_EQ(item()->cnt, 2);
    EXPECT_EQ(alliance.accPoint, 10);
    answer(new AllianceShopUserBuyCommand("999999", 1), {{"goods", {{"itemId", "999999"}, {"count", "2"}}}});
    EXPECT_FALSE(tools->hasToolInfo(999999));
    EXPECT_EQ(alliance.accPoint, 10);
}

// The search's language: the database's id of the text table's language ("language" items 9500
// on), Chinese of either script as "zh", "115601" when no item matches or the database has none.
TEST_F(AllianceBadInputTest, TheSearchNamesTheLanguageOfTheTextTable) {
    struct Case {
        const char* preferred;
        const char* database;  // null: the shipped one
        const char* id;
    } cases[] = {
        {"en", nullptr, "115601"},
        {"zh_CN", nullptr, "115602"},
        {"zh_CN", R"(<Database><Group name="language">
                       <ItemSpec id="9500" mark="1" lang_ma="zh_CN" lang_id="115800"/>
                       <ItemSpec id="9501" mark="1" lang_ma="zh" lang_id="115801"/>
                     </Group></Database>)", "115801"},
        {"en", R"(<Database><Group name="language">
                    <ItemSpec id="9500" mark="" lang_ma="en" lang_id="115700"/>
                    <ItemSpec id="9501" mark="1" lang_ma="en" lang_id="115701"/>
                  </Group></Database>)", "115701"},
        {"en", "<Database><Group name=\"goods\"/></Database>", "115601"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preferred) + (c.database ? " with its own database" : ""));
        UserDefault::getInstance()->setStringForKey("preferred-language", c.preferred);
        HVRLocalController::purge();
        HVRLocalController* local = HVRLocalController::shared();
        if (c.database) {
            ASSERT_NE(local->DBXMLManager(), nullptr);
            ASSERT_TRUE(local->DBXMLManager()->initWithText(c.database));
        }
        EXPECT_EQ(GetAllianceListCommand::searchLanguage(), c.id);
        auto* command = new GetAllianceListCommand("", 1, 0);
        EXPECT_EQ(HVRDictReader::getString(command->getData(), "language"), c.id);
        command->release();
        auto* typed = new GetAllianceListCommand("", 1, 2);
        EXPECT_FALSE(HVRDictReader::has(typed->getData(), "language")) << "only type 0 names it";
        typed->release();
    }
    UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    HVRLocalController::purge();
}

}  // namespace
