// Using items through the real Java client, TCP and the development server: the checks that
// refuse a use before anything is sent, the status confirmation, "item.use" and what its replies
// leave: counts, hint cards, status times and effects, and the failure notice of an error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/RecordingNotices.h"
#include "support/SentChats.h"

using namespace engine;
using nlohmann::json;

namespace {

// The texts the hints and dialogs are compared with, {0} and {1} being filled in at run time. An
// error code without a line here, such as 999, shows no hint.
const char* const kUseTexts =
    "101432=Replace the running status?\n"
    "101433=A stronger status runs\n"
    "101439=Not while a march moves\n"
    "103746=Stamina is full\n"
    "104908=Item used\n"
    "104909=Used {0}\n"
    "104917=Needs level {0} for {1}\n"
    "101508={0} opened a chest and found a gem, {1}!\n"
    "it_chest=Chest\n"
    "it_plain=Bread\n"
    "it_shield=Shield\n";

// Statuses of one family (group / 100 = 3): 501 applied by the shield 200030, 502 stronger, 503
// weaker; 504 stacks (overlap 1) and is applied by 200031.
const char* const kUseDatabase = R"(<Database>
  <Group name="goods">
    <ItemSpec id="200030" name="it_shield" type="4" type2="2" para="501"/>
    <ItemSpec id="200031" name="it_shield" type="4" type2="3" para="504"/>
    <ItemSpec id="200032" name="it_shield" type="4" type2="1"/>
    <ItemSpec id="200040" name="it_plain" type="1"/>
    <ItemSpec id="200041" name="it_plain" type="1" lv_limit="99"/>
    <ItemSpec id="200381" name="it_plain" type="1"/>
    <ItemSpec id="200016" name="it_plain" type="1"/>
    <ItemSpec id="200101" name="it_plain" type="1"/>
    <ItemSpec id="209592" name="it_chest" type="5"/>
    <ItemSpec id="209600" name="it_chest" type="5"/>
    <ItemSpec id="200020" name="it_plain" type="1"/>
  </Group>
  <Group name="status">
    <ItemSpec id="501" group="301" overlap="0"/>
    <ItemSpec id="502" group="305" overlap="0"/>
    <ItemSpec id="503" group="300" overlap="0"/>
    <ItemSpec id="504" group="302" overlap="1"/>
  </Group>
</Database>)";

// Every test starts with two of each listed item, an attached dialog recorder and the item notices
// under observation. A test then sets the server's reply, uses an item, lets the traffic settle
// and compares frames, counts and notices.
class ItemUseRoadTest : public CityRoadFixture {
protected:
    ItemUseRoadTest() : CityRoadFixture(kUseTexts, kUseDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();  // the hint cards' presenter
        // Comes after the base SetUp and before the items are touched, so that the records read
        // below are built from kUseDatabase.
        HVRToolController::purgeData();
        HVRNotices::attach(&notices);
        for (const char* name : {notice::kToolChange, notice::kRefreshToolData, notice::kToolUseFailed,
                                 notice::kItemStatusTimeChange, notice::kCurrentStamine})
            observe(name);
        // "item.use" names an item by its uuid, so each gets one made from its id and a sent frame
        // can be traced back to it. The ids must all be in kUseDatabase, as the loop goes straight
        // through the record pointers.
        for (int id : {200016, 200020, 200101, 209592, 209600, 200030, 200031, 200032, 200040, 200041, 200381}) {
            tools()->toolMap[id]->setCNT(2);
            tools()->toolMap[id]->uuid = "u-" + std::to_string(id);
        }
    }
    void TearDown() override {
        HVRNotices::detach(&notices);
        removeHintCards();
        // The world controller is shared between tests. A march left in it would make the
        // protection check refuse a use in a later test.
        HVRWorldController::getInstance()->marchs.clear();
        CityRoadFixture::TearDown();
    }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // Lets whatever was sent reach the server and come back.
    void settle() { ASSERT_TRUE(pumpUntil([] { return idle(); })); }
    // Holds every "item.use" frame since the test began, so the sizes and indexes in a test count
    // on from its earlier uses.
    std::vector<json> useFrames() const { return framesOf("item.use"); }
    // The parameters of a sent frame without the time stamp every command carries.
    static json sentParams(const json& frame) {
        // The time stamp differs from run to run, and with it left in, no frame could be compared
        // with a fixed object.
        json params = frame.value("params", json::object());
        params.erase("cmdBaseTime");
        return params;
    }

    RecordingNotices notices;
};

TEST_F(ItemUseRoadTest, RefusedUsesSendNothingAndKeepTheCount) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const struct {
        const char* name;
        int itemId;
        int count;
        // Passed to useTool as its third argument: true asks the server, false uses the item
        // locally. The two protection rows differ only in this, which shows that the march check
        // comes before either road.
        bool send;
        bool marchMoving;
        const char* hint;
    } cases[] = {
        {"more than owned", 200040, 3, true, false, ""},
        {"a count below one", 200040, 0, true, false, ""},
        {"protection while a march moves", 200032, 1, true, true, "Not while a march moves"},
        {"protection used locally while a march moves", 200032, 1, false, true, "Not while a march moves"},
        {"below the level limit", 200041, 1, true, false, "Needs level 99 for Bread"},
        {"stamina at its maximum", 200381, 1, true, false, "Stamina is full"},
    };
    // Stamina equal to monsterCount, 50 of 50, counts as full, which is what refuses 200381 in the
    // last row.
    data()->worldConfig.monsterCount = 50;
    world->staminaValue = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the rows that ask for a march may have one, so the march of the row before is taken
        // out first.
        world->marchs.clear();
        if (c.marchMoving) {
            HVRMarchInfo* march = HVRMarchInfo::create();
            march->ownerType = 0;
            march->targetType = 1;
            march->marchType = 1;
            // An end time ahead of the world's clock keeps the march moving while the row runs.
            march->endTime = world->getTime() + 60000;
            world->marchs["m-1"] = march;
        }
        removeHintCards();
        EXPECT_FALSE(tools()->useTool(c.itemId, c.count, c.send, false));
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(tools()->toolMap[c.itemId]->getCNT(), 2);
    }
    // Waits for the network first. Without it the check for no frames could pass while a frame was
    // still on its way.
    settle();
    EXPECT_TRUE(useFrames().empty());
    EXPECT_EQ(posted(notice::kToolChange), 0);
}

TEST_F(ItemUseRoadTest, AStatusOfTheSameFamilyAsksFirst) {
    auto& ends = data()->statusEndTimes;
    const double now = data()->getWorldTime();

    // A stronger status of the family runs: a notice, nothing sent.
    ends[502] = now + 600;
    // The running 502 has group 305 and the shield's 501 has 301. Both are family 3, and the
    // higher group wins, so the player only gets a notice and has nothing to confirm.
    EXPECT_FALSE(tools()->useTool(200030, 1, true, false));
    ASSERT_EQ(notices.asked.size(), 1u);
    EXPECT_EQ(notices.asked[0].op, "showYesDialog");
    EXPECT_EQ(notices.asked[0].message, "A stronger status runs");

    // A weaker one (or an ended stronger one): the confirmation, and only its OK sends one unit.
    ends[502] = now - 1;
    // Group 300 is below 301, so 503 may be replaced. 502 ended a second ago and no longer counts,
    // although its entry is still in the map.
    ends[503] = now + 600;
    // Two units are asked for, but the confirmed use sends a "num" of 1. The return value is false
    // because nothing has been sent yet at this point.
    EXPECT_FALSE(tools()->useTool(200030, 2, true, false));
    ASSERT_EQ(notices.asked.size(), 2u);
    EXPECT_EQ(notices.asked[1].op, "show");
    EXPECT_EQ(notices.asked[1].message, "Replace the running status?");
    // Lets anything sent too early arrive, so the empty list proves that showing the dialog alone
    // sends nothing.
    settle();
    EXPECT_TRUE(useFrames().empty());
    notices.asked[1].pressYes();
    ASSERT_TRUE(server.waitForReceived("item.use", 5000));
    settle();
    ASSERT_EQ(useFrames().size(), 1u);
    EXPECT_EQ(sentParams(useFrames()[0]), (json{{"uuid", "u-200030"}, {"num", 1}}));

    // A status that stacks, or a use that skips the confirmation, goes at once.
    EXPECT_TRUE(tools()->useTool(200031, 1, true, false));
    EXPECT_TRUE(tools()->useTool(200030, 1, true, true));
    settle();
    ASSERT_EQ(useFrames().size(), 3u);
    EXPECT_EQ(useFrames()[1]["params"].value("uuid", ""), "u-200031");
    EXPECT_EQ(useFrames()[2]["params"].value("uuid", ""), "u-200030");
    EXPECT_EQ(notices.asked.size(), 2u);
    EXPECT_EQ(tools()->toolMap[200030]->getCNT(), 2) << "the count follows the replies ({} here)";
}

TEST_F(ItemUseRoadTest, TheReplySetsTheServersCountAndShowsTheUse) {
    HVRToolInfo* bread = tools()->toolMap[200040].get();
    // Ten owned and six used, with the server answering 4. The 4 is stored as the new total, while
    // the hint's 6 is the number that was sent.
    bread->setCNT(10);
    server.setReply("item.use", {{"itemId", "200040"}, {"count", "4"}});
    EXPECT_TRUE(tools()->useTool(200040, 6, true, false));
    EXPECT_EQ(bread->getCNT(), 10) << "nothing changes before the reply";
    settle();
    ASSERT_EQ(useFrames().size(), 1u);
    EXPECT_EQ(sentParams(useFrames()[0]), (json{{"uuid", "u-200040"}, {"num", 6}}));
    EXPECT_EQ(bread->getCNT(), 4);
    EXPECT_EQ(shownHintText(), "Used Bread * 6");
    EXPECT_EQ(log.objectsOf(notice::kToolChange), (std::vector<std::string>{"200040"}));
    EXPECT_EQ(log.objectsOf(notice::kRefreshToolData), (std::vector<std::string>{"200040"}));
    EXPECT_EQ(posted(notice::kToolUseFailed), 0);

    // One unit used shows the bare name.
    removeHintCards();
    // The quantity is left out of the hint for a single unit: "Used Bread", not "Used Bread * 1".
    server.setReply("item.use", {{"itemId", "200040"}, {"count", "3"}});
    EXPECT_TRUE(tools()->useTool(200040, 1, true, false));
    settle();
    EXPECT_EQ(shownHintText(), "Used Bread");
}

TEST_F(ItemUseRoadTest, AnErrorChangesNothingAndPostsOneFailureNotice) {
    const struct {
        const char* code;
        const char* hint;
    } cases[] = {{"999", ""}, {"103746", "Stamina is full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        removeHintCards();
        log.names.clear();
        log.objects.clear();
        // The error reply carries a count of 0 on purpose. The two owned must stay, which shows
        // that the error is looked at before the count is applied.
        server.setReply("item.use", {{"errorCode", c.code}, {"itemId", "200040"}, {"count", "0"}});
        // True only says that the request went out. The failure arrives later, through the notice.
        EXPECT_TRUE(tools()->useTool(200040, 1, true, false));
        settle();
        EXPECT_EQ(tools()->toolMap[200040]->getCNT(), 2);
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(log.objectsOf(notice::kToolUseFailed), (std::vector<std::string>{"200040"}));
        EXPECT_EQ(posted(notice::kToolChange), 0);
        EXPECT_EQ(posted(notice::kRefreshToolData), 0);
    }
}

TEST_F(ItemUseRoadTest, AStatusReplyAppliesItsEffectsAndSkipsKeysOfTheWrongKind) {
    // Gives the reply something to change: an end time for status 900 that has to become 0, an
    // empty effect list for number 7, and stamina 3 that has to become 30.
    data()->statusEndTimes[900] = 1700001000;
    data()->statusEffects[7] = {};
    HVRWorldController::getInstance()->staminaValue = 3;
    server.setReply("item.use",
                    {{"itemId", "200030"},
                     {"count", "1"},
                     {"itemEffectObj",
                      {{"oldStatus", "900"},
                       {"effectState", {{"501", "1700003600000"}, {"startTime", "1700000000000"}, {"oops", "x"}}},
                       {"status", json::array({{{"effNum", "7"}, {"effVal", "25"}, {"stateId", "501"}}, "bad"})},
                       {"stamina", "30"},
                       {"lastStaminaTime", "1700000000000"},
                       {"remainGold", "777"},
                       {"vip", "not a dictionary"}}}});
    EXPECT_TRUE(tools()->useTool(200030, 1, true, true));
    settle();
    EXPECT_EQ(tools()->toolMap[200030]->getCNT(), 1);
    EXPECT_EQ(data()->statusEndTimes[900], 0) << "the replaced status ends";
    // The reply gives milliseconds, the table holds seconds that went through changeTime:
    // 1700003600000 becomes 1700003600 first.
    EXPECT_EQ(data()->statusEndTimes[501], static_cast<double>(data()->changeTime(1700003600)));
    // "startTime" and "oops" sit beside the status ids in effectState. Read as numbers they would
    // both become id 0, so no entry 0 may appear.
    EXPECT_EQ(data()->statusEndTimes.count(0), 0u) << "a key that is no status id sets nothing";
    ASSERT_TRUE(tools()->statusTimeMap[2]);
    // The timing is filed under the shield's type2, 2 for 200030, and not under the status id 501.
    // The notice below carries the same 2.
    EXPECT_EQ(HVRDictReader::getString(tools()->statusTimeMap[2].get(), "endTime"), "1700003600000");
    EXPECT_TRUE(HVRDictReader::has(tools()->statusTimeMap[2].get(), "startTime"));
    EXPECT_EQ(log.objectsOf(notice::kItemStatusTimeChange), (std::vector<std::string>{"2"}));
    // The list also holds the string "bad", which is skipped without losing the good entry before
    // it.
    ASSERT_EQ(data()->statusEffects[7].size(), 1u);
    EXPECT_EQ(data()->statusEffects[7][0].stateId, 501);
    EXPECT_EQ(HVRWorldController::getInstance()->staminaValue, 30);
    EXPECT_EQ(posted(notice::kCurrentStamine), 1);
    EXPECT_EQ(data()->playerInfo.gold, 777);
    EXPECT_EQ(log.objectsOf(notice::kRefreshToolData), (std::vector<std::string>{"200030"}));
}

TEST_F(ItemUseRoadTest, ALocalUseLowersTheCountAtOnceAndSendsNothing) {
    // The hint differs by item: 200016 and 200020 are used up like the bread but show no card.
    const struct {
        int itemId;
        const char* hint;
    } cases[] = {{200040, "Used Bread"}, {200016, ""}, {200020, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        removeHintCards();
        log.names.clear();
        log.objects.clear();
        EXPECT_TRUE(tools()->useTool(c.itemId, 2, false, false));
        EXPECT_EQ(tools()->toolMap[c.itemId]->getCNT(), 0);
        EXPECT_FALSE(tools()->isNewGoods(c.itemId));
        EXPECT_EQ(shownHintText(), c.hint);
        // A local use posts this notice with an empty object, where a reply posts it with the
        // item's id. The id comes with the refresh notice alone.
        EXPECT_EQ(log.objectsOf(notice::kToolChange), (std::vector<std::string>{""}));
        EXPECT_EQ(log.objectsOf(notice::kRefreshToolData), (std::vector<std::string>{std::to_string(c.itemId)}));
    }
    settle();
    EXPECT_TRUE(useFrames().empty());
}

TEST_F(ItemUseRoadTest, TheReplysPlayerEffects) {
    // Start values that differ from the reply's 40. The reply names only an army, so the soldiers
    // go from 5 to 40 and the missile keeps its 1.
    data()->soldiers["107001"].free = 5;
    data()->missiles["500001"].free = 1;
    server.setReply("item.use", {{"itemId", "200030"},
                                 {"count", "1"},
                                 {"itemEffectObj",
                                  {{"effectState", {{"startTime", "1700000000000"}}},
                                   {"vip", {{"score", "1200"}, {"vipEndTime", "0"}, {"nextDayScore", "30"}, {"loginDays", "4"}}},
                                   {"freeFromItem", "3"},
                                   {"armyId", "107001"},
                                   {"free", "40"}}}});
    EXPECT_TRUE(tools()->useTool(200030, 1, true, true));
    settle();
    // A start time alone, for a status kind without timing yet, is the whole entry.
    ASSERT_TRUE(tools()->statusTimeMap[2]);
    // With no status id in effectState there is no end time to add, so the entry holds the start
    // time and nothing else.
    EXPECT_EQ(tools()->statusTimeMap[2]->count(), 1u);
    EXPECT_EQ(HVRDictReader::getString(tools()->statusTimeMap[2].get(), "startTime"), "1700000000000");
    EXPECT_EQ(data()->statusEndTimes.count(0), 0u);
    EXPECT_EQ(data()->playerInfo.vipPoints, 1200);
    EXPECT_EQ(data()->playerInfo.vipEndTime, 0);
    EXPECT_EQ(data()->playerInfo.nextDayScore, 30);
    EXPECT_EQ(data()->playerInfo.vipLoginDays, 4);
    EXPECT_EQ(data()->sacrifice.freeFromItem, 3);
    EXPECT_EQ(data()->soldiers["107001"].free, 40);
    EXPECT_EQ(data()->missiles["500001"].free, 1) << "no missile was named";
}

TEST_F(ItemUseRoadTest, ChestsShowNoUseCardAndTheGemChestsTellTheAlliance) {
    data()->playerInfo.name = "Tester";
    // The gem 200002 is in the rewards twice, yet one opened chest sends one chat message.
    const json gem = {{"reward", json::array({{{"type", "0"}, {"value", "500"}},
                                              {{"type", "7"}, {"value", {{"itemId", "200002"}, {"count", "1"}}}},
                                              {{"type", "7"}, {"value", {{"itemId", "200002"}, {"count", "2"}}}}})}};
    const struct {
        const char* name;
        int itemId;
        json effects;
        size_t chats;
    } cases[] = {
        {"a gem chest with the gem", 209592, gem, 1},
        {"a gem chest without effects", 209592, nullptr, 0},
        {"another chest with the gem", 209600, gem, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps the chats of the earlier rows, so each row compares with the number
        // before its own use.
        const size_t chatsBefore = serverChats(server).size();
        removeHintCards();
        json reply = {{"itemId", std::to_string(c.itemId)}, {"count", "1"}};
        // The row without effects leaves the key out of the reply altogether and does not send it
        // as null.
        if (!c.effects.is_null()) reply["itemEffectObj"] = c.effects;
        server.setReply("item.use", reply);
        // The first two rows use the same chest and each leaves 1. Back at 2, the fall to 1 shows
        // that this row's reply was applied.
        tools()->toolMap[c.itemId]->setCNT(2);
        EXPECT_TRUE(tools()->useTool(c.itemId, 1, true, false));
        settle();
        EXPECT_EQ(tools()->toolMap[c.itemId]->getCNT(), 1);
        EXPECT_EQ(shownHintText(), "") << "the chest dialog shows what it gave";
        const std::vector<SentChat> chats = serverChats(server);
        ASSERT_EQ(chats.size(), chatsBefore + c.chats);
        if (c.chats) {
            // Both {0} and {1} of the text are filled with the player's name.
            EXPECT_EQ(chats.back().first, "Tester opened a chest and found a gem, Tester!");
            EXPECT_EQ(chats.back().second, 2) << "the alliance channel";
        }
    }
}

TEST_F(ItemUseRoadTest, AQueueItemOpensItsQueue) {
    const int qid = HVRQueueInfo::makeQueueId(2, 0);
    // Removes a queue that may already be there, so the one found at the end can only come from
    // the reply. Its "qid" 2 and "type" 0 are the numbers the id above was made from.
    data()->queues.erase(qid);
    server.setReply("item.use", {{"itemId", "200101"},
                                 {"count", "1"},
                                 {"itemEffectObj", {{"qid", "2"}, {"type", "0"}, {"uuid", "q-rent"}, {"endTime", "1700086400000"}}}});
    EXPECT_TRUE(tools()->useTool(200101, 1, true, false));
    settle();
    EXPECT_NE(HVRQueueController::getInstance()->getQueue(qid), nullptr);
}

}  // namespace
