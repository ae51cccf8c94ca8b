// The member list through the real Java client, loopback TCP and the development server: "al.rank",
// "al.applylist" and the notifications of the member actions.

#include <gtest/gtest.h>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "alliancemembers/MembersFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using MemberListRoadTest = MembersRoadTest;

// In the expected rows "#5" is the heading of rank 5, and a row of members holds up to two uids.
// With no stored state only the rank 5 group is open, yet the closed groups must still show their
// counts.
TEST_F(MemberListRoadTest, AFirstOpeningShowsOnlyTheLeadersGroupWithEveryCount) {
    answerRank(json::array({memberEntry("u5", 5, true, "900"), memberEntry("u4", 4, false, "800"),
                            memberEntry("u3a", 3, true, "700"), memberEntry("u3b", 3, false, "600"),
                            memberEntry("u1", 1, true, "10")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"u5"}, {"#4"}, {"#3"}, {"#2"}, {"#1"}}));
    // Pairs of online and total members, from rank 5 down to rank 1. Rank 3 gives {1, 2}, as "u3a"
    // is online and "u3b" is not; rank 2 has nobody and gives {0, 0}.
    const std::vector<std::pair<int, int>> counts = {{1, 1}, {0, 1}, {1, 2}, {0, 0}, {1, 1}};
    for (size_t i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->getTitleRows()[i]->getappOnlineNum(), counts[i].first);
        EXPECT_EQ(list->getTitleRows()[i]->getAppNum(), counts[i].second);
    }
    const json sent = framesOf("al.rank").back();
    EXPECT_EQ(sent["params"].value("allianceId", std::string()), "a1");
    EXPECT_EQ(list->getTitleRows().size(), 5u) << "a rank 3 member has no applications heading";
    EXPECT_NE(list->getHelpButton(), nullptr);
    EXPECT_TRUE(list->getHelpButton()->isVisible());
}

// The stored text has six flags, for ranks 5 to 1 and then the applications, so "0,0,1,0,0,0"
// opens rank 3 alone. It is written before the list opens so that the list starts from it.
TEST_F(MemberListRoadTest, OnlineMembersStandLeftAndTheOfflineKeepTheirOrder) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "0,0,1,0,0,0");
    answerRank(json::array({memberEntry("off1", 3, false, "500"), memberEntry("on1", 3, true, "100"),
                            memberEntry("off2", 3, false, "500"), memberEntry("on2", 3, true, "300"),
                            memberEntry("on3", 3, true, "200")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Online members come first by falling power: "on2" 300, "on3" 200, "on1" 100. The offline
    // ones follow although their 500 is higher, and with equal powers they keep the reply's order.
    // Five members in pairs fill three rows, the middle one mixing "on1" and "off1".
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"on2", "on3"}, {"on1", "off1"}, {"off2"}, {"#2"}, {"#1"}}));
    EXPECT_EQ(list->getTitleRows()[2]->getappOnlineNum(), 3);
    EXPECT_EQ(list->getTitleRows()[2]->getAppNum(), 5);
}

// 3000000000 is above 2147483647, the largest signed 32-bit value, while 2000000000 is below it.
// Cut to 32 bits, "a" would turn negative and sort after "b". The reply names "b" first, so only a
// true comparison puts "a" in front.
TEST_F(MemberListRoadTest, PowersPastThirtyTwoBitsSortAndShowWhole) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "0,1,0,0,0,0");
    answerRank(json::array({memberEntry("b", 4, true, "2000000000"), memberEntry("a", 4, true, "3000000000")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Row 2 comes after the headings "#5" and "#4", as only rank 4 is open. The same index fetches
    // the table cell below, whose first child is the left-hand member.
    ASSERT_EQ(rows(list)[2], (std::vector<std::string>{"a", "b"}));
    auto* row = dynamic_cast<HVRAllianceMemberCell*>(list->getTableView()->cellAtIndex(2));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getInfoNode()->getChildrenCount(), 2u);
    auto* first = dynamic_cast<AllianceOneMembersCell*>(row->getInfoNode()->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPowerValue()->getString(), "3,000,000,000");
    EXPECT_EQ(member(list, "a")->getPoints(), 3000000000);
}

TEST_F(MemberListRoadTest, AnotherAlliancesListCountsEveryoneOnlineAndStoresNothing) {
    // Even with rank 5 in the player's own alliance, another alliance's list must show no
    // applications heading and send no "al.applylist".
    joinAlliance(5);
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "0,0,0,0,1,0");
    answerRank(json::array({memberEntry("x1", 1, false, "100"), memberEntry("x2", 1, true, "50"),
                            memberEntry("x3", 1, false, "300")}));
    HVRAllianceInfoMemberDlg* list = open("a2", true);
    ASSERT_NE(list, nullptr);
    // Here the online flag doesn't count for the order either: "x3" with 300 and "x1" with 100
    // stand before "x2" with 50, though only "x2" is online. The heading counts all three as
    // online.
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"#2"}, {"#1"}, {"x3", "x1"}, {"x2"}}));
    EXPECT_EQ(list->getTitleRows()[4]->getappOnlineNum(), 3);
    EXPECT_EQ(list->getTitleRows().size(), 5u) << "no applications heading";
    EXPECT_FALSE(list->getHelpButton()->isVisible());
    EXPECT_TRUE(framesOf("al.applylist").empty());
    // Opens a group in the foreign list. The stored flags must stay as they were, since they
    // belong to the player's own list.
    list->updateShowData(dict({{"rank", "3"}}));
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRAllianceInfoMemberDlg::kExpandKey), "0,0,0,0,1,0");
}

TEST_F(MemberListRoadTest, OpeningAndClosingAGroupIsStoredForTheOwnList) {
    answerRank(json::array({memberEntry("u5", 5, true, "900"), memberEntry("u2", 2, true, "10")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Each notification flips one group: rank 5 starts open and closes, rank 2 starts closed and
    // opens. The last two must change nothing, a rank that isn't a number and a bare string
    // instead of a dictionary. Had the string "2" been accepted, rank 2 would have closed again.
    list->updateShowData(dict({{"rank", "5"}}));
    list->updateShowData(dict({{"rank", "2"}}));
    list->updateShowData(dict({{"rank", "not a rank"}}));
    list->updateShowData(String::create("2"));
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"#2"}, {"u2"}, {"#1"}}));
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    // The fourth flag stands for rank 2, the only group left open.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRAllianceInfoMemberDlg::kExpandKey), "0,0,0,1,0,0");
}

TEST_F(MemberListRoadTest, AKickedUidLeavesTheListEvenWhenTheRepeatedRequestFails) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "0,0,1,0,0,0");
    answerRank(json::array({memberEntry("k1", 3, true, "100"), memberEntry("k2", 3, true, "50")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Set before the notification, because that is what makes the list ask for "al.rank" a second
    // time. A bare uid as the object means the member has left; the removal must hold on its own,
    // as this reply brings no new records.
    server.setReply("al.rank", {{"errorCode", "E1"}});
    post(notice::kAllianceDataChange, String::create("k1"));
    // Waits until the loading picture is gone and no request is open, so the failed reply has been
    // handled before the rows are checked.
    ASSERT_TRUE(pumpUntil([list] { return list->getLoadingPicture() == nullptr && idle(); }));
    EXPECT_EQ(framesOf("al.rank").size(), 2u);
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"k2"}, {"#2"}, {"#1"}}));
    EXPECT_EQ(list->getTitleRows()[2]->getAppNum(), 1);
}

// A dictionary in the notification changes the records in place. The starting reply gives post 1
// to "m2", and posts[0] in the cases stands for post 1.
TEST_F(MemberListRoadTest, RankAndPostChangesApplyToTheRecordsUntilTheNextReply) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "1,1,1,1,1,0");
    answerRank(json::array({memberEntry("m1", 3, true, "100"), memberEntry("m2", 4, true, "50")}),
               {{"allianceOffical", {{"1", "m2"}}}});
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(member(list, "m2")->getofficalType(), 1);
    // From here the server leaves "al.rank" unanswered, so no reply can replace the records and
    // the checks see only what the notifications did. It is set after open(), which needs the
    // first reply.
    server.setSilent("al.rank", true);
    struct Case {
        const char* why;
        std::initializer_list<std::pair<const char*, const char*>> info;
        const char* uid;
        int rank;
        int officalType;
        std::array<std::string, 4> posts;
    };
    // The cases build on each other, so their order matters. The first puts "m1" into post 2
    // beside "m2" in post 1; the second names post 7, so "m1" keeps post 2; the third, with
    // operateType 4, empties post 1 and sets the post of "m2" to 0.
    const Case cases[] = {
        {"a promotion to post 2", {{"rank", "4"}, {"playerId", "m1"}, {"offical", "2"}}, "m1", 4, 2,
         {"m2", "m1", "", ""}},
        {"a post outside 1 to 4 changes no post", {{"rank", "4"}, {"playerId", "m1"}, {"offical", "7"}}, "m1", 4, 2,
         {"m2", "m1", "", ""}},
        {"a removal from post 1", {{"rank", "4"}, {"playerId", "m2"}, {"offical", "1"}, {"operateType", "4"}}, "m2",
         4, 0, {"", "m1", "", ""}},
        {"an unknown player changes nothing", {{"rank", "1"}, {"playerId", "nobody"}, {"offical", "3"}}, "m2", 4, 0,
         {"", "m1", "", ""}},
        {"a demotion without a post", {{"rank", "2"}, {"playerId", "m1"}, {"offical", "0"}}, "m1", 2, 0,
         {"", "m1", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        post(notice::kAllianceDataChange, dict(c.info));
        EXPECT_EQ(member(list, c.uid)->getRank(), c.rank);
        EXPECT_EQ(member(list, c.uid)->getofficalType(), c.officalType);
        EXPECT_EQ(list->getOfficialUids(), c.posts);
    }
}

// The text and the array among the entries are skipped, which leaves two members. "g2" gives its
// numbers as text and still sorts before "g1", as its power 7 is above 5. It names no alliance, so
// its id "a1" comes from the list that was opened.
TEST_F(MemberListRoadTest, ReplyRecordsSkipBadEntriesAndTakeTheirTitles) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "1,1,1,1,1,1");
    answerRank(json::array({"not a member", memberEntry("g1", 1, true, "5"), json::array({1, 2}),
                            {{"uid", "g2"}, {"rank", "1"}, {"online", "1"}, {"alsign", "1"},
                             {"isOverXmlPoint", "1"}, {"power", "7"}}}),
               {{"rankName", {{"5", "Chief"}, {"3", ""}, {"2", "Scouts"}}}});
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getMembers().size(), 2u);
    EXPECT_EQ(list->getMembers()[0]->getUid(), "g2");
    EXPECT_TRUE(list->getMembers()[0]->getIsTodayLogin());
    EXPECT_EQ(list->getMembers()[0]->getAllianceId(), "a1");
    // Titles run from rank 5 to rank 1. Ranks 5 and 2 take the reply's names; rank 3 has an empty
    // name and ranks 4 and 1 have none, so these three fall back to their text keys.
    EXPECT_EQ(list->getRankTitleTexts(), (std::array<std::string, 5>{"Chief", "115103", "115102", "Scouts", "115100"}));
    EXPECT_EQ(list->getTitleRows()[0]->getAllianceTitle(), "Chief");
    EXPECT_EQ(list->getOfficialUids(), (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_TRUE(data()->canApplyOffical);
}

TEST_F(MemberListRoadTest, AnAcceptedApplicantJoinsFirstOfRankOneAndLeavesTheApplications) {
    // Rank 4 brings the sixth heading, "#0", with the applications; the sixth stored flag opens
    // it.
    joinAlliance(4);
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "0,0,0,0,1,1");
    answerRank(json::array({memberEntry("old", 1, true, "99999")}));
    server.setReply("al.applylist", {{"list", json::array({{{"uid", "p1"}, {"name", "Pia"}, {"power", "1234567.9"}},
                                                           {{"uid", "p0"}, {"name", "Olaf"}, {"power", "5"}}})}});
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // The applications come with a request of their own, so they are awaited separately from the
    // member list. They are sorted by uid, which makes "p1" the second although the reply names it
    // first.
    ASSERT_TRUE(pumpUntil([list] { return list->getApplicants().size() == 2; }));
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"#2"}, {"#1"}, {"old"}, {"#0"}, {"p0", "p1"}}));
    EXPECT_EQ(list->getApplicants()[1]->getPower(), 1234567);
    EXPECT_EQ(list->getTitleRows()[5]->getAppNum(), 2);

    post(notice::kAllianceAcceptOnePlayer, String::create("p1"));
    // A uid that isn't among the applicants must add no member and take nobody off.
    post(notice::kAllianceAcceptOnePlayer, String::create("stranger"));
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"#4"}, {"#3"}, {"#2"}, {"#1"}, {"p1", "old"}, {"#0"}, {"p0"}}));
    // The "al.rank" reply holds only "old", so the name and power of "p1" can only have been
    // carried over from the application record.
    EXPECT_EQ(member(list, "p1")->getName(), "Pia");
    EXPECT_EQ(member(list, "p1")->getPower(), 1234567);
    EXPECT_EQ(list->getTitleRows()[5]->getAppNum(), 1);
}

TEST_F(MemberListRoadTest, ANewLeaderSwapsRanksWithTheOldOne) {
    UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "1,1,0,0,0,0");
    answerRank(json::array({memberEntry("boss", 5, true, "10"), memberEntry("heir", 4, true, "5")}));
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Must be set before the notification: its dictionary names only the old leader and the rank
    // he falls to, 4. Who rises to rank 5 is read from leaderUid.
    data()->playerInfo.allianceInfo.leaderUid = "heir";
    post(notice::kAllianceLeaderChange, dict({{"rank", "4"}, {"playerId", "boss"}}));
    EXPECT_EQ(rows(list), (Rows{{"#5"}, {"heir"}, {"#4"}, {"boss"}, {"#3"}, {"#2"}, {"#1"}}));
}

TEST_F(MemberListRoadTest, AReplyAfterTheListClosedIsIgnored) {
    answerRank(json::array({memberEntry("late", 5, true, "10")}));
    server.setDelay("al.rank", 300);
    // The holder keeps the list alive after its dialog is removed, so its members can still be
    // read at the end. The 300 ms delay leaves time to close it before the reply.
    HVRSafeObject<HVRAllianceInfoMemberDlg> list(HVRAllianceInfoMemberDlg::create("a1", false, 0));
    ASSERT_TRUE(list);
    HVRDialogController::getInstance()->addDialogInView(list.get(), true);
    step();
    HVRDialogController::getInstance()->removeAllDialog();
    // Makes sure the request really reached the server; without it the test could pass because
    // nothing was ever asked.
    ASSERT_TRUE(server.waitForReceived("al.rank", 3000));
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    // Runs 24 more frames of 1/48 second, half a second of frame time, so that a late effect of
    // the reply would have its chance to show.
    step(1.0f / 48, 24);
    EXPECT_TRUE(list->getMembers().empty());
}

TEST_F(MemberListRoadTest, WithoutAnAllianceTheOwnListAsksNothingAndOffersTheJoinList) {
    // With no alliance id there is nothing to ask for, so the list must show its no-alliance node
    // at once, with no loading picture and no "al.rank" frame sent.
    data()->playerInfo.setAllianceId("");
    HVRAllianceInfoMemberDlg* list = HVRAllianceInfoMemberDlg::create("", false, 0);
    ASSERT_NE(list, nullptr);
    HVRDialogController::getInstance()->addDialogInView(list, true);
    step();
    EXPECT_TRUE(list->getNoAllianceNode()->isVisible());
    EXPECT_EQ(list->getLoadingPicture(), nullptr);
    EXPECT_TRUE(framesOf("al.rank").empty());
}

}  // namespace
