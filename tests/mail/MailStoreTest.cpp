/*
 * Drives the mail store from outside: records enter through held() or addMail, calls on mails()
 * change them, and the tests read the outcome from the shared data(), the posted notifications and
 * the requests that reached the scripted server. What depends on an answer happens later, so a
 * test sets the reply first, makes the call, then pumps frames until the request or its effect
 * shows. Steps within a test build on one another: held mails, counters, posts and sent requests
 * accumulate, so many expected numbers include what earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "command/MailCommands.h"
#include "command/NetResult.h"
#include "mail/MailFixture.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailResourceCellInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class MailStoreTest : public MailFixture {};

TEST_F(MailStoreTest, AnUnreadMailWithoutItsDetailRaisesItsChannelsCounters) {
    // A reference, so the checks below read the live counters, while "before" in the loop is a
    // copy taken for comparison.
    const HVRMailCountObj& c = data()->mailCount;
    mails()->addMail(message({{"uid", "a16"}, {"type", "16"}, {"status", "0"}}), false, true);
    EXPECT_EQ(c.saveR, 1);
    EXPECT_EQ(c.saveT, 1);
    EXPECT_EQ(c.upR, 1);
    EXPECT_EQ(posts.names, (std::vector<std::string>{"mailListChange", "mailsaveListChange"}));

    struct Case {
        json mail;
        bool withDetail;
        // The one counter that must rise by 1, or null where none of the summed unread counters
        // may move.
        int HVRMailCountObj::*unread;
    };
    const Case cases[] = {
        {{{"uid", "f"}, {"type", "4"}}, false, &HVRMailCountObj::fightR},
        {{{"uid", "s"}, {"type", "13"}}, false, &HVRMailCountObj::studioR},
        {{{"uid", "y"}, {"type", "2"}}, false, &HVRMailCountObj::sysR},
        {{{"uid", "m"}, {"type", "23"}}, false, nullptr},     // an ordinary player's moderator mail: personal
        {{{"uid", "p"}, {"type", "1"}}, false, nullptr},      // personal: no counter
        {{{"uid", "r"}, {"type", "2"}, {"status", "1"}}, false, nullptr},  // read
        {{{"uid", "d"}, {"type", "2"}}, true, nullptr},       // with its detail
        {{{"type", "2"}}, false, nullptr},                    // no uid: not stored
    };
    for (const Case& k : cases) {
        const HVRMailCountObj before = c;
        // Clears the posts of the previous round, so the count below belongs to this mail alone.
        forgetPosts();
        mails()->addMail(message(k.mail), k.withDetail, true);
        if (k.unread) {
            EXPECT_EQ(c.*k.unread, before.*k.unread + 1) << k.mail.dump();
        }
        // The sum catches a second counter raised by mistake. For "f" it goes from 1, the saveR
        // left by a16, to 2; had sysR risen along with fightR it would be 3.
        EXPECT_EQ(c.sysR + c.fightR + c.studioR + c.saveR, before.sysR + before.fightR + before.studioR + before.saveR +
                                                               (k.unread ? 1 : 0))
            << k.mail.dump();
        EXPECT_EQ(c.perR + c.perT + c.modR, 0) << k.mail.dump();
        // Still the 1 from a16, as no case in the table is of type 16.
        EXPECT_EQ(c.upR, 1) << k.mail.dump();
        // The mail without a uid posts its change too, although the list of held uids below shows
        // that it was not stored.
        EXPECT_EQ(posts.count(notice::kMailListChange), k.withDetail ? 0 : 1) << k.mail.dump();
    }
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"a16", "d", "f", "m", "p", "r", "s", "y"}));
    EXPECT_TRUE(mail("d")->isDetailLoaded);
    EXPECT_FALSE(mail("f")->isDetailLoaded);
}

// Counted again and again, the mails of a kind follow what the map holds between the counts: a
// mail added or removed, a record replaced under its uid, a held record's kind changed.
TEST_F(MailStoreTest, CountsFollowTheHeldMailsBetweenCounts) {
    held({{"uid", "f1"}, {"type", "4"}});
    held({{"uid", "n1"}, {"type", "10"}});
    EXPECT_EQ(mails()->getCountByType(4), 1);
    EXPECT_EQ(mails()->getCountByType(2), 1);
    held({{"uid", "f2"}, {"type", "4"}});
    EXPECT_EQ(mails()->getCountByType(4), 2) << "a mail added";
    // Written straight into the map, past the store's own methods, so a count remembered from the
    // last call would still say 2 here. Counting has to notice such changes by itself.
    HVRMailInfo* announcement = HVRMailInfo::create();
    announcement->parse(message({{"uid", "f1"}, {"type", "15"}}));
    data()->mails["f1"] = announcement;
    EXPECT_EQ(mails()->getCountByType(4), 1) << "a record replaced under its uid";
    EXPECT_EQ(mails()->getCountByType(2), 2);
    // The kind follows the record's channel and not the type it was parsed with: f2 came as type
    // 4, yet from here on it counts under 3.
    mail("f2")->channel = 3;
    EXPECT_EQ(mails()->getCountByType(4), 0) << "a held record's channel changed";
    EXPECT_EQ(mails()->getCountByType(3), 1);
    data()->mails.erase("n1");
    EXPECT_EQ(mails()->getCountByType(2), 1) << "a mail removed";
    // With limits of 1 the mails still held are enough to fill kind 0; once the map is emptied the
    // count of 0 lies below the limit again.
    data()->mailConfig = {1, 1, 1};
    EXPECT_TRUE(mails()->isMailFull(0));
    data()->mails.clear();
    EXPECT_FALSE(mails()->isMailFull(0)) << "the map emptied";
    EXPECT_EQ(mails()->getCountByType(2), 0);
}

TEST_F(MailStoreTest, CountsAndFolderLimitsFollowTheKinds) {
    EXPECT_TRUE(mails()->isMailFull(3)) << "any other kind is full, even with nothing held";
    EXPECT_FALSE(mails()->isMailFull(2));
    held({{"uid", "f1"}, {"type", "4"}});
    held({{"uid", "n1"}, {"type", "10"}});
    held({{"uid", "p1"}, {"type", "1"}});
    held({{"uid", "s1"}, {"type", "2"}, {"save", "1"}});
    // The kinds overlap: these four mails give 2 + 1 + 1 + 1 = 5 over the kinds 1, 4, 2 and 0,
    // because f1 is in both 1 and 4. Adding the counts up does not give the number of mails.
    EXPECT_EQ(mails()->getCountByType(1), 2) << "a fight report counts as a system mail too";
    EXPECT_EQ(mails()->getCountByType(4), 1);
    EXPECT_EQ(mails()->getCountByType(2), 1);
    EXPECT_EQ(mails()->getCountByType(0), 1);
    // A folder is full when its limit is reached, not only when it is passed: kind 0 holds 2
    // against a limit of 2. One more in each limit, {3, 2, 2} below, and none of the three is
    // full.
    data()->mailConfig = {2, 1, 1};
    EXPECT_TRUE(mails()->isMailFull(0)) << "f1 and n1 unsaved outside the personal channel";
    EXPECT_TRUE(mails()->isMailFull(1));
    EXPECT_TRUE(mails()->isMailFull(2));
    data()->mailConfig = {3, 2, 2};
    for (int kind : {0, 1, 2}) EXPECT_FALSE(mails()->isMailFull(kind)) << kind;
}

TEST_F(MailStoreTest, ADeleteRemovesOnlyOnTheServersSuccess) {
    held({{"uid", "a"}, {"type", "2"}, {"status", "0"}});
    held({{"uid", "c"}, {"type", "1"}});
    held({{"uid", "z"}, {"type", "2"}});
    HVRMailCountObj& c = data()->mailCount;
    // A missing "status" counts as unread, so z raises sysR beside a. Holding c leaves perT at 0,
    // which sets up the check that its removal does not take the counter to -1.
    ASSERT_EQ(c.sysR, 2);
    ASSERT_EQ(c.perT, 0);

    // An error keeps every mail and its counters.
    server.setReply("mail.delete", {{"errorCode", "E100001"}});
    mails()->removeMail("a,b,c", "", 7);
    ASSERT_TRUE(waitFor("mail.delete", 1));
    // The uids go out as they were given, b included, although no mail b is held.
    EXPECT_EQ(sentParams("mail.delete")[0], (json{{"uids", "a,b,c"}, {"num", 2}})) << "the count before";
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"a", "c", "z"}));
    EXPECT_EQ(c.sysR, 2);
    EXPECT_EQ(posts.count(notice::kMailListDelete), 0);
    EXPECT_EQ(shownNotice(), "Something went wrong");
    HVRDialogController::getInstance()->removeAllDialog();

    // A late success removes a and c, lowers only counters above 0, and tells the list.
    server.setReply("mail.delete", json::object());
    // The delay opens a gap between request and answer in which the mails must still be there;
    // with an immediate answer the two frames pumped below might already show them gone.
    server.setDelay("mail.delete", 150);
    mails()->removeMail("a,b,c", "", 7);
    pumpFrames(2);
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"a", "c", "z"})) << "nothing before the answer";
    ASSERT_TRUE(pumpUntil([] { return mail("a") == nullptr; }));
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"z"}));
    // Of the removed mails only a belongs to the system channel, so sysR goes from 2 to 1.
    EXPECT_EQ(c.sysR, 1);
    EXPECT_EQ(c.perT, 0) << "perT 0 stays 0";
    // The third argument of removeMail, 7, comes back as the text of the post. The single entry
    // also shows that the refused deletion before it posted nothing.
    EXPECT_EQ(posts.objectsOf(notice::kMailListDelete), (std::vector<std::string>{"7"}));

    mails()->removeMail("", "", 1);
    pumpFrames(3);
    EXPECT_EQ(framesOf("mail.delete").size(), 2u) << "an empty list sends nothing";

    // Silence removes nothing.
    server.setSilent("mail.delete", true);
    mails()->removeMail("z", "", 0);
    ASSERT_TRUE(pumpUntil([this] { return framesOf("mail.delete").size() == 3u; }));
    // That nothing happens can only be seen by waiting, so these frames give a wrong removal time
    // to show.
    pumpFrames(20);
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"z"}));
    // Still the one post of the successful deletion: neither the empty list nor the unanswered
    // request added another.
    EXPECT_EQ(posts.objectsOf(notice::kMailListDelete).size(), 1u);
}

// A removed mail lowers its channel's counters once, never below 0; "upR" only for an unread
// type-16 mail.
TEST_F(MailStoreTest, ARemovedMailLowersItsOwnCountersDownToZero) {
    using Counter = int HVRMailCountObj::*;
    // Each of these is compared after each removal, lowered or not, so a decrement of the wrong
    // counter fails as well. "total" is in no case's list and must therefore keep its value. A
    // counter missing here goes unwatched.
    const Counter all[] = {&HVRMailCountObj::saveR,   &HVRMailCountObj::perR,    &HVRMailCountObj::sysR,
                           &HVRMailCountObj::saveT,   &HVRMailCountObj::sysT,    &HVRMailCountObj::perT,
                           &HVRMailCountObj::upR,     &HVRMailCountObj::studioR, &HVRMailCountObj::studioT,
                           &HVRMailCountObj::fightR,  &HVRMailCountObj::fightT,  &HVRMailCountObj::modR,
                           &HVRMailCountObj::modT,    &HVRMailCountObj::total};
    struct Case {
        json mail;
        // Decides where a type-23 mail is counted: with 2 its removal lowers modR and modT, with 0
        // perR and perT.
        int gmFlag;
        int start;                     // every counter's value before the removal
        std::vector<Counter> lowered;  // the counters one lower after it
    };
    const Case cases[] = {
        {{{"type", "16"}, {"status", "0"}}, 0, 2,
         {&HVRMailCountObj::saveR, &HVRMailCountObj::saveT, &HVRMailCountObj::upR}},
        {{{"type", "16"}, {"status", "1"}}, 0, 2, {&HVRMailCountObj::saveT}},
        {{{"type", "4"}, {"status", "0"}}, 0, 2, {&HVRMailCountObj::fightR, &HVRMailCountObj::fightT}},
        {{{"type", "13"}, {"status", "1"}}, 0, 2, {&HVRMailCountObj::studioT}},
        {{{"type", "2"}, {"status", "0"}}, 0, 2, {&HVRMailCountObj::sysR, &HVRMailCountObj::sysT}},
        {{{"type", "23"}, {"status", "0"}}, 2, 2, {&HVRMailCountObj::modR, &HVRMailCountObj::modT}},
        {{{"type", "23"}, {"status", "0"}}, 0, 2, {&HVRMailCountObj::perR, &HVRMailCountObj::perT}},
        {{{"type", "1"}, {"status", "0"}}, 0, 2, {&HVRMailCountObj::perR, &HVRMailCountObj::perT}},
        {{{"type", "1"}, {"status", "0"}}, 0, 0, {}},   // counters the login left at 0 stay 0
        {{{"type", "16"}, {"status", "0"}}, 0, 0, {}},
    };
    server.setReply("mail.delete", json::object());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail.dump() + ", gmFlag " + std::to_string(c.gmFlag) + ", from " + std::to_string(c.start));
        data()->playerInfo.gmFlag = c.gmFlag;
        // A new uid for each round keeps the rounds from meeting one another's mails.
        const std::string uid = "x" + std::to_string(n++);
        json fields = c.mail;
        fields["uid"] = uid;
        held(fields);
        HVRMailCountObj& counts = data()->mailCount;
        // Has to follow held(), which raises counters itself for an unread mail; set earlier, the
        // starting values would be off by one in some cases.
        for (Counter counter : all) counts.*counter = c.start;
        // The uid stands in the list twice with an unheld one between. From 2 the counters must
        // end at 1: a second decrement for the repeated uid would give 0.
        mails()->removeMail(uid + ",never-held," + uid, "", 0);
        ASSERT_TRUE(pumpUntil([&uid] { return mail(uid) == nullptr; }));
        for (size_t i = 0; i < std::size(all); ++i) {
            const bool lowered = std::find(c.lowered.begin(), c.lowered.end(), all[i]) != c.lowered.end();
            EXPECT_EQ(counts.*all[i], lowered ? c.start - 1 : c.start) << "counter " << i;
        }
    }
}

TEST_F(MailStoreTest, TheBatchDeleteKeepsSavedAndRewardedMailsAndTakesTheServersCounters) {
    // The three announcements n1 to n3 are not selected before the first batch delete, yet n1
    // leaves with it. n2 stays because it is saved and n3 because it has a reward; g1 is selected
    // and stays for its reward too.
    held({{"uid", "n1"}, {"type", "10"}});
    held({{"uid", "n2"}, {"type", "15"}, {"save", "1"}});
    held({{"uid", "n3"}, {"type", "16"}, {"rewardId", "r1"}});
    held({{"uid", "f1"}, {"type", "4"}});
    held({{"uid", "g1"}, {"type", "2"}, {"rewardId", "r2"}});
    // A value the server's answer must overwrite, so that the 0 expected later cannot simply be
    // the starting value.
    data()->mailCount.saveR = 5;
    mails()->addToOpMails("f1", 4);
    mails()->addToOpMails("g1", 1);
    mails()->addToOpMails("g1", 1);
    // An empty uid selects the channel as a whole. Channel 4 is recorded, and from then on
    // isInOpMails says yes to whatever uid is asked about in it.
    mails()->addToOpMails("", 4);
    mails()->addToOpMails("", 1);  // only channels above 1
    EXPECT_EQ(mails()->opMails, (std::vector<std::string>{"f1", "g1"}));
    EXPECT_EQ(mails()->opChannels, (std::vector<int>{4}));
    EXPECT_TRUE(mails()->isInOpMails("anything", 4));

    // The counts in the answer replace the held ones instead of being added: "T3" makes fightT 2.
    // The answer also mixes in a negative number, an object in place of text and a key that is no
    // number, which the reader has to get past without losing the good entries.
    server.setReply("mail.delete.batch", {{"RetObj", {{"1", "0"}, {"T3", "2"}, {"9", "4"}, {"x", "5"}, {"2", "-3"},
                                                      {"4", {{"no", "number"}}}}}});
    // Set before the call because the batch delete asks for this page on its own once the fight
    // channel is empty; f1 was its last mail.
    server.setReply("mread.batch", {{"result", json::array()}});
    mails()->removeAllOpMails();
    ASSERT_TRUE(waitFor("mail.delete.batch", 1));
    ASSERT_TRUE(waitFor("mread.batch", 1));
    // The selected channel 4 travels as "3", the same number that "T3" uses for the fight channel
    // in the answer.
    EXPECT_EQ(sentParams("mail.delete.batch")[0], (json{{"uids", "f1,g1"}, {"types", "3"}}));
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"g1", "n2", "n3"}))
        << "unsaved reward-free announcements and the fight report go, the rewarded and saved stay";
    const HVRMailCountObj& c = data()->mailCount;
    EXPECT_EQ(c.saveR, 0);
    EXPECT_EQ(c.fightT, 2);
    EXPECT_EQ(c.studioR, 0) << "a negative count is 0";
    EXPECT_EQ(c.modR, 0) << "a value that is no text is 0";
    EXPECT_EQ(shownHintText(), "Some mails stay");
    EXPECT_EQ(sentParams("mread.batch")[0], (json{{"type", 6}, {"num", 0}, {"offset", 20}}))
        << "the emptied fight channel loads its first page";
    EXPECT_TRUE(mails()->opMails.empty());
    EXPECT_TRUE(mails()->opChannels.empty());

    // Without a selected channel no "types" goes; with nothing selected nothing goes.
    mails()->addToOpMails("n2", 2);
    server.setReply("mail.delete.batch", json::object());
    mails()->removeAllOpMails();
    ASSERT_TRUE(waitFor("mail.delete.batch", 2));
    EXPECT_EQ(sentParams("mail.delete.batch")[1], (json{{"uids", "n2"}}));
    mails()->removeAllOpMails();
    pumpFrames(3);
    // Still 2, because the successful answer before had already emptied the selection.
    EXPECT_EQ(framesOf("mail.delete.batch").size(), 2u);

    // An error shows its text and keeps the selection for another try.
    mails()->addToOpMails("n3", 2);
    server.setReply("mail.delete.batch", {{"errorCode", "E100001"}});
    mails()->removeAllOpMails();
    ASSERT_TRUE(waitFor("mail.delete.batch", 3));
    // Unlike after a success, the selection is left as it was.
    EXPECT_EQ(mails()->opMails, (std::vector<std::string>{"n3"}));
    EXPECT_NE(mail("n3"), nullptr);
}

TEST_F(MailStoreTest, TheBatchRewardCollectsOnlyWhatHasARewardLeft) {
    // Four states of a reward: a has none, b's is already collected, c's is waiting, and f's is
    // waiting in a channel that gets selected as a whole.
    held({{"uid", "a"}, {"type", "2"}});
    held({{"uid", "b"}, {"type", "2"}, {"rewardId", "r"}, {"rewardStatus", "1"}});
    held({{"uid", "c"}, {"type", "2"}, {"rewardId", "r"}});
    held({{"uid", "f"}, {"type", "4"}, {"rewardId", "r"}});
    mails()->addToOpMails("a", 1);
    mails()->addToOpMails("b", 1);
    // Asking has a side effect: selected mails with nothing to collect are dropped, which here
    // empties the selection. The call to rewardAllOpMails after it then sends nothing, as the
    // first request seen below is the one for c.
    EXPECT_FALSE(mails()->canOpReward());
    EXPECT_TRUE(mails()->opMails.empty());
    mails()->rewardAllOpMails();
    mails()->addToOpMails("c", 1);
    mails()->addToOpMails("gone", 1);
    mails()->addToOpMails("", 4);
    server.setReply("mail.reward.batch", {{"goods", {{{"itemId", "200010"}, {"count", "1"}}}}, {"honor", "9"}});
    const size_t flying = flyingRewards();
    mails()->rewardAllOpMails();
    ASSERT_TRUE(waitFor("mail.reward.batch", 1));
    // "gone" is held nowhere and is still sent, so the dropping of mails touches only those known
    // to have no reward left. Channel 4 goes as "3" again.
    EXPECT_EQ(sentParams("mail.reward.batch")[0], (json{{"uids", "c,gone"}, {"types", "3"}}));
    EXPECT_EQ(mail("c")->rewardStatus, 1);
    EXPECT_EQ(mail("c")->status, 1);
    // f was never selected by its uid; the selected channel 4 covers it.
    EXPECT_EQ(mail("f")->rewardStatus, 1) << "a mail of the selected channel";
    EXPECT_EQ(mail("a")->rewardStatus, 0);
    EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 9);
    EXPECT_EQ(flyingRewards(), flying + 1) << "the goods fly; the reply names no resource to fly";
    EXPECT_TRUE(mails()->opMails.empty());
}

TEST_F(MailStoreTest, TheDetailGoesToTheParserOfItsKind) {
    struct Row {
        const char* type;
        std::vector<std::string> onRead;  // the parsers "mail.read" calls
        std::vector<std::string> onAdd;   // those of a mail added with its detail
    };
    const std::vector<std::string> text{"refreshMailContent(text)"};
    // Adding and reading do not always agree: types 5, 18, 1, 20 and 0 reach a parser when read
    // but not when added with their detail, and 21 reaches none either way. Type 30 goes through
    // two parsers, in this order.
    const Row rows[] = {
        {"4", {"refreshMailContent"}, {"refreshMailContent"}},
        {"5", {"refreshMailContent"}, {}},
        {"21", {}, {}},
        {"18", {"refreshAttackMonsterContnet"}, {}},
        {"36", {"refreshAttackMonsterContnet"}, {"refreshAttackMonsterContnet"}},
        {"1", {"refreshMailDialogContent"}, {}},
        {"20", {"refreshMailDialogContent"}, {}},
        {"25", {"refreshAllianceApplyContnet"}, {"refreshAllianceApplyContnet"}},
        {"32", {"refreshAllianceApplyContnet"}, {"refreshAllianceApplyContnet"}},
        {"30", {"refreshWorldBossConten", "refreshMailContent(text)"}, {"refreshWorldBossConten", "refreshMailContent(text)"}},
        {"33", {"refreshPrisonContent"}, {"refreshPrisonContent"}},
        {"38", {"refreshMissileContent"}, {"refreshMissileContent"}},
        {"26", {"refreshInviteTeleportContent"}, {"refreshInviteTeleportContent"}},
        {"2", text, text},
        {"0", text, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const std::string uid = std::string("t") + row.type;
        mails()->addMail(message({{"uid", uid}, {"type", row.type}, {"detail", {{"contents", "x"}, {"like", "1"}}}}),
                         true, true);
        // Looked up with find because [] would create an empty entry; a missing entry means that
        // no parser was called.
        const auto added = mails()->handedContents.find(uid);
        EXPECT_EQ(added == mails()->handedContents.end() ? std::vector<std::string>() : added->second.parsers, row.onAdd);
        mails()->parseDetail(mail(uid), message({{"u", uid}, {"contents", "y"}, {"like", "1"}}), false);
        const auto read = mails()->handedContents.find(uid);
        // Reading replaces the record of the adding instead of extending it: type 4 shows one
        // parser here, not two.
        EXPECT_EQ(read == mails()->handedContents.end() ? std::vector<std::string>() : read->second.parsers, row.onRead);
    }
    // The adding handed over "x", so "y" proves that the text of the later read took its place.
    EXPECT_EQ(mails()->handedContents["t2"].contents, "y");
    EXPECT_EQ(mail("t2")->like, 1) << "the other kinds take \"like\"";
    EXPECT_EQ(mail("t4")->like, 0);
    // The alliance-monster report reads its content.
    mails()->parseDetail(mail("t36"), message({{"attList", {{{"uid", "a"}, {"name", "Al"}, {"leader", "1"}}}}}), false);
    // The name comes from the "attList" entry whose "leader" is "1".
    EXPECT_EQ(dynamic_cast<HVRMailAllianceMonsterInfo*>(mail("t36"))->leaderName, "Al");
    // The record's class follows from the type at creation: 5 gives the resource record and 18 the
    // monster one. Later casts to these classes rely on it.
    EXPECT_NE(dynamic_cast<HVRMailResourceCellInfo*>(mail("t5")), nullptr);
    EXPECT_NE(dynamic_cast<HVRMailMonsterCellInfo*>(mail("t18")), nullptr);
}

TEST_F(MailStoreTest, UnsavingAndSelectionListsKeepTheirOrder) {
    held({{"uid", "a"}, {"type", "2"}, {"save", "1"}});
    held({{"uid", "b"}, {"type", "2"}});
    // With one argument the call treats mails by their save mark: a is saved, so it loses the mark
    // and stays, b is not and leaves, and x, held nowhere, is passed over.
    mails()->removeMail("a,b,x");
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(mail("a")->save, 0);
    // One pair of posts for the whole list, not a pair for each uid.
    EXPECT_EQ(posts.names, (std::vector<std::string>{"mailListChange", "mailsaveListChange"}));

    mails()->addFromUidsToOpMail("u1");
    mails()->addFromUidsToOpMail("u1");
    mails()->addFromUidsToOpMail("");
    EXPECT_EQ(mails()->opFromUids, (std::vector<std::string>{"u1"}));
    mails()->addToOpMails("a", 2);
    EXPECT_TRUE(mails()->canOp());
    // The channel has to be given again; with a gone nothing is selected and canOp turns false.
    mails()->removeFromOpMails("a", 2);
    EXPECT_FALSE(mails()->canOp());
    // Clears the sender uids along with the mails and channels, although they are kept in a list
    // of their own.
    mails()->clearOpMails();
    EXPECT_TRUE(mails()->opFromUids.empty());
    EXPECT_EQ(mails()->getMailTabTypeByInfo(mail("a")), 1);
    EXPECT_EQ(mails()->readMailContent(5), 5);
}

}  // namespace
