/*
 * Drives the activity centre the way a player does: each test logs in with a set of events, opens
 * the list, finds rows by index and taps them, then reads the labels, marks, heights and top
 * dialog that result. Event times are second offsets from now, so a start of -60 with an end of
 * 300 is running and has 300 seconds left. The fold marks belong to the view class and the score
 * event to the controller, so both survive a closed view, and tests that reopen the centre have to
 * allow for that. Logging in comes before openCentre(), and a row is only reached through the view
 * that openCentre() returned.
 */
#include <string>
#include <vector>

#include "events/CentreFixture.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListLuaCell.h"
#include "view/dialog/activity/ActivityListNewCell.h"
#include "view/dialog/activity/ActivityListView.h"
#include "view/dialog/activity/HVRActivityTipDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The helpers are static and take the centre as an argument, because several tests close one view
// and go on with a new one. A pointer from before removeAllDialog() must not be passed to them
// afterwards.
class ActivityCentreTest : public CentreFixture {
protected:
    // The rows' open marks outlive every view: each test starts with all rows folded.
    void SetUp() override {
        CentreFixture::SetUp();
        ActivityListView::clearClickedIndex();
    }
    // Opens the centre as the activity building does and waits for its "score.info".
    ActivityListView* openCentre() {
        // The requests are counted before opening, so a second opening in one test waits for its
        // own "score.info" and is not satisfied by the first one's.
        const size_t asked = framesOf("score.info").size();
        activities()->openActivityView();
        auto* centre = dynamic_cast<ActivityListView*>(dialogs()->findDialogByTag(ActivityListView::kTag));
        // A helper that returns a value cannot use ASSERT, so a failed opening still returns null
        // and every caller checks the pointer before using it.
        EXPECT_NE(centre, nullptr);
        EXPECT_TRUE(waitFor("score.info", asked + 1));
        return centre;
    }
    // The shown row of the index, scrolled into the list's window; null when there is none.
    static ActivityListCell* row(ActivityListView* centre, ssize_t index) {
        // The search starts at the lowest offset, which shows the top of the list, and moves down
        // ten units at a time. The row is checked before the list moves, so one already in view is
        // returned without scrolling. The limit of 0.5 instead of 0 leaves room for float rounding
        // in the repeated additions.
        TableView* table = centre->getTable();
        for (float y = table->minContainerOffset().y; y <= 0.5f; y += 10) {
            auto* cell = dynamic_cast<ActivityListNewCell*>(table->cellAtIndex(index));
            auto* shown = cell ? dynamic_cast<ActivityListCell*>(cell->getRow()) : nullptr;
            // Being laid out is not enough: the middle of the touch node must lie in the list's
            // window, since a tap aimed at a row outside it would not land on the row.
            if (shown && shown->members().m_touchNode && isInside(centre->getInfoList(), middleOf(shown->members().m_touchNode.get())))
                return shown;
            table->setContentOffset(Vec2(0, y), false);
        }
        return nullptr;
    }
    // The point comes in world coordinates and is compared in the area's own space. The
    // comparisons are strict, so a point exactly on an edge counts as outside.
    static bool isInside(Node* area, const Vec2& point) {
        const Vec2 local = area->convertToNodeSpace(point);
        return local.x > 0 && local.y > 0 && local.x < area->getContentSize().width && local.y < area->getContentSize().height;
    }
    // ASSERT leaves only this helper when the row is missing. The calling test runs on, and its
    // next check then fails with the row number already printed.
    static void tapRow(ActivityListView* centre, ssize_t index) {
        ActivityListCell* cell = row(centre, index);
        ASSERT_NE(cell, nullptr) << "row " << index;
        tap(cell->members().m_touchNode.get());
    }
    // Asks the view for each height as the table does, so rows scrolled out of the window are
    // included.
    static std::vector<float> heights(ActivityListView* centre) {
        std::vector<float> all;
        for (ssize_t i = 0; i < centre->numberOfCellsInTableView(centre->getTable()); ++i)
            all.push_back(centre->tableCellSizeForIndex(centre->getTable(), i).height);
        return all;
    }
    // The alliance rows share the id "1001", so their sort is appended to tell them apart, as in
    // "1001:2". Other events give the bare id.
    static std::vector<std::string> rowIds(ActivityListView* centre) {
        std::vector<std::string> ids;
        for (Ref* object : *centre->getRows()) {
            auto* event = static_cast<HVRActivityEventObj*>(object);
            ids.push_back(event->id + (event->id == "1001" ? ":" + std::to_string(event->sort) : ""));
        }
        return ids;
    }
    // A missing label reads "(none)", which keeps it distinct from a label that exists but is
    // empty.
    static std::string text(const HVRSafeObject<HVRLabel>& label) { return label ? label->getString() : "(none)"; }
};

// The events are handed over as ended, upcoming, running, so the expected order can only come from
// the list's own sorting.
TEST_F(ActivityCentreTest, RowsAreRunningUpcomingEndedThenTheAllianceRowsWithTheirCountdowns) {
    loginEvents(json::array({event("57011", -600, -100), event("57012", 100, 900), event("57000", -60, 300)}));
    ActivityListView* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"57000", "57012", "57011", "1001:0", "1001:1", "1001:2"}));

    // A running event counts to its end and an upcoming one to its start: 300 seconds give
    // 00:05:00 and 100 seconds give 00:01:40. Red marks running and ended rows, green the upcoming
    // and the daily ones.
    struct Case {
        ssize_t row;
        const char* countdown;
        Color3B colour;
    } cases[] = {{0, "Ends in 00:05:00", Color3B(245, 18, 18)},
                 {1, "Starts in 00:01:40", Color3B(111, 240, 42)},
                 {2, "Ended", Color3B(245, 18, 18)},
                 {3, "Every day", Color3B(111, 240, 42)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ActivityListCell* cell = row(centre, c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->members().m_timeLabel1), c.countdown);
        EXPECT_EQ(cell->members().m_timeLabel1->getColor(), c.colour);
    }
    EXPECT_EQ(text(row(centre, 3)->members().m_nameLabel), "Alliance wage");
    // The countdowns tick once a second while the centre is shown.
    passSeconds(2);
    // Two seconds later 300 has become 298, or 00:04:58, and 100 has become 98, or 00:01:38.
    EXPECT_EQ(text(row(centre, 0)->members().m_timeLabel1), "Ends in 00:04:58");
    EXPECT_EQ(text(row(centre, 1)->members().m_timeLabel1), "Starts in 00:01:38");
}

// Two things are kept apart here: the mark that a tap leaves on a row, and whether the row is
// drawn open. Any of the tapped rows can carry a mark, but only rows 0 and 1 turn it into extra
// height and a panel.
TEST_F(ActivityCentreTest, ATapFoldsRowsZeroAndOneAndMarksItsRowWhichOnlyRowsZeroAndOneShowTaller) {
    // Rows 0 to 3 type 1 events that unfold when tapped (the running score event, two upcoming,
    // one ended), row 4 the boss; rows 5 to 7 the alliance rows.
    loginEvents(json::array({event("57000", -60, 300), event("57012", 100, 900), event("57013", 200, 900),
                             event("57011", -600, -100), event("57018", -900, -300)}));
    ActivityListView* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // The short names keep the height tables below readable: F is a folded row, O an open one.
    const float F = ActivityListView::kRowHeight, O = ActivityListView::kOpenRowHeight;
    // Reads the marks from the class, not from a view, so it also works between two views. Eight
    // indexes cover the five events and the three alliance rows.
    const auto marks = [] {
        std::vector<int> all;
        for (ssize_t i = 0; i < 8; ++i) all.push_back(ActivityListView::getClickedIndex(i));
        return all;
    };
    // Each row laid out as it is drawn: its body on top and its panel below it when open. Only rows
    // 0 and 1 open; a later row keeps its mark folded, its panel never over the rows above.
    const auto expectLaidOut = [&](ActivityListView* shown, ssize_t index) {
        SCOPED_TRACE(index);
        const bool open = ActivityListView::isRowOpen(index);
        // A mark alone does not open a row: row 3 with mark 1 must still report closed because its
        // index is not below 2.
        EXPECT_EQ(open, index < 2 && ActivityListView::getClickedIndex(index) == 1);
        ActivityListCell* cell = row(shown, index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isOpened(), open);
        // Node positions count from the bottom, so an open row lifts its body by the added height
        // O - F and leaves that space below it to the panel. A folded row keeps its body at 0.
        EXPECT_FLOAT_EQ(cell->members().m_infoNode->getPositionY(), open ? O - F : 0);
        Node* panel = cell->members().m_panelNode.get();
        // A folded row must have no panel child at all, even when it is marked. The ASSERT also
        // protects the front() call below from an empty list.
        ASSERT_EQ(panel->getChildrenCount(), open ? 1u : 0u);
        if (open) {
            EXPECT_EQ(panel->getChildren().front()->getDescription(), "HVRActivityTipDlg");
        }
    };
    // The steps run in order on one view, each starting from the marks the step before it left. In
    // the last one, rows 2, 3 and 4 are already marked, and tapping row 1 adds its mark without
    // clearing theirs, giving 0, 1, 1, 1, 1.
    struct Step {
        ssize_t tapped;
        std::vector<int> marks;
        std::vector<float> heights;
    } steps[] = {
            {0, {1, 0, 0, 0, 0, 0, 0, 0}, {O, F, F, F, F, F, F, F}},
            {1, {0, 1, 0, 0, 0, 0, 0, 0}, {F, O, F, F, F, F, F, F}},  // row 1 opens, row 0 folds
            {1, {0, 0, 0, 0, 0, 0, 0, 0}, {F, F, F, F, F, F, F, F}},  // an open row 1 folds
            {0, {1, 0, 0, 0, 0, 0, 0, 0}, {O, F, F, F, F, F, F, F}},
            {3, {0, 0, 0, 1, 0, 0, 0, 0}, {F, F, F, F, F, F, F, F}},  // folds row 0, stays 170
            {3, {0, 0, 0, 1, 0, 0, 0, 0}, {F, F, F, F, F, F, F, F}},  // and its mark stays
            {2, {0, 0, 1, 1, 0, 0, 0, 0}, {F, F, F, F, F, F, F, F}},
            {4, {0, 0, 1, 1, 1, 0, 0, 0}, {F, F, F, F, F, F, F, F}},
            {1, {0, 1, 1, 1, 1, 0, 0, 0}, {F, O, F, F, F, F, F, F}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tapped);
        tapRow(centre, s.tapped);
        EXPECT_EQ(marks(), s.marks);
        EXPECT_EQ(heights(centre), s.heights);
        expectLaidOut(centre, s.tapped);
    }

    // The marks outlive the view: a new one clears rows 0 to 2 and keeps rows 3 and 4.
    dialogs()->removeAllDialog();
    // The marks stand at 0, 1, 1, 1, 1 when the old view goes, so row 1 shows that an open row is
    // folded by the new view and row 2 that a mark without height is cleared too.
    ActivityListView* again = openCentre();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(heights(again), (std::vector<float>{F, F, F, F, F, F, F, F}));
    // Rows 3 and 4 are the telling ones: still marked, yet drawn folded and without a panel in the
    // new view.
    for (ssize_t index = 0; index < 5; ++index) expectLaidOut(again, index);
}

// Both events have the same running window and both sit at an index that may open, so the
// different outcome comes from the event itself. Row 1 is the counter-check that a tap does unfold
// the score event.
TEST_F(ActivityCentreTest, ARunningEventOtherThanTheScoreEventDoesNotUnfold) {
    loginEvents(json::array({event("57014", -60, 300), event("57000", -60, 300)}));
    ActivityListView* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // Fixes which event is at row 0 before the tap. With the two the other way round, the checks
    // below would test the wrong rows.
    ASSERT_EQ(rowIds(centre)[0], "57014");
    tapRow(centre, 0);
    EXPECT_EQ(ActivityListView::getClickedIndex(0), 0);
    tapRow(centre, 1);
    EXPECT_EQ(ActivityListView::getClickedIndex(1), 1);
}

// An opened value of "ActivityListView" means that the centre is still on top: the row unfolded in
// place and no dialog came up.
TEST_F(ActivityCentreTest, TheBossRowUnfoldsWhetherOrNotItRunsAndTheSiegeRowOpensItsDialog) {
    struct Case {
        json event;
        bool unfolds;
        const char* opened;
    } cases[] = {{event("57018", -60, 300), true, "ActivityListView"},
                 {event("57018", -900, -300), true, "ActivityListView"},
                 {event("57016", -60, 300), false, "HVRAllianceAcDlg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.dump());
        // The dialog of the previous case would otherwise stay on the stack and could be mistaken
        // for the result of this one.
        dialogs()->removeAllDialog();
        loginEvents(json::array({c.event}));
        ActivityListView* centre = openCentre();
        ASSERT_NE(centre, nullptr);
        tapRow(centre, 0);
        EXPECT_EQ(ActivityListView::getClickedIndex(0), c.unfolds ? 1 : 0);
        EXPECT_EQ(topDialog(), c.opened);
        // The siege row has opened a dialog over the centre and has no panel to look at. For the
        // boss, the second tap must take the mark back to 0, so at row 0 it toggles.
        if (!c.unfolds) continue;
        Node* panel = row(centre, 0)->members().m_panelNode.get();
        ASSERT_EQ(panel->getChildrenCount(), 1u);
        EXPECT_EQ(panel->getChildren().front()->getDescription(), "HVRAllianceActBossDlg");
        tapRow(centre, 0);
        EXPECT_EQ(ActivityListView::getClickedIndex(0), 0);
    }
}

// With no events at all the alliance rows move up to index 0, which makes the wage row 0, the
// activity row 1 and the third alliance row 2.
TEST_F(ActivityCentreTest, TheAllianceRowsTailFollowsTheirCounterAndTheirTapLeadsToTheAlliance) {
    loginEvents(json::array());
    ActivityListView* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    ActivityListCell* wage = row(centre, 0);
    ASSERT_NE(wage, nullptr);
    EXPECT_EQ(text(wage->members().m_infoTTF), "Collect your wage");
    EXPECT_EQ(wage->getTail(), nullptr) << "nothing to collect";

    // The counter is changed in the data without any notice to the view, so only the row's
    // once-a-second update can bring the tail.
    data()->playerInfo.allianceInfo.allianceWageNum = 2;
    passSeconds(1);
    // The cell found before the change is asked again, so the tail has to appear on the existing
    // row and not on a rebuilt one.
    HVRLabel* tail = wage->getTail();
    ASSERT_NE(tail, nullptr) << "the tail follows the counter within a second";
    EXPECT_EQ(tail->getString(), "(Reward to collect)");
    // The tail begins 20 units after the end of the info text, so its place follows the width of
    // that text and not a fixed column.
    EXPECT_FLOAT_EQ(tail->getPositionX(), wage->members().m_infoTTF->getContentSize().width + 20);
    EXPECT_EQ(tail->getColor(), Color3B(35, 106, 7));
    EXPECT_EQ(row(centre, 1)->getTail(), nullptr) << "the activity row's counter is 0";
    // Back at 0 the tail has to be removed, not merely emptied.
    data()->playerInfo.allianceInfo.allianceWageNum = 0;
    passSeconds(1);
    EXPECT_EQ(row(centre, 0)->getTail(), nullptr);

    // Outside an alliance: the alliance search; a member: the reward dialog on the row's tab.
    struct Case {
        const char* allianceId;
        const char* opened;
    } cases[] = {{"", "HVRJoinAllianceDlg"}, {"al-1", "HVRAllianceSignDlg"}};
    // An empty alliance id stands for a player without an alliance. The centre is opened anew for
    // each id, and the tap goes to the third alliance row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        dialogs()->removeAllDialog();
        data()->playerInfo.setAllianceId(c.allianceId);
        ActivityListView* again = openCentre();
        ASSERT_NE(again, nullptr);
        tapRow(again, 2);
        EXPECT_EQ(topDialog(), c.opened);
        EXPECT_EQ(ActivityListView::getClickedIndex(2), 0) << "an alliance row never unfolds";
    }
}

// The three windows lie before, around and after now. Outside the running one a tap must leave the
// centre on top, and in none of them may the row be marked.
TEST_F(ActivityCentreTest, TheChristmasRowNamesItsStateAndOpensOnlyWhileRunning) {
    struct Case {
        int start, end;
        const char* state;
        const char* opened;
    } cases[] = {{100, 900, "Not running", "ActivityListView"},
                 {-100, 900, "Christmas is on", "HVRActivityChristmasDlg"},
                 {-900, -100, "Ended", "ActivityListView"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        dialogs()->removeAllDialog();
        loginEvents(json::array({event("57015", c.start, c.end)}));
        ActivityListView* centre = openCentre();
        ASSERT_NE(centre, nullptr);
        ActivityListCell* cell = row(centre, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->members().m_nameLabel), "Christmas");
        EXPECT_EQ(text(cell->members().m_infoTTF), c.state);
        tapRow(centre, 0);
        EXPECT_EQ(topDialog(), c.opened);
        EXPECT_EQ(ActivityListView::getClickedIndex(0), 0);
    }
}

// The reply's "name" is a text key: "act_name" is shown as "Zombie hunt". An error or a reply
// without a name leaves the row at "Not running".
TEST_F(ActivityCentreTest, TheScoreEventRowTakesItsNameFromScoreInfoAndKeepsItsTextOnAFailure) {
    struct Case {
        const char* name;
        json reply;
        const char* text;
    } cases[] = {{"a name", {{"name", "act_name"}}, "Phase 2/2 Zombie hunt"},
                 {"an error", {{"errorCode", "E100001"}}, "Not running"},
                 {"no name", {{"score", "10"}}, "Not running"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        // The score event lives in the controller and outlasts the view, so a name from the first
        // case would make the failing cases show a score text.
        activities()->currentEvent.name.clear();
        // The server's third phase of two counts as the last.
        activities()->currentEvent.curPhase = 3;
        // With curPhase 3 and maxPhase 2 the row shows the smaller number, hence "Phase 2/2".
        activities()->currentEvent.maxPhase = 2;
        // Opening the centre sends the request, so the reply has to be in place before that.
        server.setReply("score.info", c.reply);
        loginEvents(json::array({event("57000", -60, 300), event("57012", 100, 900)}));
        ActivityListView* centre = openCentre();
        ASSERT_NE(centre, nullptr);
        // Gives the reply two more frames to reach the row, since openCentre() waits for the
        // request.
        pumpFrames(2);
        EXPECT_EQ(text(row(centre, 0)->members().m_infoTTF), c.text);
        EXPECT_EQ(text(row(centre, 1)->members().m_infoTTF), "") << "another event has no score text";
    }
}

// Without the pack the row has to fall back to native drawing, yet its countdown must work like
// that of other rows.
TEST_F(ActivityCentreTest, ALuaRowWithoutItsPackKeepsTheLayoutsPictureAndCountsDown) {
    loginEvents(json::array({event("57017", -60, 300)}));
    ActivityListView* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    // The table is asked directly because row() returns the other row type. Index 0 is laid out as
    // soon as the list opens, so no scrolling is needed.
    auto* cell = dynamic_cast<ActivityListNewCell*>(centre->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    auto* lua = dynamic_cast<ActivityListLuaCell*>(cell->getRow());
    ASSERT_NE(lua, nullptr);
    EXPECT_FALSE(lua->isDrawnByLua());
    // No child under the icon node means nothing was laid over the picture that the layout brings.
    EXPECT_EQ(lua->members().m_aIcon->getChildrenCount(), 0u);
    EXPECT_EQ(lua->members().m_timeLabel1->getString(), "Ends in 00:05:00");
    // This row type uses its own darker red, not the 245, 18, 18 of the other running rows.
    EXPECT_EQ(lua->members().m_timeLabel1->getColor(), Color3B(175, 24, 9));
}

}  // namespace
