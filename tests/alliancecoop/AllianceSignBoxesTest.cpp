// The sign-in boxes: which box is claimed and claimable, the claim and its reply, the leader's
// reminder, the bar, and the sign-in dialog's sections and rings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/MRProgressBar.h"
#include "alliancecoop/AllianceCoopFixture.h"
#include "controller/PortActController.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/AllianceSignCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The player here is u1, who also leads alliance A1. In signrewards, k0 holds the number of boxes
// and k1 to k3 their thresholds, while r10 lists the rewards of the box at 10. A log entry reads
// threshold, underscore, alliance id. With 12 sign-ins and the log 5_A1, box 0 (5) is claimed, box
// 1 (10) is reached but unclaimed, and box 2 (20) is out of reach. Tests override single values
// from this state.
class AllianceSignBoxesTest : public AllianceCoopTest {
protected:
    void SetUp() override {
        AllianceCoopTest::SetUp();
        // UserDefault outlives a test, so a stamp left by another one would start the reminder
        // button disabled. TearDown clears it again for the tests that follow.
        UserDefault::getInstance()->setIntegerForKey(AllianceSignItemCell02::kStampKey, 0);
        HVRAllianceInfo& alliance = own();
        alliance.uid = "A1";
        alliance.leaderUid = "u1";
        alliance.signcount = 12;
        alliance.curMember = 1;
        // One reward is waiting, so a successful claim has a count to bring down to 0.
        alliance.allianceWageNum = 1;
        alliance.signrewards = dict({{"k0", "3"}, {"k1", "5"}, {"k2", "10"}, {"k3", "20"}, {"r10", "0,200001,2|0,200002,1"}});
        data()->playerInfo.alsignrewardlog = "5_A1";
    }
    void TearDown() override {
        UserDefault::getInstance()->setIntegerForKey(AllianceSignItemCell02::kStampKey, 0);
        // A claim's reply also reaches the port controller, so its shared data is dropped before
        // the next test.
        PortActController::purgeData();
        AllianceCoopTest::TearDown();
    }
    static HVRAllianceInfo& own() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }
    // The boxes on screen.
    AllianceSignItemCell02* boxes() {
        // The tests put their values into the shared player data before calling this, because the
        // view is built from what is stored then. Cells from earlier calls stay in the container,
        // so one test can compare several views.
        AllianceSignItemCell02* cell = AllianceSignItemCell02::create();
        if (cell) container->addChild(cell);
        return cell;
    }
    // Calls the handler itself, so a disabled or hidden button does not stop the tap. A test that
    // expects nothing to be sent therefore checks the handler's own guard, not just the button's
    // state.
    static void tapClaim(AllianceSignItemCell02* cell) {
        cell->onClickReceiveReward(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(AllianceSignBoxesTest, TheBoxAfterTheLastClaimedOneCanBeClaimed) {
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getClaimedCount(), 1);
    EXPECT_TRUE(cell->getClaimedMark(0)->isVisible());
    EXPECT_FALSE(cell->isClaimable(0));
    EXPECT_TRUE(cell->isClaimable(1));
    EXPECT_FALSE(cell->isClaimable(2));
    // Boxes are counted from 0 but their keys from k1, since k0 is the box count. Box 1 therefore
    // has key k2 and threshold 10.
    EXPECT_EQ(cell->getClaimThreshold(), "10");
    EXPECT_EQ(cell->getClaimKey(), "k2");
    EXPECT_TRUE(cell->getRewardButton(1)->isEnabled());
    EXPECT_EQ(cell->getCountLabel(2)->getString(), "20");
    EXPECT_EQ(cell->getDescriptionLabel()->getString(), "Sign in together");
}

TEST_F(AllianceSignBoxesTest, AClaimWaitsForItsReplyThenMarksTheBoxAndPutsTheReminderOnTheNext) {
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    tapClaim(cell);
    tapClaim(cell);
    // Two taps, yet exactly one command: the list must equal a single entry, and its condition is
    // the threshold as text, not the box index.
    ASSERT_EQ(sentParams("al.signreward"), std::vector<json>({{{"condition", "10"}}}));
    EXPECT_FALSE(cell->getRewardButton(1)->isEnabled()) << "no second claim in flight";

    // Emptied so that the counts below cover only what the reply sets off.
    posts.names.clear();
    answer(lastCommand("al.signreward"), {{"alsignrewardlog", "10_A1,5_A1"}});
    EXPECT_EQ(data()->playerInfo.alsignrewardlog, "10_A1,5_A1");
    EXPECT_EQ(cell->getClaimedCount(), 2);
    EXPECT_TRUE(cell->getClaimedMark(0)->isVisible());
    EXPECT_TRUE(cell->getClaimedMark(1)->isVisible());
    // The next box needs 20 and there are 12 sign-ins, so nothing is claimable and the leader's
    // view changes to the reminder.
    EXPECT_TRUE(cell->getClaimThreshold().empty());
    EXPECT_TRUE(cell->isReminderMode());
    // The reminder's box number counts from 1 while getRewardButton counts from 0, so box 3 and
    // button 2 are the same box.
    EXPECT_EQ(cell->getReminderBox(), 3);
    EXPECT_TRUE(cell->getRewardButton(2)->isVisible());
    EXPECT_TRUE(cell->getRewardButton(2)->isEnabled());
    EXPECT_EQ(own().allianceWageNum, 0);
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 1);
    EXPECT_EQ(posts.count(notice::kNewTimeRwdEnd), 1) << "the port took the reply";

    // A second reply (the reward show's) does not take the count below 0.
    cell->updateData(NetResult::createWithSuccess(dict({{"alsignrewardlog", "10_A1,5_A1"}})));
    EXPECT_EQ(own().allianceWageNum, 0);
}

// A time-out must undo the lock that the first tap set, without touching the waiting count. The
// second tap then sends a new command, which makes two in total.
TEST_F(AllianceSignBoxesTest, AFailedClaimFreesTheButtonAgain) {
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    tapClaim(cell);
    timeOut(lastCommand("al.signreward"));
    EXPECT_TRUE(cell->getRewardButton(1)->isEnabled());
    EXPECT_EQ(own().allianceWageNum, 1);
    tapClaim(cell);
    EXPECT_EQ(sentCount("al.signreward"), 2);
}

TEST_F(AllianceSignBoxesTest, TheLeadersReminderIsStampedOnlyWhenSent) {
    // A single entry is enough: 10 is the second threshold, so boxes 0 and 1 both count as
    // claimed. Box 2 needs 20 and is not reached with 12, which puts the view in reminder mode.
    data()->playerInfo.alsignrewardlog = "10_A1";
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->isReminderMode());
    ASSERT_EQ(cell->getReminderBox(), 3);
    ControlButton* remind = cell->getRewardButton(2);
    // The same handler serves both modes. With nothing to claim and the reminder showing, it sends
    // a mail instead of al.signreward.
    tapClaim(cell);
    ASSERT_EQ(sentParams("mail.send").size(), 1u);
    EXPECT_EQ(sentParams("mail.send")[0]["type"], 31);
    EXPECT_EQ(sentParams("mail.send")[0]["allianceId"], "A1");
    EXPECT_FALSE(remind->isEnabled());

    timeOut(lastCommand("mail.send"));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(AllianceSignItemCell02::kStampKey, 0), 0)
        << "a time-out is not a sent reminder";
    EXPECT_TRUE(cell->getRewardButton(2)->isEnabled());

    tapClaim(cell);
    // Clears the hint cards so that the text read below can only come from the successful reply.
    removeHintCards();
    answer(lastCommand("mail.send"), json::object());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(AllianceSignItemCell02::kStampKey, 0), kNow);
    EXPECT_FALSE(cell->getRewardButton(2)->isEnabled());
    EXPECT_EQ(shownHintText(), "Reminder sent");

    // Stamped today: a new view shows it disabled; a stamp of yesterday leaves it free.
    AllianceSignItemCell02* later = boxes();
    EXPECT_FALSE(later->getRewardButton(2)->isEnabled());
    // 86400 seconds is one day, so this stamp falls on the day before kNow.
    UserDefault::getInstance()->setIntegerForKey(AllianceSignItemCell02::kStampKey, kNow - 86400);
    AllianceSignItemCell02* nextDay = boxes();
    EXPECT_TRUE(nextDay->getRewardButton(2)->isEnabled());
}

TEST_F(AllianceSignBoxesTest, AMemberWhoIsNotTheLeaderGetsNoReminderButton) {
    own().leaderUid = "u2";
    data()->playerInfo.alsignrewardlog = "10_A1";
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getRewardButton(2)->isVisible());
    // Hiding the button is not enough, as this tap goes straight to the handler, which has to
    // refuse a non-leader as well.
    tapClaim(cell);
    EXPECT_EQ(sentCount("mail.send"), 0);
}

// Each row swaps the reward table and the log while the sign-in count stays at 12. An entry of
// another alliance still marks its box as claimed but blocks further claims: 5_B7 leaves one box
// claimed and nothing claimable, although 12 is past 10. Entries that cannot be split are skipped,
// as if the log were empty. A k0 of 7 is cut to the layout's 3 boxes, and a missing or non-numeric
// k0 gives none.
TEST_F(AllianceSignBoxesTest, LogsAndRewardTablesThatDoNotReadAsExpected) {
    struct Case {
        const char* name;
        json rewards;
        const char* log;
        int boxes;
        int claimed;
        const char* claimable;  ///< the claim threshold
        const char* description;
    };
    const json usual = {{"k0", "3"}, {"k1", "5"}, {"k2", "10"}, {"k3", "20"}};
    const Case cases[] = {
        {"another alliance's log", usual, "5_B7", 3, 1, "", "Claimed in another alliance"},
        {"an empty log", usual, "", 3, 0, "5", "Sign in together"},
        {"entries without parts", usual, "garbage,,", 3, 0, "5", "Sign in together"},
        {"all boxes claimed", usual, "20_A1,10_A1", 3, 3, "", "Sign in together"},
        {"more boxes than the layout", {{"k0", "7"}, {"k1", "5"}, {"k2", "10"}, {"k3", "20"}, {"k4", "30"}}, "20_A1", 3, 3,
         "", "Sign in together"},
        {"no box count", {{"k1", "5"}}, "", 0, 0, "", "Sign in together"},
        {"a count that is no number", {{"k0", "three"}, {"k1", "5"}}, "", 0, 0, "", "Sign in together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own().signrewards = dict(c.rewards);
        data()->playerInfo.alsignrewardlog = c.log;
        AllianceSignItemCell02* cell = boxes();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getBoxCount(), c.boxes);
        EXPECT_EQ(cell->getClaimedCount(), c.claimed);
        EXPECT_EQ(cell->getClaimThreshold(), c.claimable);
        EXPECT_EQ(cell->getDescriptionLabel()->getString(), c.description);
        // Also true for the rows with no boxes, where 0 equals 0; an empty table must not offer a
        // reminder either.
        if (c.claimed == c.boxes) {
            EXPECT_FALSE(cell->isReminderMode()) << "nothing is left to remind of";
        }
        // Commands sent for earlier rows would otherwise be counted against this one.
        clearSent();
        tapClaim(cell);
        if (std::string(c.claimable).empty()) {
            EXPECT_EQ(sentCount("al.signreward"), 0);
        }
    }
}

// Below the last threshold the bar is measured against a little more than that threshold: for 20
// the divisor is 22, so 11 gives 0.5 and 19 gives about 0.86. Reaching 20 jumps straight to 1.0,
// and going past it stays there. A last threshold of 0 or a negative count gives 0.0.
TEST_F(AllianceSignBoxesTest, TheBarIsFullFromTheLastThresholdOn) {
    struct Case {
        int signcount;
        int last;
        double fraction;
    };
    for (const Case& c : {Case{20, 20, 1.0}, Case{21, 20, 1.0}, Case{11, 20, 0.5}, Case{0, 20, 0.0}, Case{19, 20, 19.0 / 22},
                          Case{5, 0, 0.0}, Case{-3, 20, 0.0}}) {
        SCOPED_TRACE(std::to_string(c.signcount) + " of " + std::to_string(c.last));
        EXPECT_DOUBLE_EQ(AllianceSignItemCell02::barFraction(c.signcount, c.last), c.fraction);
    }
    own().signcount = 0;
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getBar(), nullptr);
    EXPECT_FALSE(cell->getBar()->isVisible()) << "an empty bar is hidden";
}

// --- the sign-in dialog ---

class AllianceSignDialogTest : public AllianceSignBoxesTest {
protected:
    // The tab is the index of the section that starts open, as the heights after open(2) show. The
    // step lets the dialog and its table settle before a test reads their cells.
    HVRAllianceSignDlg* open(int tab) {
        HVRAllianceSignDlg* dialog = HVRAllianceSignDlg::create(tab, false);
        if (!dialog) return nullptr;
        dialogs()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // Asks the dialog for the sizes it reports to its table, so the result shows which section is
    // open without looking at any cell.
    static std::vector<int> heights(HVRAllianceSignDlg* dialog) {
        std::vector<int> out;
        for (ssize_t i = 0; i < 3; ++i)
            out.push_back(static_cast<int>(dialog->tableCellSizeForIndex(dialog->getTable(), i).height));
        return out;
    }
    // Posts the notice that a header tap posts, with the cell as its object, so the dialog knows
    // which section is meant. A failed ASSERT here returns only from this helper, and the calling
    // test runs on.
    static void tapSection(HVRAllianceSignDlg* dialog, int section) {
        auto* cell = dynamic_cast<AllianceSignCell*>(dialog->getTable()->cellAtIndex(section));
        ASSERT_NE(cell, nullptr);
        postNotice(notice::kUpdateItemOrClose, cell);
    }
};

// A closed section is 106 high, the header alone. Open, the last one grows by 350 to 456 and the
// first by 360 to 466. Tapping the open section closes it.
TEST_F(AllianceSignDialogTest, SectionsOpenOneAtATime) {
    HVRAllianceSignDlg* dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(heights(dialog), std::vector<int>({106, 106, 456}));
    tapSection(dialog, 2);
    EXPECT_EQ(heights(dialog), std::vector<int>({106, 106, 106}));
    tapSection(dialog, 0);
    EXPECT_EQ(heights(dialog), std::vector<int>({466, 106, 106}));
    auto* first = dynamic_cast<AllianceSignCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // Exactly one child, so opening the section must not leave a second copy of the boxes in its
    // panel.
    ASSERT_EQ(first->getPanelNode()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<AllianceSignItemCell02*>(first->getPanelNode()->getChildren().at(0)), nullptr);
}

TEST_F(AllianceSignDialogTest, AHeaderDragOfMoreThanTwentyPointsTogglesNothing) {
    AllianceSignCell* cell = AllianceSignCell::create(1, false, false);
    ASSERT_NE(cell, nullptr);
    container->addChild(cell);
    step();
    struct Case {
        float travel;
        int posts;
    };
    // The limit itself still counts as a tap: 20 points post the notice and 21 do not, and the
    // direction makes no difference.
    for (const Case& c : {Case{21, 0}, Case{-21, 0}, Case{20, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.travel);
        posts.names.clear();
        Touch touch;
        touch.setTouchInfo(0, Vec2(100, 50), true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        // Only the vertical position changes between start and end, so the travel equals the row's
        // value.
        touch.setTouchInfo(0, Vec2(100, 50 + c.travel), false);
        cell->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(posts.count(notice::kUpdateItemOrClose), c.posts);
    }
}

// Red compares the sign-ins with the k2 threshold: 5 of 20 is 25 %. With no members or a k2 of 0
// it stays at 0 instead of dividing by zero. The other two goals count as 1 when they are 0, so a
// single contribution or mission already fills its ring. Larger ratios stop at 100: 50 of 20 would
// be 250 %.
TEST_F(AllianceSignDialogTest, TheRingsMeasureTheAlliancesDay) {
    struct Case {
        const char* name;
        int signcount, k2, members, contribution, green, missions, yellow;
        int red, blue, yellowRing;
    };
    const Case cases[] = {
        {"a quarter of the sign-ins", 5, 20, 1, 0, 1, 0, 1, 25, 0, 0},
        {"no members", 5, 20, 0, 0, 1, 0, 1, 0, 0, 0},
        {"a goal of 0", 5, 0, 1, 0, 1, 0, 1, 0, 0, 0},
        {"green and yellow of 0 count as 1", 0, 20, 1, 1, 0, 1, 0, 0, 100, 100},
        {"rings stop at 100 %", 50, 20, 1, 9, 3, 7, 2, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own().signcount = c.signcount;
        own().signrewards = dict({{"k0", "3"}, {"k1", "5"}, {"k2", std::to_string(c.k2)}, {"k3", "20"}});
        own().curMember = c.members;
        own().allianceContributionNum = c.contribution;
        own().green = c.green;
        own().allianceActiveGroupMissionNum = c.missions;
        own().yellow = c.yellow;
        HVRAllianceSignDlg* dialog = open(0);
        ASSERT_NE(dialog, nullptr);
        auto ring = [dialog](int tag) {
            auto* timer = dynamic_cast<ProgressTimer*>(dialog->getRingNode()->getChildByTag(tag));
            // A ring that cannot be found gives -1, which no row expects, so it is not mistaken
            // for an empty ring at 0.
            return timer ? static_cast<int>(timer->getPercentage()) : -1;
        };
        EXPECT_EQ(ring(HVRAllianceSignDlg::kRedRing), c.red);
        EXPECT_EQ(ring(HVRAllianceSignDlg::kBlueRing), c.blue);
        EXPECT_EQ(ring(HVRAllianceSignDlg::kYellowRing), c.yellowRing);
        // Takes this row's dialog away so that the next one is built from the next row's values.
        dialogs()->removeAllDialog();
    }
}

// The dialog's button obeys the same stamp key as the boxes, so a reminder stamped today from
// either place disables both. For a player who is not the leader it is hidden and disabled, even
// with no stamp.
TEST_F(AllianceSignDialogTest, OnlyTheLeaderSeesTheReminderAndOncePerDay) {
    struct Case {
        const char* leader;
        int stamp;
        bool visible, enabled;
    };
    for (const Case& c : {Case{"u1", 0, true, true}, Case{"u1", kNow, true, false}, Case{"u1", kNow - 86400, true, true},
                          Case{"u2", 0, false, false}}) {
        SCOPED_TRACE(std::string(c.leader) + " " + std::to_string(c.stamp));
        own().leaderUid = c.leader;
        UserDefault::getInstance()->setIntegerForKey(AllianceSignItemCell02::kStampKey, c.stamp);
        HVRAllianceSignDlg* dialog = open(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getReminderButton()->isVisible(), c.visible);
        EXPECT_EQ(dialog->getReminderButton()->isEnabled(), c.enabled);
        dialogs()->removeAllDialog();
    }
}

}  // namespace

namespace {

TEST_F(AllianceSignDialogTest, TheTitleButtonTogglesTheRingsExplanation) {
    HVRAllianceSignDlg* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    dialog->onProgressClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* detail = dynamic_cast<AllianceSignDetailed*>(dialogs()->getCurrentDialog());
    ASSERT_NE(detail, nullptr);
    // Sign-ins over the k2 threshold, the same pair the red ring uses. The text is not capped: 12
    // of 10 is shown as it is, while the ring stops at 100 %.
    EXPECT_EQ(detail->getSignCount()->getString(), "12/10");
    dialog->onProgressClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // One step lets the closing finish before the current dialog is checked.
    step();
    EXPECT_EQ(dynamic_cast<AllianceSignDetailed*>(dialogs()->getCurrentDialog()), nullptr);
}

}  // namespace

namespace {

// Box 1 stands at threshold 10, so its rewards come from r10, whose two entries are split at the
// bar character. The preview also carries the threshold and whether the box can be claimed.
TEST_F(AllianceSignBoxesTest, APreviewOpensTheBoxsRewardsAndAHintSaysWhyNot) {
    AllianceSignItemCell02* cell = boxes();
    ASSERT_NE(cell, nullptr);
    cell->onClickShowInfor(1);
    auto* show = dynamic_cast<HVRRwdShowDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->getRewards(), nullptr);
    EXPECT_EQ(show->getRewards()->count(), 2u);
    EXPECT_TRUE(show->getCanClaim());
    EXPECT_EQ(show->getStep(), "10");
    EXPECT_EQ(show->getKind(), 0);
    dialogs()->removeAllDialog();
    // There are three boxes, so index 5 is out of range. The dialogs were removed just before, so
    // a null here proves that nothing new opened.
    cell->onClickShowInfor(5);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "no box, no preview";

    struct Case {
        const char* log;
        const char* hint;
    };
    for (const Case& c : {Case{"5_A1", "Not yet"}, Case{"5_B7", "Claimed in another alliance"}}) {
        SCOPED_TRACE(c.log);
        data()->playerInfo.alsignrewardlog = c.log;
        AllianceSignItemCell02* shown = boxes();
        removeHintCards();
        // A different handler from the one tapClaim calls: this one answers with a hint, whose
        // text depends on whose alliance the log names.
        shown->onClickReward(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(shownHintText(), c.hint);
    }
}

}  // namespace
