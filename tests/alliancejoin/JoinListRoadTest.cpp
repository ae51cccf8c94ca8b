// The alliance search list against the development server: pages loaded by pulling past the end,
// the empty result, the search, unreadable entries and the join prompt of a first-time player.

#include "alliancejoin/JoinRoadFixture.h"
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/alliance/JoinAlliaceCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Opens the list with a prepared first page and imitates the pull gesture by calling the touch
// handlers in order, so the tests control exactly how far the list was dragged.
class JoinListRoadTest : public JoinRoadFixture {
protected:
    // The reply is set before the dialog exists because opening it already sends the first search.
    // Counting from the frames sent so far lets one test open several lists: with one earlier
    // search, it waits for the second.
    HVRJoinAllianceDlg* openList(const json& firstPage) {
        server.setReply("al.search", firstPage);
        const size_t before = framesOf("al.search").size();
        HVRJoinAllianceDlg* dialog = open(HVRJoinAllianceDlg::create(11));
        EXPECT_TRUE(waitFor("al.search", before + 1));
        return dialog;
    }
    static ssize_t rows(HVRJoinAllianceDlg* dialog) { return dialog->numberOfCellsInTableView(dialog->getTable()); }
    // Drags the list `travel` points up while it stands past its end, then lets go.
    static void pull(HVRJoinAllianceDlg* dialog, float travel) {
        Touch touch;
        touch.setTouchInfo(0, Vec2(300, 100), true);
        dialog->onTouchBegan(&touch, nullptr);
        // Puts the list past its end between the touch's beginning and its move, so that the pull
        // doesn't depend on how many rows the page has.
        dialog->getTable()->setContentOffset(Vec2(0, 1));
        touch.setTouchInfo(0, Vec2(300, 100 + travel), false);
        dialog->onTouchMoved(&touch, nullptr);
        dialog->onTouchEnded(&touch, nullptr);
    }
};

// A fifth of the finger's travel counts: 150 points give 30 and ask for nothing, 155 give 31 and
// load a page.
TEST_F(JoinListRoadTest, PullingPastTheEndAsksForTheNextPage) {
    HVRJoinAllianceDlg* dialog = openList(page(1, 10, 25));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastSent("al.search"), json({{"key", ""}, {"page", 1}, {"type", 0}, {"language", "115601"}}));
    EXPECT_EQ(rows(dialog), 11) << "ten alliances and the \"more\" row";

    pull(dialog, 150);  // 30 points past the end
    // Gives a request that shouldn't have been sent time to appear before the frames are counted.
    pumpFrames(5);
    EXPECT_EQ(framesOf("al.search").size(), 1u);

    server.setReply("al.search", page(11, 5, 25));
    pull(dialog, 155);  // 31 points
    ASSERT_TRUE(waitFor("al.search", 2));
    EXPECT_EQ(lastSent("al.search"), json({{"key", ""}, {"page", 2}, {"type", 0}, {"language", "115601"}}));
    EXPECT_EQ(dialog->getAlliances().size(), 15u);
    EXPECT_EQ(dialog->getSpinner(), nullptr);

    // The list holds 15 of 25, so the pull still asks. The five entries of the short second page
    // were enough to move the page number on to 3.
    server.setReply("al.search", page(16, 0, 0));
    pull(dialog, 155);
    ASSERT_TRUE(waitFor("al.search", 3));
    EXPECT_EQ(lastSent("al.search").value("page", 0), 3) << "15 loaded";
}

// A page that leaves the list within its view has no new rows to scroll into view: the list rests
// at the lower edge of its view as before, also when it nearly fills it.
TEST_F(JoinListRoadTest, APageThatStillFitsTheViewLeavesTheListAtRest) {
    HVRJoinAllianceDlg* dialog = openList(page(1, 1, 25));
    ASSERT_NE(dialog, nullptr);
    TableView* table = dialog->getTable();
    const float view = table->getViewSize().height;
    // Rows of 155 and the "more" row of 30, leaving less than the 200 the page's move would add.
    int rowsThen = static_cast<int>((view - 30) / 155);
    // An exact fit would leave no room at all. A view of 650 gives 4 rows and a rest of 0, so one
    // row is dropped and 155 points stay free, still under 200.
    if (view - 30 - 155.f * static_cast<float>(rowsThen) <= 0) --rowsThen;
    // One row comes from the first page, so the second page needs at least one more to test
    // anything.
    ASSERT_GE(rowsThen, 2) << "the view holds a page";
    server.setReply("al.search", page(2, rowsThen - 1, 25));
    pull(dialog, 155);
    ASSERT_TRUE(waitFor("al.search", 2));
    ASSERT_EQ(dialog->getAlliances().size(), static_cast<size_t>(rowsThen));
    const float room = view - table->getContainerSize().height;
    ASSERT_GT(room, 0);
    // Keeps the test in the range it is about: the content is shorter than the view, but by no
    // more than the 200 points of the move.
    ASSERT_LE(room, 200);
    pumpFrames(60);
    // Brings the container within its limits without animation, so the offset read next is a
    // resting position.
    table->relocateContainer(false);
    EXPECT_EQ(table->getContentOffset().y, 0);
}

TEST_F(JoinListRoadTest, EmptyResultShowsItsLabelAndSearchShowsOnePage) {
    HVRJoinAllianceDlg* dialog = openList(page(1, 0, 0));
    ASSERT_NE(dialog, nullptr);
    // With nothing found there is no "more" row either.
    EXPECT_EQ(rows(dialog), 0);
    auto* empty = dynamic_cast<Label*>(dialog->getListNode()->getChildByTag(HVRJoinAllianceDlg::kEmptyLabelTag));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "No alliance found");

    server.setReply("al.search", page(1, 2, 2));
    dialog->getSearchBox()->setText("wolf");
    dialog->onSearchClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Checked before the answer is awaited: the click already takes the label away, although the
    // new result isn't known yet.
    EXPECT_EQ(dialog->getListNode()->getChildByTag(HVRJoinAllianceDlg::kEmptyLabelTag), nullptr);
    ASSERT_TRUE(waitFor("al.search", 2));
    // A search sends type 1 and no "language", while browsing sends type 0 with one.
    EXPECT_EQ(lastSent("al.search"), json({{"key", "wolf"}, {"page", 1}, {"type", 1}}));
    EXPECT_EQ(rows(dialog), 2) << "no \"more\" row after a search";
    // 200 points of travel are 40 past the end, well over the limit, so only the search mode can
    // hold the request back.
    pull(dialog, 200);
    pumpFrames(5);
    EXPECT_EQ(framesOf("al.search").size(), 2u);
}

// Entries that are no objects are skipped one by one, so 7 and "x" drop out and both alliances
// around them stay. A reply without a list or with the no-match code gives an empty list, and the
// spinner goes in each case.
TEST_F(JoinListRoadTest, UnreadableEntriesAndRepliesKeepWhatCanBeRead) {
    struct Case {
        const char* what;
        json reply;
        size_t alliances;
    };
    const Case cases[] = {
        {"entries that are no dictionaries", {{"list", {allianceEntry(1), 7, "x", allianceEntry(2)}}, {"total", "2"}}, 2},
        {"no list", {{"total", "3"}}, 0},
        {"the no-match code", {{"errorCode", "115299"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRJoinAllianceDlg* dialog = openList(c.reply);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getAlliances().size(), c.alliances);
        EXPECT_EQ(dialog->getSpinner(), nullptr);
        // Closes the list before the next case, so that two of them are never open together.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(JoinListRoadTest, RowShowsTheAllianceAndItsFlag) {
    HVRJoinAllianceDlg* dialog = openList(page(1, 1, 1));
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<JoinAlliaceCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // The row joins abbreviation and name as "(B1) Band 1" and shows the members as current over
    // maximum.
    EXPECT_EQ(row->getNameLabel()->getString(), "(B1) Band 1");
    EXPECT_EQ(row->getMembersLabel()->getString(), "3/50");
    // The entry carries no language, and the row then shows the text for any.
    EXPECT_EQ(row->getLanguageLabel()->getString(), "Any language");
    Node* flag = row->getFlagHolder()->getChildByTag(JoinAlliaceCell::kFlagTag);
    ASSERT_NE(flag, nullptr);
    // The flag is recognised by its description, so the test needs no header for the node's type.
    EXPECT_EQ(flag->getDescription(), "HVRAllianceFlagParNode");
    EXPECT_FALSE(row->getAppliedMark()->isVisible());
}

TEST_F(JoinListRoadTest, FirstTimePlayerGetsThePromptUnlessAnotherAlliancesPageWasShown) {
    data()->playerInfo.isfirstJoin = 1;
    openList(page(1, 3, 3));
    auto* prompt = openDialogOf<HVRAlertAddAllianceDlg>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getPromptMode(), -1);
    ASSERT_NE(prompt->getSuggestedAlliance(), nullptr);
    // The prompt suggests the first of the three alliances on the page.
    EXPECT_EQ(prompt->getSuggestedAlliance()->uid, "al-1");
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    HVRAllianceInfo other;
    other.uid = "al-3";
    open(HVRCheckAllianceInfoDlg::create(other));
    // Opening the page of an alliance sets this flag, and the list opened next must then leave out
    // the prompt.
    EXPECT_TRUE(data()->playerInfo.openFromChat);
    openList(page(1, 3, 3));
    EXPECT_EQ(openDialogOf<HVRAlertAddAllianceDlg>(), nullptr);
}

}  // namespace
