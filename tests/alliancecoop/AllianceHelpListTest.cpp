// The alliance help list: its order, the pending-help count, the pushes, help one and help all.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancecoop/AllianceCoopFixture.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/AllianceHelpViewCell.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Feeds the help dialog with records built here, either as the answer to its list command or as
// pushed notices, and checks the rows, the order and the player's pending count. A record with
// stats 1 comes from another member, u9, and can be helped; one with stats 0 comes from u1 and is
// the player's own. A test opens the dialog first, since a command can be answered or timed out
// only after it was sent. The pending count lives in the global player data, so it is checked
// apart from the dialog's list.
json helpRecord(const std::string& id, int stats, int now = 1, int max = 5) {
    return {{"helpId", id}, {"name", "Ann " + id}, {"stats", stats}, {"nowcount", now}, {"maxcount", max},
            {"qType", 0}, {"level", 3}, {"itemId", "423000"}, {"senderId", stats == 1 ? "u9" : "u1"}};
}

class AllianceHelpListTest : public AllianceCoopTest {
protected:
    // Leaves the list command unanswered, so the caller decides whether it succeeds, fails or
    // times out. A null dialog is passed on for the caller's ASSERT to catch.
    HVRAllianceHelpDlg* open() {
        HVRAllianceHelpDlg* dialog = HVRAllianceHelpDlg::create();
        if (!dialog) return nullptr;
        dialogs()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // The list answered with helps a, b, c, d of stats 0, 1, 0, 1.
    HVRAllianceHelpDlg* openFour() {
        HVRAllianceHelpDlg* dialog = open();
        if (!dialog) return nullptr;
        // Looks up the command that open() has just sent, so the order of the two calls matters.
        answer(lastCommand("al.showhelp"),
               {{"helps", json::array({helpRecord("a", 0), helpRecord("b", 1), helpRecord("c", 0), helpRecord("d", 1)})}});
        return dialog;
    }
    // Returns the ids in the dialog's own order, so one comparison covers both which rows are
    // there and how they are sorted.
    static std::vector<std::string> ids(HVRAllianceHelpDlg* dialog) {
        std::vector<std::string> out;
        for (const HVRAllianceHelpInfo& help : dialog->getHelps()) out.push_back(help.getHelpId());
        return out;
    }
    static int count() { return HVRGlobalData::shared()->playerInfo.allianceHelpCount; }
};

TEST_F(AllianceHelpListTest, OwnRequestsComeFirstAndTheHelpableOnesAreCounted) {
    HVRAllianceHelpDlg* dialog = openFour();
    ASSERT_NE(dialog, nullptr);
    // Arriving as a, b, c, d, the own requests are put at the front one after another: a first,
    // then c before it. The helpable b and d keep their order of arrival behind them.
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a", "b", "d"}));
    // b and d have stats 1; own requests do not count.
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(dialog->getSpinner(), nullptr);
    EXPECT_TRUE(dialog->getHelpAllButton()->isEnabled());
    EXPECT_FALSE(dialog->getTipText()->isVisible());
    EXPECT_EQ(dialog->getHelps()[0].getBuildingName(), "Farm");
    ASSERT_NE(dialog->getTable()->cellAtIndex(0), nullptr);
    auto* own = dynamic_cast<AllianceHelpViewCell*>(dialog->getTable()->cellAtIndex(0));
    // Row 2 is b, the first helpable request after the two own ones.
    auto* helpable = dynamic_cast<AllianceHelpViewCell*>(dialog->getTable()->cellAtIndex(2));
    ASSERT_TRUE(own && helpable);
    EXPECT_FALSE(own->getHelpButton()->isVisible());
    EXPECT_TRUE(helpable->getHelpButton()->isVisible());
    EXPECT_EQ(helpable->getDescText()->getString(), "Build Farm to level 3");
    EXPECT_EQ(helpable->getProgressText()->getString(), "Help 1/5");
    // 1 help of 5 gives 1 / 5 = 0.2 of the bar's width.
    EXPECT_FLOAT_EQ(helpable->getProgressBar()->getScaleX(), 0.2f);
}

TEST_F(AllianceHelpListTest, AFullProgressDropsAHelpableRequestAndKeepsAnOwnOne) {
    HVRAllianceHelpDlg* dialog = openFour();
    ASSERT_NE(dialog, nullptr);
    // Opening the list may already have posted notices, so the record is cleared and the count
    // below covers just the five pushes.
    posts.names.clear();
    // b needs 5 helps and now has them, so there is nothing left to help and it is dropped.
    postNotice(notice::kAllianceHelpOneNum, dict({{"helpId", "b"}, {"nowCount", 5}}));
    postNotice(notice::kAllianceHelpOneNum, dict({{"helpId", "a"}, {"nowCount", 5}}));
    postNotice(notice::kAllianceHelpOneNum, dict({{"helpId", "d"}, {"nowCount", 3}}));
    // A push without an id, and below it one that is no dictionary, must change nothing and be
    // passed over without an error.
    postNotice(notice::kAllianceHelpOneNum, dict({{"nowCount", 9}}));
    postNotice(notice::kAllianceHelpOneNum, String::create("d"));
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a", "d"}));
    EXPECT_EQ(dialog->getHelps()[1].getCurrentHelp(), 1) << "a full own request keeps its old count";
    // d has moved up to index 2 because b is gone.
    EXPECT_EQ(dialog->getHelps()[2].getCurrentHelp(), 3);
    // The pushes for b, a and d each announce a change, even the one for a that leaves its count
    // alone; the two unreadable ones announce none.
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 3);
}

TEST_F(AllianceHelpListTest, HelpAllLeavesTheOwnRequestsAndZeroesTheCount) {
    HVRAllianceHelpDlg* dialog = openFour();
    ASSERT_NE(dialog, nullptr);
    // Clears earlier hints, so the text read below can come from this click alone.
    removeHintCards();
    dialog->onClickHellpAll(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a"}));
    // No reply has been given at this point: help all empties the list and the count at once,
    // unlike helping one, which waits.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(sentCount("al.helpall"), 1);
    EXPECT_EQ(shownHintText(), "Everyone is helped");
    // Only own requests are left, so there is nobody to help.
    EXPECT_FALSE(dialog->getHelpAllButton()->isEnabled());
}

TEST_F(AllianceHelpListTest, AFailedListKeepsTheCountAndStopsTheSpinner) {
    struct Case {
        const char* name;
        bool timeOut;
    };
    for (const Case& c : {Case{"time-out", true}, Case{"error reply", false}}) {
        SCOPED_TRACE(c.name);
        // The loop runs twice in one test, so the first pass's commands must not be found by the
        // second.
        clearSent();
        // A value other than 0 is needed here: a failure that wrongly reset the count would
        // otherwise go unnoticed.
        HVRGlobalData::shared()->playerInfo.allianceHelpCount = 3;
        HVRAllianceHelpDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Makes sure the spinner was there, so that its absence after the failure means it was
        // stopped.
        ASSERT_NE(dialog->getSpinner(), nullptr);
        if (c.timeOut) timeOut(lastCommand("al.showhelp"));
        else answer(lastCommand("al.showhelp"), {{"errorCode", "E1"}});
        EXPECT_EQ(count(), 3);
        EXPECT_EQ(dialog->getSpinner(), nullptr);
        EXPECT_TRUE(dialog->getHelps().empty());
        dialogs()->removeAllDialog();
    }
}

TEST_F(AllianceHelpListTest, HelpingOneWaitsForItsReply) {
    HVRAllianceHelpDlg* dialog = openFour();
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<AllianceHelpViewCell*>(dialog->getTable()->cellAtIndex(2));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getAllianceHelpInfo()->getHelpId(), "b");
    row->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The second click comes while the first is unanswered and must send nothing.
    row->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount("al.renderhelp"), 1) << "one help in flight per request";
    EXPECT_EQ(lastCommand("al.renderhelp")->getData()->objectForKey("helpId") != nullptr, true);
    EXPECT_EQ(count(), 2) << "nothing is counted before the reply";
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a", "b", "d"}));
    EXPECT_FALSE(row->getHelpButton()->isEnabled());

    // A failure frees the button again; a success counts the help and drops the row.
    timeOut(lastCommand("al.renderhelp"));
    EXPECT_FALSE(dialog->isHelpPending("b"));
    EXPECT_EQ(count(), 2);
    // The row is fetched again, as the table may have rebuilt its cells after the failure and the
    // old pointer may no longer show b.
    auto* again = dynamic_cast<AllianceHelpViewCell*>(dialog->getTable()->cellAtIndex(2));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->getHelpButton()->isEnabled());

    // The time-out released b, so asking again sends a new command.
    dialog->helpOne("b");
    // An empty reply carries no error code and therefore counts as success.
    answer(lastCommand("al.renderhelp"), json::object());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a", "d"}));
    // Counted over the whole test: the success posts it once and the earlier time-out did not.
    EXPECT_EQ(posts.count(notice::kUpdateAllianceHelpData), 1);

    // The count never goes below 0.
    HVRGlobalData::shared()->playerInfo.allianceHelpCount = 0;
    // With the count already at 0, a successful help for d must not take it to -1, yet d is still
    // a valid request to help.
    dialog->helpOne("d");
    answer(lastCommand("al.renderhelp"), json::object());
    EXPECT_EQ(count(), 0);
}

TEST_F(AllianceHelpListTest, NewRequestsReuseTheRowsInView) {
    HVRAllianceHelpDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    answer(lastCommand("al.showhelp"), {{"helps", json::array()}});
    EXPECT_TRUE(dialog->getTipText()->isVisible());
    // Odd numbers are helpable and even ones own, so both kinds of insertion are exercised.
    for (int i = 0; i < 50; ++i)
        postNotice(notice::kAllianceNewHelp, dict(helpRecord("n" + std::to_string(i), i % 2)));
    EXPECT_EQ(dialog->getHelps().size(), 50u);
    EXPECT_FALSE(dialog->getTipText()->isVisible());
    const float listHeight = dialog->getListNode()->getContentSize().height;
    // The whole rows that fit, plus two for rows cut off at the top and bottom edge. With 50
    // requests, a table making a cell for each would go over this.
    const auto inView = static_cast<ssize_t>(listHeight / HVRAllianceHelpDlg::kRowHeight) + 2;
    EXPECT_LE(static_cast<ssize_t>(dialog->getTable()->getContainer()->getChildrenCount()), inView);
    // Collects the cells by address, since the question is whether the same objects are used
    // again, not what they show.
    auto rowsShown = [dialog] {
        std::set<Node*> rows;
        for (Node* child : dialog->getTable()->getContainer()->getChildren()) rows.insert(child);
        return rows;
    };
    const std::set<Node*> before = rowsShown();
    postNotice(notice::kAllianceNewHelp, dict(helpRecord("late", 1)));
    const std::set<Node*> after = rowsShown();
    std::vector<Node*> kept;
    // set_intersection needs sorted input, which std::set gives by its iteration order.
    std::set_intersection(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(kept));
    EXPECT_FALSE(kept.empty()) << "the reload takes the rows it had";
    // The pushed "senderId" decides: another member's request is helpable, the own one is not.
    EXPECT_EQ(dialog->getHelps().back().getStats(), 1);
    EXPECT_TRUE(dialog->getHelpAllButton()->isEnabled());
}

TEST_F(AllianceHelpListTest, UnreadableRecordsAreSkippedOrReadAsZero) {
    HVRAllianceHelpDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    answer(lastCommand("al.showhelp"),
           {{"helps", json::array({{{"name", "no id"}, {"stats", 1}}, "not a record",
                                   {{"helpId", "x"}, {"stats", 1}, {"nowcount", "many"}, {"maxcount", "lots"}}})}});
    // The record without an id and the bare string are both passed over, and reading goes on to x
    // behind them.
    ASSERT_EQ(ids(dialog), std::vector<std::string>({"x"}));
    EXPECT_EQ(dialog->getHelps()[0].getCurrentHelp(), 0);
    EXPECT_EQ(dialog->getHelps()[0].getAmount(), 0);
    // x still counts as helpable, because its stats can be read even though its numbers cannot.
    EXPECT_EQ(count(), 1);
    auto* row = dynamic_cast<AllianceHelpViewCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // Needs its own case, since 0 of 0 has no ratio to draw.
    EXPECT_FLOAT_EQ(row->getProgressBar()->getScaleX(), 0.0f) << "an amount of 0 draws an empty bar";
}

TEST_F(AllianceHelpListTest, APlayerInNoAllianceSeesTheJoinPrompt) {
    // Has to come before open(), because the dialog decides on opening whether to ask for the
    // list.
    data()->playerInfo.setAllianceId("");
    HVRAllianceHelpDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sentCount("al.showhelp"), 0);
    EXPECT_TRUE(dialog->getNoAllianceNode()->isVisible());
    EXPECT_FALSE(dialog->getButtonNode()->isVisible());
}

TEST_F(AllianceHelpListTest, ClosingTheListSaysSo) {
    // The observer must be in place before the dialog closes, or the notice is missed.
    posts.observe(notice::kPopupRemove);
    ASSERT_NE(open(), nullptr);
    dialogs()->removeAllDialog();
    // Gives the closing half a second to finish before the notices are read.
    run(0.5f);
    EXPECT_EQ(posts.objectsOf(notice::kPopupRemove), std::vector<std::string>({"3"}));
}

}  // namespace
