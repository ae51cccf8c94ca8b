// The history lists against the development server: the score event's rounds and earlier tops,
// the monster siege's tops, empty and failed replies, and how each row is drawn.

#include <string>

#include "ScoreEventFixture.h"
#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "view/dialog/activity/ActivityHistoryCell.h"
#include "view/dialog/activity/ActivityHistoryView.h"

namespace {

using nlohmann::json;

// Each test scripts a reply, opens a view of one kind and looks at the flat list of rows made from
// it: headers, places and, for the rounds, a closing button row.
class ScoreHistoryTest : public ScoreEventFixture {
protected:
    // The view's kind is the index into this table, so the order must match the kinds: 0 the
    // rounds, 1 the earlier tops, 2 the siege's alliances, 3 its players. open() does not check
    // the kind; it must be 0 to 3.
    static constexpr const char* kCommands[] = {"score.history", "score.top.history", "ms.get.top.info", "ms.get.user.top.info"};

    // The view of the kind opened after scripting its request; the reply handled.
    ActivityHistoryView* open(int kind, const json& reply) {
        // The reply must be in place before the view exists, since opening the view sends the
        // request.
        server.setReply(kCommands[kind], reply);
        // Counted before the view is created, because a test may open the same kind twice, as the
        // empty-reply test does with kind 1. Waiting for a fixed count of 1 would then be met by
        // the earlier request.
        const size_t before = framesOf(kCommands[kind]).size();
        ActivityHistoryView* view = ActivityHistoryView::create(kind);
        if (!view) return nullptr;
        dialogs()->addDialog(view, false, true);
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // can't be used in a function that returns a pointer.
        EXPECT_TRUE(settleAfter(kCommands[kind], before));
        return view;
    }
    static ActivityHistoryCell* row(ActivityHistoryView* view, int index) {
        // Asks the view for the cell directly, as its table would, so a row can be checked without
        // scrolling to it. The cast gives null if there is no cell of this type.
        return dynamic_cast<ActivityHistoryCell*>(view->tableCellAtIndex(view->getTable(), index));
    }
    // Names a row by the first of "round", "time" and "history" it holds, with its value; other
    // rows are taken as places. A place without a rank reads "rank " with nothing after the space.
    static std::string rowKey(ActivityHistoryView* view, int index) {
        auto* dict = dynamic_cast<engine::Dictionary*>(view->getRows()->objectAtIndex(static_cast<size_t>(index)));
        for (const char* key : {"round", "time", "history"})
            if (dict && dict->objectForKey(key)) return std::string(key) + " " + HVRDictReader::getString(dict, key);
        return "rank " + HVRDictReader::getString(dict, "rank");
    }
    // The whole list in order, so one comparison checks sorting, skipped entries and numbering
    // together.
    static std::vector<std::string> rowKeys(ActivityHistoryView* view) {
        std::vector<std::string> keys;
        for (size_t i = 0; i < view->getRows()->count(); ++i) keys.push_back(rowKey(view, static_cast<int>(i)));
        return keys;
    }
};

// The reply mixes good and bad parts. Round 0 has a place but is left out altogether, the "x" in
// round 2 is skipped without losing the place beside it, and round 3 keeps its header although its
// rankList is not a list. That leaves six rows, indexes 0 to 5, with the newest round on top.
TEST_F(ScoreHistoryTest, RoundsSkipTheRunningOneAndComeNewestFirstThenTheHistoryButton) {
    ActivityHistoryView* view = open(0, {{"list", json::array({{{"round", "0"}, {"rankList", json::array({{{"rank", "1"}}})}},
                                                               {{"round", "1"}, {"rankList", json::array({{{"rank", "4"}, {"name", "Ann"}, {"allianceAbbr", "AB"}}})}},
                                                               {{"round", "2"}, {"rankList", json::array({{{"rank", "7"}, {"name", "Bo"}}, "x"})}},
                                                               {{"round", "3"}, {"rankList", "not a list"}}})}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textOf(view->getTitleText()), "Rounds");
    EXPECT_EQ(rowKeys(view), (std::vector<std::string>{"round 3", "round 2", "rank 7", "round 1", "rank 4", "history history"}));
    // Headers are 128 high and places 105. Index 6 is one past the last row and must give an empty
    // size, not a read beyond the list.
    EXPECT_EQ(view->tableCellSizeForIndex(view->getTable(), 0), engine::Size(575, 128));
    EXPECT_EQ(view->tableCellSizeForIndex(view->getTable(), 2), engine::Size(575, 105));
    EXPECT_EQ(view->tableCellSizeForIndex(view->getTable(), 6), engine::Size::ZERO);
    EXPECT_EQ(textOf(view->getTipText()), "");
    // The spinner counts as stopped when it has no parent any more, not when it is merely hidden.
    EXPECT_EQ(view->getLoadingSprite()->getParent(), nullptr);

    ActivityHistoryCell* header = row(view, 1);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->getTitleNode()->isVisible());
    EXPECT_EQ(textOf(header->getTitleText()), "Round 2");
    ActivityHistoryCell* bo = row(view, 2);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(textOf(bo->getNumText()), "7");
    EXPECT_TRUE(bo->getLine()->isVisible()) << "round ranks are plain numbers with a line";
    EXPECT_EQ(textOf(bo->getNameText()), "Bo") << "no tag: the name alone";
    // For the rounds the tag before the name comes from allianceAbbr; the earlier tops in the next
    // test take it from abbr.
    EXPECT_EQ(textOf(row(view, 4)->getNameText()), "(AB)Ann");
    ActivityHistoryCell* button = row(view, 5);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getHistoryButton()->isVisible());
    // The handler is called directly, without a touch. The earlier tops open as a new dialog on
    // top, which is why the current dialog is now a view of kind 1.
    button->onClickHistory(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    auto* earlier = dynamic_cast<ActivityHistoryView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->getType(), 1);
}

// Rank 2 is missing on purpose: the place with rank 3 sits in the second row and still gets medal
// 3, so the medal follows the rank and not the row.
TEST_F(ScoreHistoryTest, EarlierTopsGiveMedalsToTheFirstThreePlaces) {
    const int64_t day = 1699920000;  // a noon, so the local date is that day anywhere
    // The server sends milliseconds, hence day * 1000, while the date helper below takes seconds.
    // The first place carries both abbr and allianceAbbr to show that abbr wins here: "(CD)Cy",
    // not "(XX)Cy".
    ActivityHistoryView* view = open(1, {{"list", json::array({{{"time", std::to_string(day * 1000)},
                                                                {"rankList", json::array({{{"rank", "1"}, {"name", "Cy"}, {"abbr", "CD"}, {"allianceAbbr", "XX"}, {"shili", "2"}},
                                                                                          {{"rank", "3"}, {"name", "Di"}},
                                                                                          {{"rank", "4"}, {"name", "Ed"}}})}}})}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rowKeys(view), (std::vector<std::string>{"time " + std::to_string(day * 1000), "rank 1", "rank 3", "rank 4"}));
    ActivityHistoryCell* header = row(view, 0);
    EXPECT_EQ(textOf(header->getTitleText()), "Event of");
    EXPECT_FLOAT_EQ(header->getTitleText()->getPositionX(), -15);
    EXPECT_EQ(textOf(header->getTimeText()), HVRCommonUtils::timeStampToYMD(static_cast<int32_t>(day)));

    // A medal of 0 means none; the rank is then written as a number. With a medal the number text
    // stays empty.
    const struct {
        int index, medal;
        const char* number;
        const char* name;
    } cases[] = {{1, 1, "", "(CD)Cy"}, {2, 3, "", "Di"}, {3, 0, "4", "Ed"}};
    for (const auto& c : cases) {
        ActivityHistoryCell* cell = row(view, c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getNumText()), c.number) << c.index;
        EXPECT_EQ(textOf(cell->getNameText()), c.name) << c.index;
        EXPECT_FALSE(cell->getLine()->isVisible()) << c.index;
        // All three medal backgrounds are checked for each row, so a second one left visible would
        // be caught too.
        for (int medal = 1; medal <= 3; ++medal) EXPECT_EQ(cell->getMedalBg(medal)->isVisible(), medal == c.medal) << c.index;
        EXPECT_EQ(cell->getRankNode()->getChildrenCount(), c.medal ? 1u : 0u) << c.index;
        // Cy's entry at index 1 is the one with a shili value; the rows without it must hide the
        // sprite.
        EXPECT_EQ(cell->getShiliSprite()->isVisible(), c.index == 1) << c.index;
    }
}

// The ranks 5, none, 9 of the first block become 1, none, 2: an entry without a rank keeps its row
// but uses up no number. The second block starts at 1 again, so its rank 3 becomes 1. The blocks
// stay in the order of the reply, here with the lower time first.
TEST_F(ScoreHistoryTest, SiegeAllianceTopsAreRenumberedInEachBlock) {
    ActivityHistoryView* view = open(2, {{"list", json::array({{{"time", "1699920000000"},
                                                                {"roundList", json::array({{{"rank", "5"}, {"name", "A"}}, {{"name", "B"}}, {{"rank", "9"}, {"name", "C"}}})}},
                                                               {{"time", "1700000000000"}, {"roundList", json::array({{{"rank", "3"}, {"name", "D"}}})}}})}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textOf(view->getTitleText()), "Top alliances");
    EXPECT_EQ(rowKeys(view), (std::vector<std::string>{"time 1699920000000", "rank 1", "rank ", "rank 2", "time 1700000000000", "rank 1"}));
    EXPECT_EQ(textOf(row(view, 0)->getTitleText()), "Alliances of");

    // Kind 3 gets the same shape of reply, but its rank 5 must come through unchanged.
    ActivityHistoryView* players = open(3, {{"list", json::array({{{"time", "1699920000000"}, {"roundList", json::array({{{"rank", "5"}}})}}})}});
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(textOf(players->getTitleText()), "Top players");
    EXPECT_EQ(rowKeys(players), (std::vector<std::string>{"time 1699920000000", "rank 5"})) << "player tops keep their ranks";
    EXPECT_EQ(textOf(row(players, 0)->getTitleText()), "Players of");
    EXPECT_EQ(textOf(row(players, 1)->getNumText()), "5");
}

TEST_F(ScoreHistoryTest, EmptyRepliesTellSoAndFailuresOnlyStopTheSpinner) {
    // A missing list, an empty list and a list of the wrong type are all treated as no results.
    // The siege kinds 2 and 3 have their own text.
    const struct {
        int kind;
        json reply;
        const char* tip;
    } cases[] = {{0, json::object(), "No results"},
                 {1, {{"list", json::array()}}, "No results"},
                 {2, {{"list", json::array()}}, "No siege results"},
                 {3, {{"list", "not a list"}}, "No siege results"}};
    for (const auto& c : cases) {
        ActivityHistoryView* view = open(c.kind, c.reply);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getRows()->count(), 0u) << c.kind;
        EXPECT_EQ(textOf(view->getTipText()), c.tip) << c.kind;
        dialogs()->removeAllDialog();
    }
    // A reply with an errorCode is not an empty result: the spinner goes, but neither rows nor the
    // "No results" text appear, so a failed request doesn't claim that there was no history.
    ActivityHistoryView* failed = open(1, {{"errorCode", "E100001"}});
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->getLoadingSprite()->getParent(), nullptr);
    EXPECT_EQ(failed->getRows()->count(), 0u);
    EXPECT_EQ(textOf(failed->getTipText()), "") << "the layout's text stays";
}

TEST_F(ScoreHistoryTest, ATouchOutsideThePanelClosesTheView) {
    ActivityHistoryView* view = open(0, {{"list", json::array()}});
    ASSERT_NE(view, nullptr);
    // Keeps the view alive after it closes, since its parent is asked for once more at the end.
    HVRSafeObject<ActivityHistoryView> held(view);
    engine::Touch inside;
    // This point lies on the panel, so the view must stay attached; the point (5, 5) below is in
    // the corner outside it.
    inside.setTouchInfo(0, engine::Vec2(320, 426), true);
    view->onTouchBegan(&inside, nullptr);
    EXPECT_NE(view->getParent(), nullptr);
    engine::Touch outside;
    outside.setTouchInfo(0, engine::Vec2(5, 5), true);
    view->onTouchBegan(&outside, nullptr);
    // The view is given two frames to leave its parent before the check.
    pumpFrames(2);
    EXPECT_EQ(view->getParent(), nullptr);
}

}  // namespace
