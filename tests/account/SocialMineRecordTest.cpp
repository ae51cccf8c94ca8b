/*
 * Checks how server dictionaries fill the shared mine record and what the record then reports. A
 * full parse rewrites the fields and a collect reply changes just the keys it carries, while both
 * send lock times through the world clock. The push tests start from that same record and look at
 * the miner count, the hint card and the posted friend id, so each step builds on the state the
 * one before left behind.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "account/TreasureMineFixture.h"
#include "command/WorldTilePushes.h"
#include "controller/HVRSocialController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRDictReader.h"
#include "support/PostLog.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The "fId" of each posted dictionary.
class HelpChangeLog : public PostLog {
public:
    HelpChangeLog() : PostLog({notice::kFacebookHelpChange}) {}
    std::vector<std::string> friendIds;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        // Each post adds one entry, even when the id reads empty, so the size of this list also
        // counts the posts.
        friendIds.push_back(HVRDictReader::getString(dynamic_cast<Dictionary*>(object), "fId"));
    }
};

class SocialMineRecordTest : public TreasureMineFixture {
protected:
    // Wraps the parameters as a received command, so a handler can be called directly without a
    // trip through the server.
    static Dictionary* push(const char* cmd, const json& params) { return makeReply({{"cmd", cmd}, {"params", params}}); }
};

TEST_F(SocialMineRecordTest, ParseReadsEveryFieldAndTimesThroughTheWorldClock) {
    // The clock must be set before the cases are built, because their expected times call
    // changeTime while the array is initialised.
    data()->setWorldTime(kNow, 2);
    struct Case {
        const char* name;
        json record;
        double mineTime;
        int miner;
    };
    const Case cases[] = {
        {"a lock of 0 stays 0, with no zone shift", {{"mineTime", "0"}, {"miner", "2"}}, 0, 2},
        {"milliseconds are truncated to seconds, then shifted", {{"mineTime", "1500"}}, double(data()->changeTime(1)), 0},
        {"a lock in the future", {{"mineTime", "1700000100000"}}, double(data()->changeTime(1700000100)), 0},
        {"not a number reads 0", {{"mineTime", "soon"}, {"miner", "many"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record: the second carries no miner and must read 0, although the
        // first left 2 there.
        mine()->parse(makeReply(c.record));
        EXPECT_EQ(mine()->mineTime, c.mineTime);
        EXPECT_EQ(mine()->miner, c.miner);
    }

    mine()->parse(makeReply({{"id", "7"}, {"exp", "30"}, {"miner", "4"}, {"helpTime", "2000"}, {"goldReward", "1"},
                             {"level", "3"}, {"xml_exp", "90"}, {"xml_gold", "500"}, {"xml_miner", "5"},
                             {"xml_weektime", "604800"}}));
    HVRSocialController* record = mine();
    EXPECT_EQ(std::make_tuple(record->id, record->exp, record->miner, record->goldReward, record->level),
              std::make_tuple(7, 30, 4, 1, 3));
    EXPECT_EQ(std::make_tuple(record->xml_exp, record->xml_gold, record->xml_miner), std::make_tuple(90, 500, 5));
    // 2000 milliseconds become 2 seconds before the shift, as for mineTime.
    EXPECT_EQ(record->helpTime, double(data()->changeTime(2)));
    EXPECT_EQ(record->xml_weektime, 604800) << "kept as received";

    // A record without keys empties them; a null one changes nothing.
    mine()->parse(makeReply({{"level", "1"}}));
    // The missing helpTime ends as a plain 0, without the zone shift, just like a lock of 0.
    EXPECT_EQ(std::make_tuple(record->id, record->exp, record->miner, record->xml_miner, record->helpTime),
              std::make_tuple(0, 0, 0, 0, 0.0));
    mine()->parse(nullptr);
    EXPECT_EQ(record->level, 1);
}

TEST_F(SocialMineRecordTest, CollectChangesOnlyWhatItCarries) {
    mine()->parse(makeReply({{"exp", "30"}, {"miner", "4"}, {"level", "3"}, {"xml_miner", "5"}, {"mineTime", "0"}}));
    mine()->parseCollect(makeReply({{"miner", "3"}}));
    // Only miner goes from 4 to 3; a full parse of the same dictionary would have set the other
    // fields to 0.
    EXPECT_EQ(std::make_tuple(mine()->exp, mine()->miner, mine()->level, mine()->xml_miner),
              std::make_tuple(30, 3, 3, 5));
    mine()->parseCollect(makeReply({{"mineTime", "1700000100000"}, {"exp", "40"}}));
    EXPECT_EQ(mine()->mineTime, double(data()->changeTime(1700000100)));
    // The miner count is still the 3 of the previous collect, since this one carries only a lock
    // and experience.
    EXPECT_EQ(std::make_tuple(mine()->exp, mine()->miner), std::make_tuple(40, 3));
    mine()->parseCollect(nullptr);
    EXPECT_EQ(mine()->exp, 40);
}

TEST_F(SocialMineRecordTest, StatesAndShownLevel) {
    struct Case {
        int level, cap, shown;
    };
    // Level 0 is shown as 1, and 9 under a cap of 5 as 5. A cap of 0 means no cap, so 9 stays 9.
    for (const Case& c : {Case{0, 5, 1}, Case{9, 5, 5}, Case{3, 5, 3}, Case{9, 0, 9}}) {
        SCOPED_TRACE(testing::Message() << c.level << " capped at " << c.cap);
        mine()->level = c.level;
        data()->goldmineFb[3] = c.cap;
        EXPECT_EQ(mine()->shownLevel(), c.shown);
    }
    setMine(5, 5);
    EXPECT_TRUE(mine()->isReadyToDig());
    setMine(0, 0);
    EXPECT_FALSE(mine()->isReadyToDig()) << "no miners, no dig, whatever the need";
    // A missing need gives an empty bar, not a division by zero.
    EXPECT_EQ(mine()->minerRatio(), 0);
    // Nine miners for a need of 5 would be 1.8, but the ratio stops at 1. The last two arguments
    // are experience 10 and a need of 0, which gives an empty bar.
    setMine(9, 5, 10, 0);
    EXPECT_EQ(mine()->minerRatio(), 1);
    EXPECT_EQ(mine()->expRatio(), 0);
    mine()->mineTime = data()->getWorldTime() + 90.0;
    EXPECT_TRUE(mine()->isLocked());
    EXPECT_EQ(mine()->lockSecondsLeft(), 90);
    // The lock ends at the very second it names: equal to the world time counts as open.
    mine()->mineTime = data()->getWorldTime();
    EXPECT_FALSE(mine()->isLocked());
}

TEST_F(SocialMineRecordTest, HelpPushAddsAMinerOnlyWhileUnlockedAndNamesTheHelper) {
    // Over the wire, as the server pushes it.
    setMine(2, 5);
    server.push({{"cmd", "mine.help.push"}, {"params", {{"name", "Ann"}, {"time", "5"}}}});
    ASSERT_TRUE(pumpUntil([] { return HVRSocialController::getInstance()->miner == 3; }, 600,
                          std::chrono::milliseconds(3000)));
    EXPECT_EQ(shownHintText(), "[107075 Ann]");
    removeHintCards();

    // A lock 100 seconds ahead now keeps the count at 3, while the helper is still named.
    mine()->mineTime = data()->getWorldTime() + 100.0;
    MineHelpPush::handleResponse(push("mine.help.push", {{"name", "Ann"}, {"time", "5"}}));
    EXPECT_EQ(mine()->miner, 3) << "the box is locked";
    EXPECT_EQ(shownHintText(), "[107075 Ann]") << "the hint still shows";
    removeHintCards();

    // The lock is cleared first, so that only the time of 0 can keep the miner out.
    mine()->mineTime = 0;
    MineHelpPush::handleResponse(push("mine.help.push", {{"time", "0"}}));
    EXPECT_EQ(mine()->miner, 3) << "a help without time adds nobody";
    EXPECT_EQ(shownHintText(), "");
}

TEST_F(SocialMineRecordTest, CallPushNamesTheCallerAndMarksTheFriend) {
    HelpChangeLog posts;
    MineCallHelpPush::handleResponse(push("mine.call.push", {{"fId", "11"}, {"fbName", "Bo"}}));
    EXPECT_EQ(shownHintText(), "[107076 Bo]");
    EXPECT_EQ(posts.friendIds, std::vector<std::string>{"11"});
    removeHintCards();

    MineCallHelpPush::handleResponse(push("mine.call.push", {{"fbName", "Bo"}}));
    // Still the one entry from the first push: without an fId nothing is posted at all, not even
    // an empty id.
    EXPECT_EQ(posts.friendIds.size(), 1u) << "no friend to mark";
}

}  // namespace
