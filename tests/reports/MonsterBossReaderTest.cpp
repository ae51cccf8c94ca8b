// The monster attack and world boss readers against the development server: the chest and the
// collect button through "mail.reward" (success, already collected, refused, no answer), the
// boss's hit points, the player's share and the reward boxes, content asked for once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRClock.h"
#include "reports/FindingsFixture.h"
#include "view/dialog/mail/HVRAttackMonsterMailDlg.h"
#include "view/dialog/mail/WorldBossMailView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The cases share one server, one record store and one dialog stack through the fixture. That is
// why the loops close their readers at the end of every round and why frame counts run on from one
// round to the next within a test.
class MonsterBossReaderTest : public FindingsFixture {
protected:
    // Taps the node's centre.
    template <typename Reader>
    static void tap(Reader* reader, Node* node) {
        // The touch starts and ends on the same point, so it carries no travel. Both handlers are
        // called directly and the result of onTouchBegan is dropped, so the end of the touch
        // arrives even if the reader declined its start.
        const Vec2 at = centreOf(node);
        Touch touch = touchFromTo(at, at);
        reader->onTouchBegan(&touch, nullptr);
        reader->onTouchEnded(&touch, nullptr);
    }
    // Steps past the command time-out while nothing answers.
    void outwait() {
        pumpFrames(3);
        // The monotonic clock is moved by hand, so a silent server costs no real waiting. Whatever
        // the time-out sets off is then worked through by settleReplies.
        HVRClock::advanceMonotonic(61);
        settleReplies();
    }
    // The hit points travel as strings: mchp is what is left and mmhp the full amount, so "300"
    // and "1000" must read as 30.0%. Strings also let a case send "0" or "-4" as the full amount.
    static json boss(const std::string& mchp, const std::string& mmhp, const json& attackers) {
        return {{"def", {{"id", "250001"}, {"mchp", mchp}, {"mmhp", mmhp}}}, {"xy", "721801"}, {"attList", attackers}};
    }
    // Just the fields that vary between cases are parameters. A leader of "1" puts the name into
    // the leaders' line and kill feeds the share in percent, while dead is fixed at 3, which the
    // own line has to show.
    static json attacker(const std::string& uid, const std::string& name, const std::string& leader,
                         const std::string& kill) {
        return {{"uid", uid}, {"name", name}, {"leader", leader}, {"pic", "g012"}, {"picVer", "0"},
                {"att", {{"kill", kill}, {"dead", "3"}, {"hurt", "9"}}}};
    }
};

// The first three values choose the body handed to serveReward. kSilence is different: it is
// produced by setSilent, and no body reaches the reader.
enum class Reply { kSuccess, kCollected, kRefused, kSilence };

// "Already collected" ends like a success: the status becomes 1 and the chest stays away. A
// refusal and a time-out both leave the status at 0 and must bring the chest back, or the player
// could not try again.
TEST_F(MonsterBossReaderTest, TheChestHidesAtTheTapAndComesBackWhenTheRewardIsRefused) {
    const struct {
        const char* uid;
        Reply reply;
        bool chestAfter;
        int statusAfter;
    } cases[] = {{"ma-ok", Reply::kSuccess, false, 1},
                 {"ma-had", Reply::kCollected, false, 1},
                 {"ma-no", Reply::kRefused, true, 0},
                 {"ma-mute", Reply::kSilence, true, 0}};
    // Counts over all four cases, because framesOf keeps the frames of earlier rounds. The third
    // case therefore expects a total of 3, not 1.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        // The silent case falls through to "refused" here as well. It makes no difference, since
        // the next line keeps the server from answering at all.
        serveReward(c.reply == Reply::kSuccess ? "success" : c.reply == Reply::kCollected ? "collected" : "refused");
        server.setSilent("mail.reward", c.reply == Reply::kSilence);
        HVRAttackMonsterMailDlg* reader =
                show(HVRAttackMonsterMailDlg::create(withContent(c.uid, 18, content(18), {{"rewardId", "goods,200010,2"}})));
        // A fatal check, because every line below follows the pointer.
        ASSERT_NE(reader, nullptr);
        ASSERT_TRUE(reader->getChest()->isVisible());
        tap(reader, reader->getChest());
        EXPECT_FALSE(reader->getChest()->isVisible()) << "hidden at the tap";
        EXPECT_EQ(reader->getMail()->rewardStatus, 0) << "the status waits for the reply";
        // This second tap lands while the first request is still open and the chest is hidden. It
        // must not send anything, which the frame count below proves.
        tap(reader, reader->getChest());
        // The request has to be at the server before the clock is moved. Otherwise the silent case
        // would not show a time-out of a request that really went out.
        ASSERT_TRUE(server.waitForReceived("mail.reward", 5000));
        if (c.reply == Reply::kSilence)
            outwait();
        else
            settleReplies();
        EXPECT_EQ(framesOf("mail.reward").size(), ++sent) << "one request for two taps";
        // The type goes out as a number here, while "mail.read" sends it as a string.
        EXPECT_EQ(lastSent("mail.reward"), (json{{"uid", c.uid}, {"type", 18}}));
        EXPECT_EQ(reader->getChest()->isVisible(), c.chestAfter);
        EXPECT_EQ(mail(c.uid)->rewardStatus, c.statusAfter);
        // Where the chest is back, the reader must no longer count as collecting. For the two
        // cases that end collected the condition asks nothing of the flag.
        EXPECT_FALSE(reader->isCollecting() && c.chestAfter);
        closeAll();
    }
    // Lifts the silence that the last case switched on.
    server.setSilent("mail.reward", false);
}

// The button depends on the game master flag alone: the third case has no report to name and still
// shows it. The second half opens a reader before its content is there and checks that it draws
// exactly when its own answer comes.
TEST_F(MonsterBossReaderTest, TheMonsterFrameIsDrawnOnceItsContentCameAndReplaysOnlyForAGameMaster) {
    const struct {
        const char* uid;
        int gmFlag;
        const char* reportUid;
        bool button;
    } cases[] = {{"mb-0", 0, "fight-18", false}, {"mb-1", 1, "fight-18", true}, {"mb-1-none", 1, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        // Set before the reader is created, so the reader is built under the flag of this case.
        data()->playerInfo.gmFlag = c.gmFlag;
        // The content parser fills nothing of a type-18 record: the fight report comes with the record.
        HVRMailInfo* record = withContent(c.uid, 18, content(18));
        ASSERT_NE(record, nullptr);
        record->reportUid = c.reportUid;
        HVRAttackMonsterMailDlg* reader = show(HVRAttackMonsterMailDlg::create(record));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getBattleBtn()->isVisible(), c.button);
        EXPECT_EQ(reader->getText("m_totalText")->getString(), "total 1");
        EXPECT_EQ(reader->getUpNode()->getPosition(), Vec2(0, -300));
        EXPECT_EQ(reader->getScrollView()->getContainer()->getContentSize().height, 608);
        EXPECT_FALSE(reader->getText("m_firstKillHint")->isVisible());
        EXPECT_EQ(reader->getPicNode()->getChildren().size(), 1u);
        AnimationManager* manager = reader->getAnimationManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->getRunningSequenceName(), "Loop");
        // Looks at the first character of the report's uid, so an empty string counts as no
        // report.
        if (c.button && *c.reportUid) {
            reader->onBattleClick();
            // The second case is the only one that sends "fight.report", so one frame in total is
            // enough to wait for.
            ASSERT_TRUE(waitFor("fight.report", 1));
            EXPECT_EQ(lastSent("fight.report").value("reportUid", ""), "fight-18");
        } else if (c.button) {
            // Without a report to name, the game master's tap asks for nothing.
            reader->onBattleClick();
            pumpFrames(3);
            // The one frame is still that of the case before. A total of 1 therefore means that
            // this tap added none.
            EXPECT_EQ(framesOf("fight.report").size(), 1u);
        }
        closeAll();
    }

    // Opened before its content: one request, drawn on its own arrival only.
    data()->playerInfo.gmFlag = 0;
    // Unlike withContent above, held gives a record whose content is yet to be fetched, so opening
    // the reader has to ask for it.
    HVRMailInfo* late = held(fields("mb-late", 18));
    serveContent("mb-late", content(18));
    // The delay keeps the answer away long enough to look at the empty reader and to post a notice
    // for another mail first.
    server.setDelay("mail.read", 300);
    HVRAttackMonsterMailDlg* reader = show(HVRAttackMonsterMailDlg::create(late));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->getPicNode()->getChildren().empty());
    // The notice carries the uid of the mail whose content came. A reader that ignored the uid
    // would draw here, before it has anything to show.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_TRUE(reader->getPicNode()->getChildren().empty());
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(framesOf("mail.read").size(), 1u);
    EXPECT_EQ(reader->getPicNode()->getChildren().size(), 1u);
}

// Both percentages are taken of the full hit points. In the first case 300 of 1000 gives 30.0% and
// a bar scale of 0.3, and the player's 250 of 1000 gives 25.0%. A full amount of 0 or -4 must give
// 0.0% and an empty bar instead of a division.
TEST_F(MonsterBossReaderTest, TheBossReadsItsHitPointsAndThePlayersShareWithoutDividingByZero) {
    // Tester is placed between the two leaders but is none, so the line must read "AB": names in
    // list order, joined without a separator. The entry u77 is the player's own; the case that
    // lists u9 alone expects no own line.
    const json leadersAround = json::array({attacker("u9", "A", "1", "400"), attacker("u77", "Tester", "0", "250"),
                                            attacker("u8", "B", "1", "50")});
    const struct {
        const char* uid;
        json detail;
        const char* life;
        float bar;
        const char* kill;    ///< null: no own line
        const char* leaders;
    } cases[] = {
            {"wb-third", boss("300", "1000", leadersAround), "30.0%", 0.3f, "25.0%", "led by AB"},
            {"wb-zero", boss("300", "0", leadersAround), "0.0%", 0, "0.0%", "led by AB"},
            {"wb-gone", boss("300", "-4", json::array({attacker("u77", "Tester", "1", "10")})), "0.0%", 0, "0.0%",
             "led by Tester"},
            {"wb-absent", boss("500", "1000", json::array({attacker("u9", "A", "1", "400")})), "50.0%", 0.5f, nullptr,
             nullptr},
            {"wb-nolist", {{"def", {{"id", "250001"}, {"mchp", "1000"}, {"mmhp", "1000"}}}, {"xy", "721801"}}, "100.0%", 1,
             nullptr, nullptr},
    };
    // The last two cases reach the same result in different ways: one has a list without the
    // player, the other has no "attList" key at all. Neither may disturb the boss's own hit
    // points.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        WorldBossMailView* reader = show(WorldBossMailView::create(withContent(c.uid, 30, c.detail)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getText("m_monsterLifeText")->getString(), c.life);
        EXPECT_FLOAT_EQ(reader->getBar()->getScaleX(), c.bar);
        EXPECT_EQ(reader->getText("m_monsterNameText")->getString(), "Frost Giant");
        EXPECT_EQ(reader->getText("m_attackText")->getString(), "You vs Frost Giant");
        EXPECT_EQ(reader->getText("m_upTitle")->getString(), "137451");
        EXPECT_FALSE(reader->getShareBtn()->isVisible());
        // The own line and the leaders' text are checked together, since the table gives both or
        // neither.
        if (c.kill) {
            EXPECT_EQ(reader->getText("m_killCountTxt")->getString(), c.kill);
            EXPECT_EQ(reader->getText("m_upNodeText")->getString(), c.leaders);
            EXPECT_EQ(reader->getNameTxt()->getString(), "Tester");
            EXPECT_EQ(reader->getText("m_deadCountTxt")->getString(), "3");
            EXPECT_EQ(reader->getText("m_killTxt")->getString(), "105543:");
            EXPECT_EQ(reader->getPicNode()->getChildren().size(), 1u);
        } else {
            // An empty text is expected here, not "0.0%": a player who took no part differs from
            // one whose share is nothing.
            EXPECT_EQ(reader->getText("m_killCountTxt")->getString(), "") << "no own line";
            EXPECT_EQ(reader->getNameTxt()->getString(), "");
        }
        closeAll();
    }
}

// Rewards are split at "|" and the third part of each is the amount. Five rewards fill the boxes
// with 1, 2 and 3 and drop the rest, and a reward with no third part shows "0". The button needs
// both a reward and a status of 0, so it is off for "wr-one-had" and for "wr-none".
TEST_F(MonsterBossReaderTest, TheBossFillsUpToThreeBoxesAndCoversThemOnceCollected) {
    const struct {
        const char* uid;
        const char* rewardId;
        const char* status;
        std::vector<std::string> numbers;  ///< boxes 1 to 3; "" keeps the layout's text
        bool covered;
        bool button;
    } cases[] = {
            {"wr-five", "goods,200010,1|goods,200011,2|goods,200012,3|goods,200013,4|goods,200014,5", "0",
             {"1", "2", "3"}, false, true},
            {"wr-one", "goods,200010,7", "0", {"7", "", ""}, false, true},
            {"wr-one-had", "goods,200010,7", "1", {"7", "", ""}, true, false},
            {"wr-short", "goods,200010|goods,200011,4", "0", {"0", "4", ""}, false, true},
            {"wr-none", "", "0", {"", "", ""}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        WorldBossMailView* reader = show(WorldBossMailView::create(
                withContent(c.uid, 30, content(30), {{"rewardId", c.rewardId}, {"rewardStatus", c.status}})));
        ASSERT_NE(reader, nullptr);
        for (int box = 1; box <= 3; ++box) {
            // Boxes count from 1 and the table from 0, hence the box - 1.
            EXPECT_EQ(reader->getRewardNum(box)->getString(), c.numbers[static_cast<size_t>(box - 1)]) << box;
            const bool filled = !c.numbers[static_cast<size_t>(box - 1)].empty();
            // A cover belongs to a filled box only: in "wr-one-had" box 1 is covered while boxes 2
            // and 3 stay bare although the mail is collected.
            EXPECT_EQ(reader->getRewardCover(box)->isVisible(), filled && c.covered) << box;
        }
        EXPECT_EQ(reader->getRewardBtn()->isEnabled(), c.button);
        closeAll();
    }
}

// The same four replies as for the chest, but the button is switched off rather than hidden. It
// stays off after a success or "already collected", and comes back after a refusal or a time-out.
TEST_F(MonsterBossReaderTest, TheCollectButtonFollowsTheRewardReply) {
    const struct {
        const char* uid;
        Reply reply;
        bool covered;
        bool button;
    } cases[] = {{"wc-ok", Reply::kSuccess, true, false},
                 {"wc-had", Reply::kCollected, true, false},
                 {"wc-no", Reply::kRefused, false, true},
                 {"wc-mute", Reply::kSilence, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        serveReward(c.reply == Reply::kSuccess ? "success" : c.reply == Reply::kCollected ? "collected" : "refused");
        server.setSilent("mail.reward", c.reply == Reply::kSilence);
        WorldBossMailView* reader = show(
                WorldBossMailView::create(withContent(c.uid, 30, content(30), {{"rewardId", "goods,200010,2"}})));
        ASSERT_NE(reader, nullptr);
        // Calls the handler directly, so this test says nothing about touch handling.
        reader->onGetRewardBtnPressed();
        EXPECT_FALSE(reader->getRewardBtn()->isEnabled()) << "off while the reply is awaited";
        ASSERT_TRUE(server.waitForReceived("mail.reward", 5000));
        if (c.reply == Reply::kSilence)
            outwait();
        else
            settleReplies();
        // The mail has a single reward, so box 1 is the one that can be covered.
        EXPECT_EQ(reader->getRewardCover(1)->isVisible(), c.covered);
        EXPECT_EQ(reader->getRewardBtn()->isEnabled(), c.button);
        closeAll();
    }
    server.setSilent("mail.reward", false);
}

// Until the detail comes the reader must stand with neither hit points nor a list of attackers.
// One arrival then fills the life text, the leaders and the player's share together.
TEST_F(MonsterBossReaderTest, ABossReportWithoutItsDetailAsksOnceAndDrawsOnItsArrival) {
    HVRMailInfo* record = held(fields("wd-late", 30, {{"rewardId", "goods,200010,2"}}));
    ASSERT_NE(record, nullptr);
    serveContent("wd-late", content(30));
    // Holds the answer back so that the undrawn state and the notice for another mail can be
    // checked before it.
    server.setDelay("mail.read", 300);
    WorldBossMailView* reader = show(WorldBossMailView::create(record));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getText("m_monsterLifeText")->getString(), "0.0%") << "nothing to divide yet";
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_EQ(reader->getText("m_monsterLifeText")->getString(), "0.0%");
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(framesOf("mail.read").size(), 1u);
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "wd-late"}, {"type", "30"}}));
    EXPECT_EQ(reader->getText("m_monsterLifeText")->getString(), "30.0%");
    EXPECT_EQ(reader->getText("m_upNodeText")->getString(), "led by AB");
    EXPECT_EQ(reader->getText("m_killCountTxt")->getString(), "25.0%");
}

// The readers must keep their record alive themselves. Once the box is emptied, a reader with a
// bare pointer into it, or one that looked its mail up again by uid, would fail on the notices
// below.
TEST_F(MonsterBossReaderTest, TheReadersHoldTheirReportWhenTheMailBoxLetsItGo) {
    HVRAttackMonsterMailDlg* monster = show(HVRAttackMonsterMailDlg::create(withContent("hold-18", 18, content(18))));
    ASSERT_NE(monster, nullptr);
    // Opened as already collected, so the cover is there from the start and has to outlast the
    // notices.
    WorldBossMailView* boss = show(WorldBossMailView::create(
            withContent("hold-30", 30, content(30), {{"rewardId", "goods,200010,2"}, {"rewardStatus", "1"}})));
    ASSERT_NE(boss, nullptr);
    // A re-login empties the box while the readers are open.
    data()->mails.clear();
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    // Both readers are open, so each hears the notices for its own uid and for the other's.
    for (const char* uid : {"hold-18", "hold-30"}) {
        notices->postNotification(notice::kMailGetRewardRefresh, String::create(uid));
        notices->postNotification(notice::kMailContentRead, String::create(uid));
    }
    EXPECT_EQ(monster->getMail()->uid, "hold-18");
    EXPECT_EQ(boss->getMail()->uid, "hold-30");
    EXPECT_TRUE(boss->getRewardCover(1)->isVisible());
    EXPECT_EQ(boss->getText("m_monsterLifeText")->getString(), "30.0%");
}

}  // namespace
