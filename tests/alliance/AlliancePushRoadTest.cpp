// The alliance pushes and the help-all through the real Java client, loopback TCP and the
// development server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAllianceStateNotifications.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

// One "key=text" per line. The placeholder {0} is filled when the text is shown, in 115024 with
// the alliance's name.
const char* const kTexts =
    "115024=Welcome to {0}\n"
    "115098=You left the alliance\n"
    "115215=Everyone is helped\n"
    "confirm=OK\n";

// Starts each test outside an alliance and sends the pushes from the server, so they arrive some
// time later on the game's loop. A check therefore has to wait for a sign that the push was
// applied, either a changed field or the marker of pushAll.
class AlliancePushRoadTest : public CityRoadFixture {
protected:
    AlliancePushRoadTest() : CityRoadFixture(kTexts, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u1";
        // A join is recognised by isInAlliance turning true, so the player must begin without an
        // alliance or the wait would end at once.
        data()->playerInfo.setAllianceId("");
        data()->initFinished = true;
        posts.observe(notice::kAddAllianceEvent);
        // Drops the host calls made during setup, so that a later search finds those of the test.
        takeCalls();
    }
    void TearDown() override {
        // Nothing records the notices here, so joining and leaving open real dialogs. They are
        // removed while the fixture below is still up.
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
    // Pushes the messages, then an energy push as a marker, and waits until that one is applied:
    // every message before it has been handled.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& message : messages) server.push(message);
        // Gives 1001, 1002 and so on. The value differs from one call to the next, so the energy
        // left by an earlier marker cannot end the wait too soon.
        const int marker = ++m_marker + 1000;
        server.push({{"cmd", "lord.recover.energy"}, {"params", {{"energy", marker}}}});
        // False means that the marker was not applied in time. The callers assert on it, since a
        // check for "nothing changed" would otherwise pass before the pushes arrive.
        return pumpUntil([marker] { return HVRGlobalData::shared()->energy == marker; });
    }
    // Joins "al-9" with rank 2 and leader Ann, the values that later checks expect to find
    // unchanged. The key "learderName" is spelled as the messages spell it.
    bool joinNine() {
        server.push({{"cmd", "push.al.join"},
                     {"params", {{"alliance", {{"uid", "al-9"}, {"abbr", "NIN"}, {"alliancename", "Nine"},
                                               {"learderName", "Ann"}, {"rank", "2"}}}}}});
        return pumpUntil([] { return data()->playerInfo.isInAlliance(); });
    }

    PostLog posts;
    // Starts at 0 for each test, as the framework builds a new fixture object per test.
    int m_marker = 0;
};

TEST_F(AlliancePushRoadTest, JoinEventsRankAndLeaveArriveAsPushes) {
    server.push({{"cmd", "push.al.join"},
                 {"params", {{"alliance", {{"uid", "al-9"}, {"abbr", "NIN"}, {"alliancename", "Nine"}, {"rank", "2"}}}}}});
    ASSERT_TRUE(pumpUntil([] { return data()->playerInfo.isInAlliance(); }));
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-9");
    EXPECT_EQ(data()->playerInfo.allianceInfo.abbr, "NIN");

    server.push({{"cmd", "push.al.event"}, {"params", {{"ct", "1700000001"}, {"t", "2"}, {"p", json::array({"Ann"})}}}});
    // The same event is sent twice on purpose: both arrivals are posted, but equal "ct" keys leave
    // one record.
    server.push({{"cmd", "push.al.event"}, {"params", {{"ct", "1700000001"}, {"t", "2"}, {"p", json::array({"Ann"})}}}});
    server.push({{"cmd", "player.rank"}, {"params", {{"rank", "4"}}}});
    // The rank is pushed last, so once it is applied both events before it have been handled and
    // can be counted.
    ASSERT_TRUE(pumpUntil([] { return HVRGlobalData::shared()->playerInfo.allianceInfo.rank == 4; }));
    EXPECT_EQ(posts.count(notice::kAddAllianceEvent), 2);
    EXPECT_EQ(HVRAllianceManager::getInstance()->getEvents().count("1700000001"), 1u);

    // The help-all goes to the server and its analytics event to the host.
    HVRAllianceManager::getInstance()->sendHelpAllToServer();
    EXPECT_TRUE(server.waitForReceived("al.helpall", 3000));
    // The search is for a part of the text, since other host calls may stand beside the analytics
    // event.
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|AllianceHelp||||"), std::string::npos);

    server.push({{"cmd", "push.al.leave"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([] { return !data()->playerInfo.isInAlliance(); }));
    EXPECT_TRUE(data()->playerInfo.allianceInfo.uid.empty());
    EXPECT_TRUE(HVRAllianceManager::getInstance()->getEvents().empty());
}

TEST_F(AlliancePushRoadTest, AfterLeavingTheAlliancesPushesFillNoRecord) {
    ASSERT_TRUE(joinNine());
    server.push({{"cmd", "push.al.leave"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([] { return !data()->playerInfo.isInAlliance(); }));
    // Closes what joining and leaving have opened before more pushes arrive.
    HVRDialogController::getInstance()->removeAllDialog();
    const HVRAllianceInfo& record = data()->playerInfo.allianceInfo;
    // Joining may already have been counted, so the later count is compared with this one.
    const int events = posts.count(notice::kAddAllianceEvent);
    // Each of these would change the record of a member: the update would set rank 4, the transfer
    // to "u1" would make the player leader, and the event would enter the map. The update even
    // names the alliance just left, so a check against the old uid would not be enough.
    ASSERT_TRUE(pushAll({
        {{"cmd", "push.al.update"},
         {"params", {{"alliance", {{"uid", "al-9"}, {"alliancename", "Nine"}, {"rank", "4"}}}}}},
        {{"cmd", "push.al.leader.trans"}, {"params", {{"alliance", {{"learderName", "Bob"}, {"learderUid", "u1"}}}}}},
        {{"cmd", "push.alliance.num"}, {"params", {{"t", 0}, {"n", 7}}}},
        {{"cmd", "push.al.event"}, {"params", {{"ct", "1700000002"}, {"t", "3"}, {"p", json::array({"Ann", "Bob"})}}}},
    }));
    EXPECT_FALSE(data()->playerInfo.isInAlliance());
    EXPECT_EQ(record.uid, "");
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.leaderName, "");
    // Zero is the rank after the reset, so neither the 4 of the update nor a leader's 5 got
    // through.
    EXPECT_EQ(record.rank, 0);
    EXPECT_EQ(record.militaryNum, 0);
    EXPECT_TRUE(HVRAllianceManager::getInstance()->getEvents().empty());
    EXPECT_EQ(posts.count(notice::kAddAllianceEvent), events);
}

TEST_F(AlliancePushRoadTest, InTheAllianceAnotherAlliancesPushesAndRanksOutsideOneToFiveChangeNothing) {
    ASSERT_TRUE(joinNine());
    const HVRAllianceInfo& record = data()->playerInfo.allianceInfo;
    // Both pushes name "al-7" while the player is in "al-9". The transfer is checked for its
    // alliance just as the update is.
    ASSERT_TRUE(pushAll({
        {{"cmd", "push.al.update"}, {"params", {{"alliance", {{"uid", "al-7"}, {"alliancename", "Seven"}}}}}},
        {{"cmd", "push.al.leader.trans"}, {"params", {{"alliance", {{"uid", "al-7"}, {"learderName", "Eve"}}}}}},
    }));
    EXPECT_EQ(record.uid, "al-9");
    EXPECT_EQ(record.name, "Nine");
    EXPECT_EQ(record.leaderName, "Ann");
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-9");

    // The ranks come as texts and as a number: above the range, zero, negative, unreadable and the
    // largest 32-bit value. The own uid goes with them, so the rank alone is the reason for
    // refusing, and rank 2 stays.
    for (const json& rank : {json("9"), json("0"), json("-1"), json("six"), json(2147483647)}) {
        SCOPED_TRACE(rank.dump());
        ASSERT_TRUE(
            pushAll({{{"cmd", "push.al.update"}, {"params", {{"alliance", {{"uid", "al-9"}, {"rank", rank}}}}}}}));
        EXPECT_EQ(record.rank, 2);
    }
    // Without a uid the update is taken, and both text values are stored as numbers.
    ASSERT_TRUE(
        pushAll({{{"cmd", "push.al.update"}, {"params", {{"alliance", {{"rank", "5"}, {"curMember", "8"}}}}}}}));
    EXPECT_EQ(record.rank, 5);
    EXPECT_EQ(record.curMember, 8) << "an update naming no alliance is the player's own";
}

}  // namespace
