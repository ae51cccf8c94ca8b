#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "mailbox/MailBoxFixture.h"
#include "model/HVRMailAllianceMonsterInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

using Road = HVRMailController::OpenRoad;

class MailOpeningTest : public MailBoxFixture {
protected:
    // Opens the held mail on a road as its caller does.
    void openOn(Road road, const std::string& uid) {
        HVRMailInfo* held = mail(uid);
        ASSERT_NE(held, nullptr) << uid;
        switch (road) {
            case Road::kNative: mails()->openMailReadPop(uid); break;
            case Road::kJava: mails()->showMailPopupFromAnroid(held); break;
            case Road::kMailBoxRow: HVRMailCell::create(held, nullptr)->showReadPopUp(); break;
            case Road::kChannelRow: MailSystemCell::create(held, nullptr)->showReadPopUp(); break;
        }
        pumpFrames(2);
    }
};

// Which reader each way in opens, what it does to the counters, the read request and the posts:
// one table over the controller's native open, the Java open, the mail box row and the channel row.
TEST_F(MailOpeningTest, EachRoadOpensTheReaderOfItsTableAndMarksTheMailRead) {
    struct Case {
        const char* what;
        Road road;
        json mail;
        std::function<void(HVRMailInfo&)> adjust;  // a field the wire does not give
        int HVRMailCountObj::*lowered;             // null: no counter changes
        bool statusSent;
        const char* reader;  // "" nothing opens
        int mode;
        int conversationType;  // 0: no conversation
        const char* posted;    // the post of an unread mail's open; null for none
    };
    const std::vector<Case> cases = {
        // The system mails and fight reports hold their detail: the reader asks nothing, so the post
        // counted is the opening's.
        {"native, a system mail", Road::kNative, mailOf("m11", 11, 0), [](HVRMailInfo& m) { m.isDetailLoaded = true; },
         &HVRMailCountObj::sysR, true,
         "MailReadPopUpView", 0, 0, notice::kMailSaveListChange},
        {"mail box row, a system mail", Road::kMailBoxRow, mailOf("m11", 11, 0),
         [](HVRMailInfo& m) { m.isDetailLoaded = true; }, &HVRMailCountObj::sysR, true,
         "MailReadPopUpView", 0, 0, notice::kMailListChange},
        {"channel row, a fight report", Road::kChannelRow, mailOf("f4", 4, 0),
         [](HVRMailInfo& m) { m.isDetailLoaded = true; }, &HVRMailCountObj::fightR, true, "HVRBattleReportMailDlg", 0,
         0, notice::kMailSaveListChange},
        {"native, a gathering folder", Road::kNative, mailOf("g5", 5, 0), nullptr, nullptr, false,
         "MailResourcePopUpView", 0, 0, notice::kMailSaveListChange},
        {"native, a fight report", Road::kNative, mailOf("f4", 4, 0), [](HVRMailInfo& m) { m.isDetailLoaded = true; },
         &HVRMailCountObj::fightR, true, "HVRBattleReportMailDlg", 0, 0, notice::kMailSaveListChange},
        {"native, a moderator mail of a player", Road::kNative, mailOf("d23", 23, 0), nullptr, &HVRMailCountObj::perR,
         true, "", 0, 23, notice::kMailSaveListChange},
        {"channel row, a moderator conversation of a moderator", Road::kChannelRow, mailOf("d24", 24, 0),
         [](HVRMailInfo& m) {
             m.channel = 5;
             m.unread = 2;  // a moderator conversation is unread while it holds unread messages
         },
         &HVRMailCountObj::modR, true, "", 0, 24,
         notice::kMailSaveListChange},
        {"native, a scout notice", Road::kNative, mailOf("s8", 8, 1), [](HVRMailInfo& m) { m.pointType = 10000; },
         nullptr, false, "MailReadPopUpView", 0, 0, nullptr},
        {"native, a scout report", Road::kNative, mailOf("s8", 8, 1), nullptr, nullptr, false, "HVRDetectMailDlg", 0,
         0, nullptr},
        {"native, a world boss mail of channel 1", Road::kNative, mailOf("w30", 30, 1),
         [](HVRMailInfo& m) { m.channel = 1; }, nullptr, false, "WorldBossRewardMailView", 0, 0, nullptr},
        {"native, a world boss mail of channel 4", Road::kNative, mailOf("w30", 30, 1), nullptr, nullptr, false,
         "WorldBossMailView", 0, 0, nullptr},
        {"Java, a world boss mail", Road::kJava, mailOf("w30", 30, 0), nullptr, nullptr, false, "WorldBossMailView",
         0, 0, nullptr},
        {"Java, a world boss reward", Road::kJava, mailOf("w30", 30, 0), [](HVRMailInfo& m) { m.worldBossReward = true; },
         nullptr, false, "WorldBossRewardMailView", 0, 0, nullptr},
        {"channel row, a missile report", Road::kChannelRow, mailOf("x38", 38, 1), nullptr, nullptr, false,
         "HVRMailMissileDlg", 0, 0, nullptr},
        {"native, a missile report", Road::kNative, mailOf("x38", 38, 1), nullptr, nullptr, false,
         "MailReadPopUpView", 0, 0, nullptr},
        {"mail box row, an office application", Road::kMailBoxRow, mailOf("o32", 32, 1), nullptr, nullptr, false,
         "MailReadPopUpView", 1, 0, nullptr},
        {"native, an office application", Road::kNative, mailOf("o32", 32, 1), nullptr, nullptr, false,
         "MailReadPopUpView", 0, 0, nullptr},
        {"native, an alliance monster report of channel 1", Road::kNative, mailOf("a36", 36, 1), nullptr, nullptr,
         false, "MailReadPopUpView", 0, 0, nullptr},
        {"mail box row, an alliance monster report", Road::kMailBoxRow, mailOf("a36", 36, 1), nullptr, nullptr, false,
         "HVRAllianceExploreMailDlg", 0, 0, nullptr},
        {"Java, a monster folder", Road::kJava, mailOf("k18", 18, 1), nullptr, nullptr, false, "MailMonsterListView",
         0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->mails.clear();
        data()->playerInfo.gmFlag = c.conversationType == 24 ? 2 : 0;
        counts() = HVRMailCountObj();
        HVRMailInfo* held = MailFixture::held(c.mail);
        ASSERT_NE(held, nullptr);
        if (c.adjust) c.adjust(*held);
        counts().sysR = counts().fightR = counts().perR = counts().modR = 5;
        const HVRMailCountObj before = counts();
        const size_t sentBefore = framesOf("mail.read.status").size();
        const size_t talksBefore = mails()->getOpenedConversations().size();
        forgetPosts();
        takeOpenedReaders();

        openOn(c.road, c.mail["uid"]);
        settleReplies();

        for (int HVRMailCountObj::*counter : {&HVRMailCountObj::sysR, &HVRMailCountObj::fightR, &HVRMailCountObj::perR,
                                               &HVRMailCountObj::modR})
            EXPECT_EQ(counts().*counter, before.*counter - (counter == c.lowered ? 1 : 0));
        const std::vector<json> sent = sentParams("mail.read.status");
        if (c.statusSent) {
            ASSERT_EQ(sent.size(), sentBefore + 1);
            EXPECT_EQ(sent.back(), (json{{"uid", c.mail["uid"]}, {"type", std::stoi(c.mail["type"].get<std::string>())}}));
        } else {
            EXPECT_EQ(sent.size(), sentBefore);
        }
        const auto readers = takeOpenedReaders();
        if (c.conversationType != 0) {
            EXPECT_TRUE(readers.empty());
            ASSERT_EQ(mails()->getOpenedConversations().size(), talksBefore + 1);
            EXPECT_EQ(mails()->getOpenedConversations().back().type, c.conversationType);
            EXPECT_EQ(mails()->getOpenedConversations().back().uid, "u9");
        } else if (std::string(c.reader).empty()) {
            EXPECT_TRUE(readers.empty() || !readers.back().opened);
        } else {
            ASSERT_EQ(readers.size(), 1u);
            EXPECT_EQ(readers[0].className, c.reader);
            EXPECT_EQ(readers[0].mode, c.mode);
            EXPECT_TRUE(readers[0].opened);
            EXPECT_EQ(currentDialogName(), c.reader);
        }
        // A moderator conversation stays unread while it holds unread messages.
        EXPECT_EQ(mail(c.mail["uid"])->status, c.conversationType == 24 ? 0 : 1);
        if (c.posted) {
            EXPECT_EQ(posts.count(c.posted), 1) << c.posted;
        }
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// A second open of a read mail changes nothing and posts nothing.
TEST_F(MailOpeningTest, OpeningAReadFightReportAgainChangesNothing) {
    HVRMailInfo* report = held(mailOf("f4", 4, 0));
    ASSERT_NE(report, nullptr);
    report->isDetailLoaded = true;  // the reader asks for no content
    counts().fightR = 3;
    mails()->openMailReadPop("f4");
    settleReplies();
    EXPECT_EQ(counts().fightR, 2);
    dialogs()->removeAllDialog();
    forgetPosts();
    mails()->openMailReadPop("f4");
    settleReplies();
    EXPECT_EQ(counts().fightR, 2);
    EXPECT_EQ(framesOf("mail.read.status").size(), 1u);
    EXPECT_EQ(posts.count(notice::kMailSaveListChange), 0);
    EXPECT_EQ(takeOpenedReaders().size(), 2u) << "the reader opens both times";
}

// Counters never fall below 0, and a uid not held opens nothing.
TEST_F(MailOpeningTest, CountersStopAtZeroAndUnknownUidsOpenNothing) {
    held(mailOf("m11", 11, 0));
    counts().sysR = 0;
    mails()->openMailReadPop("m11");
    EXPECT_EQ(counts().sysR, 0);
    takeOpenedReaders();
    forgetPosts();
    mails()->openMailReadPop("nobody");
    mails()->showMailPopupFromAnroid(nullptr);
    EXPECT_TRUE(takeOpenedReaders().empty());
    EXPECT_EQ(posts.count(notice::kMailSaveListChange), 0);
}

// A type-36 mail whose record is a plain mail opens nothing from the mail box row, yet is read.
TEST_F(MailOpeningTest, AnAllianceMonsterMailOfAnotherRecordKindOpensNothing) {
    HVRMailInfo* plain = HVRMailInfo::create();
    plain->parse(message(mailOf("a36", 36, 0)));
    data()->mails["a36"] = plain;
    ASSERT_EQ(dynamic_cast<HVRMailAllianceMonsterInfo*>(mail("a36")), nullptr);
    HVRMailCell::create(plain, nullptr)->showReadPopUp();
    pumpFrames(2);
    EXPECT_EQ(plain->status, 1);
    const auto readers = takeOpenedReaders();
    ASSERT_EQ(readers.size(), 1u);
    EXPECT_EQ(readers[0].className, "");
    EXPECT_FALSE(readers[0].opened);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

// The nearly-full warning: from 300 mails, the full text from 500, once per process.
TEST_F(MailOpeningTest, TheNearlyFullWarningShowsOnceByTheTotal) {
    struct Case {
        int total;
        const char* shown;
    };
    for (const Case& c : {Case{299, ""}, Case{499, "The mail box is nearly full"}, Case{500, "The mail box is full"}}) {
        SCOPED_TRACE(c.total);
        mails()->mailWarningShown = false;
        counts().total = c.total;
        mails()->showMailWarning();
        pumpFrames(2);
        EXPECT_EQ(shownNotice(), c.shown);
        EXPECT_EQ(mails()->mailWarningShown, c.total >= 300);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
    // Opened again in the same process: no warning.
    ASSERT_NE(openBox(), nullptr);
    EXPECT_EQ(currentDialogName(), "MailPopUpView");
}

// The Java mail list's operations run on the main thread only: from another thread nothing is
// sent, stored or removed.
TEST_F(MailOpeningTest, TheJavaMailOperationsRefuseOtherThreads) {
    held(mailOf("m11", 11, 1));
    std::thread java([] {
        mails()->deleteMailFromAndroid(1, 11, "m11", "");
        mails()->deleteMailBySelectFromAndroid("m11", "11");
        mails()->getMailRewardBySelectFromAndroid("m11", "11");
    });
    java.join();
    Dictionary* handed = message(mailOf("j1", 11, 0));
    handed->retain();
    std::thread other([handed] { mails()->addMailFromAndroidToList(handed, false); });
    other.join();
    handed->release();
    settleReplies();
    EXPECT_NE(mail("m11"), nullptr);
    EXPECT_EQ(mail("m11")->rewardStatus, 0);
    EXPECT_EQ(mail("j1"), nullptr);
    for (const char* cmd : {"mail.delete", "mail.delete.batch", "mail.reward.batch"})
        EXPECT_TRUE(framesOf(cmd).empty()) << cmd;
}

}  // namespace

namespace {

// The preview card of a battle report: the outcome phrase and the kills and losses of the
// player's side; a report without a card and a uid not held show none.
TEST_F(MailOpeningTest, TheBattleCardTellsTheOutcomeOfThePlayersSide) {
    HVRMailInfo* report = held(mailOf("b4", 4, 1));
    report->battleType = 3;
    report->atkUser = message(json{{"uid", "u77"}, {"name", "Tester"}});
    report->defUser = message(json{{"uid", "u9"}, {"name", "Nia"}});
    report->winner = "u77";
    report->atkArmyTotal = message(json{{"kill", "1234"}, {"dead", "56"}});
    Array* generals = Array::create();
    generals->addObject(Dictionary::create());
    report->atkGen = generals;
    mails()->showMailTips("b4");
    ASSERT_NE(shownFlyHint(), nullptr);
    EXPECT_EQ(shownFlyHint()->getTitleText()->getString(), "Victory");
    EXPECT_EQ(shownHintText(), "Kills 1,234 Losses 56 ...");
    removeHintCards();
    report->battleType = 2;
    mails()->showMailTips("b4");
    mails()->showMailTips("nobody");
    mails()->showMailTips("18");
    EXPECT_EQ(shownFlyHint(), nullptr);
}

}  // namespace
