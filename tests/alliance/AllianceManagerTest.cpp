/*
 * Drives the alliance manager directly, with no server: each test sets the player record, calls a
 * method of the manager and reads back the results. Those are the manager's lists, the commands
 * waiting to be sent, the posted notices, the hint cards and the recorded host calls. The fixture
 * loads the tables before each test, and the manager builds its rank rights and its announcement
 * event from tables and player record, so a test that changes either purges first and then asks
 * for the manager again. Loops over cases clear hints, commands or posts at the start of a pass,
 * because these records add up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRGATrackingController.h"
#include "alliance/AllianceFixture.h"
#include "command/LoginCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"

using namespace engine;
using nlohmann::json;

namespace {

using AllianceManagerTest = AllianceTest;

// A rank's rights come from the row with id 7100 plus the rank, so rank 4 reads 7104. The rows
// 7100 and 7106 exist and list "kick" as 1, so ranks 0 and 6 are refused by the range 1 to 5 and
// not by a missing row.
TEST_F(AllianceManagerTest, RightsComeFromTheRankRowsAndAMissingRowOrFieldGrantsNothing) {
    struct Case {
        int type;
        int rank;
        bool granted;
        const char* why;
    };
    // The last two cases step just outside the range of right types, -1 and kRankTypeCount, at
    // rank 5, and must answer false. Rank 3 with "help" 2 shows that a right is compared with 1
    // and not merely tested for being nonzero.
    const Case cases[] = {
        {kRankKick, 4, true, "7104 has \"kick\" 1"},
        {kRankKick, 0, false, "rank 0 is no rank"},
        {kRankKick, 6, false, "7106 is no rank"},
        {kRankKick, 2, false, "7102 is left out"},
        {kRankRankName, 4, false, "7104 has no \"rankname\""},
        {kRankChangeColor, 4, false, "7104 has no \"changecolor\""},
        {kRankChangeColor, 3, true, "the last right"},
        {kRankHelp, 3, false, "only 1 grants"},
        {kRankQuit, 1, true, "a full row"},
        {kRankKick, 1, false, "a full row's 0"},
        {kRankTransfer, 5, true, "the leader"},
        {kRankAllMail, 5, false, "not listed for the leader"},
        {-1, 5, false, "no right"},
        {kRankTypeCount, 5, false, "past the last right"},
    };
    for (const Case& c : cases) EXPECT_EQ(manager()->checkRight(c.type, c.rank), c.granted) << c.why;
    // The list has 25 entries even for rank 4, whose row names a single right: a missing field
    // takes its place as not granted, so the positions still match the right types. A rank without
    // a row gives an empty list, which checkRight has to survive.
    for (int rank : {1, 3, 4, 5}) EXPECT_EQ(manager()->getRankRights(rank).size(), 25u) << rank;
    EXPECT_TRUE(manager()->getRankRights(2).empty());
}

TEST_F(AllianceManagerTest, WithoutTheRankGroupEveryRightIsClosed) {
    // The tables read again from the city's files, which have no group "rank".
    HVRLocalController::purge();
    // The rights have been read from the fixture's tables, so the manager has to go as well, and
    // after the tables. Otherwise it could answer from the rows it already holds.
    HVRAllianceManager::purgeData();
    ASSERT_NE(HVRLocalController::shared()->DBXMLManager(), nullptr);
    // Both asserts guard the loop below: if the reloaded tables still had a rank group, a false
    // answer would prove nothing. An absent group is expected as an empty dictionary, not as null.
    ASSERT_EQ(HVRLocalController::shared()->DBXMLManager()->getGroupByKey("rank")->count(), 0u);
    // Ranks 0 to 6 take in one value on either side of the valid ranks, so the range check and the
    // missing rows are both passed through.
    for (int rank = 0; rank <= 6; ++rank)
        for (int type = 0; type < kRankTypeCount; ++type) EXPECT_FALSE(manager()->checkRight(type, rank)) << rank;
}

TEST_F(AllianceManagerTest, TheAnnouncementIsOneEventRefreshedInPlace) {
    data()->playerInfo.allianceInfo.announce = "Gather at noon";
    data()->playerInfo.allianceInfo.firstUpdateStamp = 1234;
    // The announcement is made from the player record when the manager is built, so the text and
    // the stamp must be set before the purge. Its first time is firstUpdateStamp, here 1234.
    HVRAllianceManager::purgeData();
    ASSERT_EQ(manager()->getEvents().count(HVRAllianceManager::kAnnounceEventKey), 1u) << "made with the manager";
    // The raw pointer is kept to compare identity later. The map still owns the event.
    HVRAllianceEventInfo* announce = manager()->getEvents().at(HVRAllianceManager::kAnnounceEventKey).get();
    EXPECT_EQ(announce->type, 5);
    EXPECT_EQ(announce->time, 1234);
    EXPECT_EQ(announce->fixedText, "Gather at noon");

    data()->playerInfo.allianceInfo.announce = "Gather at dusk";
    // A refresh writes into the existing event, so whoever holds a pointer to it sees the new
    // text. The time becomes the current game time instead of firstUpdateStamp.
    manager()->addAnnounceEvent();
    EXPECT_EQ(manager()->getEvents().size(), 1u);
    EXPECT_EQ(manager()->getEvents().at(HVRAllianceManager::kAnnounceEventKey).get(), announce);
    EXPECT_EQ(announce->fixedText, "Gather at dusk");
    EXPECT_EQ(announce->time, data()->getTimeStamp());
}

TEST_F(AllianceManagerTest, TheEventMapKeepsTheNewestThousandAndTheAnnouncement) {
    // The keys run from 1000001 to 1001100, all seven digits long, so their order as text is their
    // order as numbers. With keys of different lengths the two orders would differ.
    for (int i = 1; i <= 1100; ++i)
        ASSERT_NE(manager()->putEvent(dict({{"ct", std::to_string(1000000 + i)}, {"t", 2}, {"p", json::array()}})),
                  nullptr);
    const auto& events = manager()->getEvents();
    // The announcement takes one of the thousand places, which leaves 999 for the pushed events:
    // 1000102 to 1001100. The 101 oldest, up to 1000101, are dropped.
    EXPECT_EQ(events.size(), HVRAllianceManager::kMaxEvents);
    EXPECT_EQ(events.count(HVRAllianceManager::kAnnounceEventKey), 1u);
    EXPECT_EQ(events.count("1000101"), 0u) << "the oldest went";
    EXPECT_EQ(events.count("1000102"), 1u);
    EXPECT_EQ(events.count("1001100"), 1u);
    // Null, keyless and announcement-keyed dictionaries change nothing.
    EXPECT_EQ(manager()->putEvent(nullptr), nullptr);
    // The key of an event is its "ct", so a dictionary without it has no place in the map.
    EXPECT_EQ(manager()->putEvent(dict({{"t", 1}})), nullptr);
    // An event sent under the announcement's key is refused. Were it stored, it would overwrite
    // the announcement, whose type must still be 5.
    EXPECT_EQ(manager()->putEvent(dict({{"ct", HVRAllianceManager::kAnnounceEventKey}, {"t", 1}})), nullptr);
    EXPECT_EQ(manager()->getEvents().at(HVRAllianceManager::kAnnounceEventKey)->type, 5);
}

// The leaving road with the main screen on stage: everything but the analytics event for false.
TEST_F(AllianceManagerTest, LeavingResetsTheRecordEventsChatDialogsAndHeadings) {
    // The dialogs, the chat channel and the headings belong to the main screen, so it is put on
    // stage first and given a step to settle.
    HVRSceneController::getInstance()->addGUI();
    step();
    struct Case {
        Ref* argument;
        bool analytics;
    };
    // The argument is a boxed flag: false leaves the analytics event out, and null counts as true.
    const Case cases[] = {{Bool::create(false), false}, {Bool::create(true), true}, {nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analytics);
        // Each pass fills again what leaving clears, since the pass before has emptied it. Without
        // this the second and third cases would pass on leftovers.
        data()->playerInfo.setAllianceId("a1");
        data()->playerInfo.allianceInfo.uid = "a1";
        data()->playerInfo.allianceInfo.name = "Wolves";
        manager()->putEvent(dict({{"ct", "1700000000"}, {"t", 1}}));
        HVRChatController* chat = HVRChatController::getInstance();
        chat->allianceMessages.push_back(HVRChatInfo());
        chat->hudChannel = 2;
        ChatServiceTarvel::setPlayerAllianceInfo("WLF", "a1", 3, false);
        UserDefault::getInstance()->setStringForKey("alliance_member_btn_status", "1,0,1");
        dialogs()->openDialog("HVRYesNoDlg", nullptr, false, true);
        ASSERT_NE(dialogs()->getCurrentDialog(), nullptr);
        // The list of sent events is not cleared between passes, so its growth is compared and not
        // its size.
        const size_t analyticsBefore = HVRGATrackingController::sentCategoryEvents().size();
        posts.names.clear();
        // Setting the chat's alliance info above makes host calls of its own. They are dropped
        // here so that the calls taken later come from the leave alone.
        takeHostCalls();

        manager()->onLeaveSuccess(c.argument);

        EXPECT_EQ(HVRGATrackingController::sentCategoryEvents().size() - analyticsBefore, c.analytics ? 1u : 0u);
        EXPECT_FALSE(data()->playerInfo.isInAlliance());
        EXPECT_TRUE(data()->playerInfo.allianceInfo.uid.empty());
        EXPECT_TRUE(data()->playerInfo.allianceInfo.name.empty());
        // Leaving removes the announcement too, unlike the logout reset further down, after which
        // the announcement is there again.
        EXPECT_TRUE(manager()->getEvents().empty());
        EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 1);
        EXPECT_EQ(chat->hudChannel, 0);
        EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
        EXPECT_TRUE(chat->allianceMessages.empty());
        EXPECT_EQ(callsOf(takeHostCalls(), "resetPlayerIsInAlliance").size(), 1u) << "the Java chat is told";
        // The default "x" would come back for a key that is not stored, so an empty answer means
        // that the key was written as empty.
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("alliance_member_btn_status", "x"), "");
    }
}

// The queue is looked up by its qid, but the command carries its uuid "q-77" as "queueId". The
// type goes out as a number and the item id as text, and the comparison is exact about both.
TEST_F(AllianceManagerTest, CallHelpAsksForAKnownQueueOnly) {
    HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-77"}, {"isHelped", "0"},
                                    {"itemObj", {{"itemId", "423000"}}}});
    queue.itemId = 423000;
    ASSERT_TRUE(queue.canAskHelp);
    manager()->callHelp(queue.qid);
    // The flag falls when the request goes out, without waiting for a reply, so the same queue
    // cannot be offered for help again meanwhile.
    EXPECT_FALSE(data()->queues.at(queue.qid).canAskHelp);
    ASSERT_EQ(sentParams("al.callhelp").size(), 1u);
    EXPECT_EQ(sentParams("al.callhelp")[0], json({{"queueId", "q-77"}, {"qType", 0}, {"itemId", "423000"}}));
    EXPECT_EQ(shownHintText(), "Help is asked");

    // The earlier card would still be found, so it is removed before the empty hint text can mean
    // that no hint was shown.
    removeHintCards();
    manager()->callHelp(999);
    EXPECT_EQ(sentParams("al.callhelp").size(), 1u);
    EXPECT_TRUE(shownHintText().empty());
}

TEST_F(AllianceManagerTest, HelpingEveryoneSendsOnceAndZeroesTheCount) {
    data()->playerInfo.allianceHelpCount = 4;
    manager()->sendHelpAllToServer();
    EXPECT_EQ(sentNames(), std::vector<std::string>({"al.helpall"}));
    // No reply is delivered here: the count drops from 4 to 0 on sending.
    EXPECT_EQ(data()->playerInfo.allianceHelpCount, 0);
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 1);
    EXPECT_EQ(shownHintText(), "Everyone is helped");
}

TEST_F(AllianceManagerTest, TeleportInvitationsNeedTheOwnAllianceAndRankThree) {
    struct Case {
        const char* target;
        const char* alliance;
        int rank;
        int point;
        bool sent;
    };
    // The target, the alliance and the rank must all fit: an empty uid, an empty alliance or
    // another alliance than "a1" is refused even at rank 5.
    const Case cases[] = {
        {"u2", "a1", 2, -1, false}, {"u2", "a1", 3, -1, true}, {"u2", "a1", 5, 7, true},
        {"u2", "a9", 5, 7, false},  {"", "a1", 5, 7, false},   {"u2", "", 5, 7, false},
        {"u2", "a1", 4, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.alliance + " " + std::to_string(c.rank));
        clearSent();
        data()->playerInfo.allianceInfo.rank = c.rank;
        manager()->startInviteTeleport(c.target, c.alliance, c.point);
        const std::vector<json> sentNow = sentParams("al.invite.move");
        ASSERT_EQ(sentNow.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        json expected = {{"targetUid", c.target}, {"allianceId", c.alliance}};
        // A negative point means that no tile was chosen and the key is left out. Point 0 is sent
        // like any other, so the test is for below zero and not for zero.
        if (c.point >= 0) expected["targetPoint"] = c.point;
        EXPECT_EQ(sentNow[0], expected);
    }
}

TEST_F(AllianceManagerTest, TheInvitationReplyClaimsItsNameOnly) {
    manager()->startInviteTeleport("u2", "a1", -1);
    // The reply handler belongs to the command that was sent, so the waiting command itself is fed
    // the replies. Returning false leaves a message to other handlers.
    CommandBase* command = sent().back();
    EXPECT_FALSE(command->handleRecieve(dict({{"params", json::object()}}))) << "no \"cmd\"";
    EXPECT_FALSE(command->handleRecieve(dict({{"cmd", "al.invite"}, {"params", json::object()}})));
    EXPECT_TRUE(command->handleRecieve(dict({{"cmd", "al.invite.move"}, {"params", json::object()}})));
    // The count of 1 after three replies shows that the two refused ones posted nothing.
    EXPECT_EQ(posts.count(notice::kInviteTeleportSendSuccess), 1);
    EXPECT_EQ(shownHintText(), "The invitation is sent");
}

TEST_F(AllianceManagerTest, EndingATeleportDealsWithTheInvitationMailOnly) {
    // Both mails are set up alike but for the type, so the type 26 alone decides which of them is
    // dealt with.
    for (auto [uid, type] : {std::pair<const char*, int>{"m-26", 26}, {"m-2", 2}}) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = uid;
        mail->type = type;
        data()->mails[uid] = mail;
    }
    manager()->endTeleport("m-26");
    manager()->endTeleport("m-2");
    manager()->endTeleport("m-missing");
    EXPECT_EQ(data()->mails.at("m-26")->invite().teleportDeal, 1) << "the invitation's own answer";
    EXPECT_EQ(data()->mails.at("m-26")->deal, 0) << "an alliance mail's answer is another field";
    EXPECT_EQ(data()->mails.at("m-2")->invite().teleportDeal, 0);
    // An unknown uid must not leave an empty mail behind, as a lookup that inserts would.
    EXPECT_EQ(data()->mails.count("m-missing"), 0u);
}

TEST_F(AllianceManagerTest, TheBuildingEntryPointsHintWithoutTheirBuilding) {
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* hint;
    };
    // The openers are stored as functions so that the same three calls run twice, first without
    // the buildings and then with them. Trade and market share one building and one hint, the
    // rally has its own.
    const Case cases[] = {
        {"trade", [] { manager()->openAllianceTradeView("u2", 12, 5000); }, "Build a market first"},
        {"rally", [] { manager()->openAllianceMassView(5000); }, "Build a war hall first"},
        {"market", [] { manager()->openMarketView(); }, "Build a market first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeHintCards();
        c.open();
        EXPECT_EQ(shownHintText(), c.hint);
    }
    // 401000 satisfies both the trade and the market, 407000 the rally.
    putBuilding(401000, 3, 1, "b-market");
    putBuilding(407000, 4, 1, "b-war");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeHintCards();
        c.open();
        EXPECT_TRUE(shownHintText().empty()) << "the view opens instead";
    }
}

TEST_F(AllianceManagerTest, ReinforcingStopsAtTheMarchLimitEvenForAValidTile) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // Both an invalid tile and a valid one are tried while a march is free, so the alert further
    // down can come from the march limit alone.
    manager()->openYuanYunView(0);
    manager()->openYuanYunView(5000);
    EXPECT_TRUE(notices.asked.empty()) << "a march is free";
    for (int i = 0; i < world->getMaxMarchCount(); ++i) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->ownerType = 0;
        march->marchType = 1;
        // Each march needs its own uuid, since the map is keyed by it: equal ones would overwrite
        // each other and the limit would not be reached.
        march->uuid = "m" + std::to_string(i);
        world->marchs[march->uuid] = march;
    }
    manager()->openYuanYunView(5000);
    ASSERT_EQ(notices.asked.size(), 1u);
    EXPECT_EQ(notices.asked[0].op, "showYesDialog") << "the march-limit alert";
}

TEST_F(AllianceManagerTest, TheLogoutResetEmptiesTheListsEventsAndInvitation) {
    HVRSafeObject<HVRAllianceInfo> alliance(new HVRAllianceInfo());
    // The wrapper holds a reference of its own, so the one from construction is given back here
    // and the object goes when the last holder lets go.
    alliance->release();
    manager()->allianceList["a7"] = alliance;
    HVRSafeObject<HVRPlayerInfo> applicant(new HVRPlayerInfo());
    applicant->release();
    manager()->applyUserMap["u9"] = applicant;
    manager()->putEvent(dict({{"ct", "1700000000"}, {"t", 1}}));
    manager()->pendingInviteMove = 1;
    manager()->inviteMailUid = "m-26";
    manager()->listPageCount = 3;
    LogoutCommand::reloadLocally("HVR0", false);
    step(0.05f, 2);  // the reload runs
    EXPECT_TRUE(manager()->allianceList.empty());
    EXPECT_TRUE(manager()->applyUserMap.empty());
    // The list is not empty as after leaving, because the announcement is made anew with the
    // manager.
    EXPECT_EQ(manager()->getEvents().size(), 1u) << "the announcement only";
    EXPECT_EQ(manager()->pendingInviteMove, 0);
    EXPECT_TRUE(manager()->inviteMailUid.empty());
    EXPECT_EQ(manager()->listPageCount, 0);
    // The reset must not leave the rights closed: 7104 still lists "kick" as 1, so rank 4 has it
    // again.
    EXPECT_TRUE(manager()->checkRight(kRankKick, 4)) << "the rights are read again";
}

}  // namespace
