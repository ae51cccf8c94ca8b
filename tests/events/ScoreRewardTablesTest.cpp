// The score event's reward tables: the own place's rewards, the rows of places, the tabs and the
// close and help touches.

#include <string>

#include "ScoreEventFixture.h"
#include "view/dialog/activity/ActivityRankReward.h"
#include "view/dialog/activity/ActivityRankRewardCell.h"
#include "view/dialog/activity/ActivityRewardView.h"
#include "view/dialog/activity/ActivityRewardViewTable.h"
#include "view/dialog/tip/HVRTipsDlg.h"

namespace {

using nlohmann::json;

// These screens are opened without waiting for a reply: they show the lists stored in
// scoreEvent(), so a test must set those lists before it calls open().
class ScoreRewardTablesTest : public ScoreEventFixture {
protected:
    // Both places are passed as the text to be shown, which need not be a number.
    ActivityRewardView* open(int kind, const std::string& round, const std::string& overall) {
        ActivityRewardView* view = ActivityRewardView::create(kind, round, overall);
        if (view) dialogs()->addDialog(view, false, true);
        return view;
    }
    // The x of each reward icon of the container, in order.
    static std::vector<float> iconXs(engine::Node* container) {
        std::vector<float> xs;
        for (engine::Node* child : container->getChildren()) xs.push_back(child->getPositionX());
        return xs;
    }
    static std::string firstAmount(engine::Node* container) {
        auto* cell = container->getChildrenCount() ? dynamic_cast<ActivityRankRewardCell*>(container->getChildren().front()) : nullptr;
        return cell ? textOf(cell->getNumText()) : std::string("<none>");
    }
};

TEST_F(ScoreRewardTablesTest, TheOwnPlaceShowsTheRewardsOfItsEntry) {
    // The round list has 100 places with three rewards each and the overall list five with one
    // each, so place 100 is the last valid one and 101 the first beyond the end.
    scoreEvent().setRankReward(places(100, 3));
    scoreEvent().setTotalRankReward(places(5, 1));
    const float width = engine::Director::getInstance()->getWinSize().width;
    // Place 100 finds 100 * 100 + 1 = 10001, shown with a thousands separator. "101" lies past the
    // list, "0" is below the first place, and "5000+" and "~" are no plain numbers: all four give
    // no rewards, yet the place's label still shows the text as it came.
    const struct {
        const char* place;
        const char* amount;  ///< the first reward's, "<none>" without rewards
    } cases[] = {{"1", "X101"}, {"100", "X10,001"}, {"101", "<none>"}, {"0", "<none>"}, {"5000+", "<none>"}, {"~", "<none>"}};
    for (const auto& c : cases) {
        ActivityRewardView* view = open(2, c.place, "6");
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isOverallShown()) << "the round tab comes first";
        EXPECT_EQ(textOf(view->getRankNumber()), c.place);
        EXPECT_EQ(firstAmount(view->getContainer()), c.amount) << c.place;
        if (std::string(c.amount) != "<none>") {
            // Three icons stand 85 apart with the last one 100 from the right edge, so the row is
            // laid out from the right and follows the window's width.
            EXPECT_EQ(iconXs(view->getContainer()), (std::vector<float>{width - 270, width - 185, width - 100})) << c.place;
        }
        // Overall place 6 lies beyond the five-entry list: nothing is read past its end.
        view->onRewardBtnClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        // The tab switches although place 6 has no rewards, because the overall list itself is not
        // empty; the next test shows the other case.
        EXPECT_TRUE(view->isOverallShown());
        EXPECT_EQ(textOf(view->getRankText()), "Overall place");
        EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
        // The button of the tab on display is the disabled one.
        EXPECT_FALSE(view->getOverallButton()->isEnabled());
        EXPECT_TRUE(view->getRoundButton()->isEnabled());
        dialogs()->removeAllDialog();
    }
}

TEST_F(ScoreRewardTablesTest, AnEmptyOverallListKeepsTheRoundTabWithAHint) {
    // No overall list is set, and the fixture purged the controller, so the click below finds
    // none: the view stays on the round tab and shows a hint, and the buttons keep their state.
    scoreEvent().setRankReward(places(2, 1));
    ActivityRewardView* view = open(1, "2", "~");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textOf(view->getRankText()), "Round place");
    EXPECT_EQ(firstAmount(view->getContainer()), "X201");
    view->onRewardBtnClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(view->isOverallShown());
    EXPECT_EQ(shownHintText(), "No overall rewards");
    EXPECT_FALSE(view->getRoundButton()->isEnabled());
    EXPECT_TRUE(view->getOverallButton()->isEnabled());

    // With no round list at all the view must still open, with no rewards, and a click on the
    // round tab must change nothing.
    scoreEvent().setRankReward(nullptr);
    ActivityRewardView* empty = open(1, "1", "1");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContainer()->getChildrenCount(), 0u);
    empty->onRankRewardBtnClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(empty->isOverallShown());
}

TEST_F(ScoreRewardTablesTest, RowsArePlacesAndOnlyTheFirstFiveRewardsGetAFrame) {
    // Six rewards per place, one more than get a frame.
    engine::Array* list = places(3, 6);
    // The second place has no rewards: its row has no height.
    static_cast<engine::Dictionary*>(list->objectAtIndex(1))->setObject(engine::Array::create(), "reward");
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(640, 600));
    ActivityRewardViewTable* table = ActivityRewardViewTable::create(list, holder, 1);
    ASSERT_NE(table, nullptr);
    engine::TableView* view = table->getTable();
    EXPECT_EQ(table->numberOfCellsInTableView(view), 3);
    EXPECT_EQ(table->tableCellSizeForIndex(view, 0), engine::Size(640, 120));
    // The empty place keeps its row at zero height instead of being dropped. Otherwise index 2
    // would no longer be place 3, as the title checked below expects.
    EXPECT_EQ(table->tableCellSizeForIndex(view, 1), engine::Size::ZERO);
    // Index 3 is one past the three places; its size is empty and, further down, its cell is null.
    EXPECT_EQ(table->tableCellSizeForIndex(view, 3), engine::Size::ZERO);

    auto* row = dynamic_cast<ActivityRankReward*>(table->tableCellAtIndex(view, 2));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getTitleLabel()), "Place 3");
    ASSERT_EQ(row->getRewardContainer()->getChildrenCount(), 6u);
    int position = 0;
    for (engine::Node* child : row->getRewardContainer()->getChildren()) {
        auto* cell = dynamic_cast<ActivityRankRewardCell*>(child);
        ASSERT_NE(cell, nullptr);
        // The frame is the single child of the prize node: there for positions 0 to 4, absent for
        // position 5.
        EXPECT_EQ(cell->getPrizeNode()->getChildrenCount(), position < 5 ? 1u : 0u) << position;
        EXPECT_EQ(textOf(cell->getNumText()), "X" + std::to_string(300 + position + 1));
        ++position;
    }
    EXPECT_EQ(table->tableCellAtIndex(view, 3), nullptr);
}

// For type 7 the value is an object with an id and a num, and the amount is the num; for type 5
// the value itself is the amount.
TEST_F(ScoreRewardTablesTest, ItemRewardsShowTheirCount) {
    ActivityRankRewardCell* cell =
        ActivityRankRewardCell::create(makeReply({{"type", "7"}, {"value", {{"id", "200001"}, {"num", "1500"}}}}), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(cell->getNumText()), "X1,500");
    // The same cell is filled a second time, now at position 7. It must drop the frame it got at
    // position 0, which is why its prize node ends up empty.
    cell->setData(makeReply({{"type", "5"}, {"value", "abc"}}), 7);
    EXPECT_EQ(textOf(cell->getNumText()), "X0") << "an amount that is no number reads 0";
    EXPECT_EQ(cell->getPrizeNode()->getChildrenCount(), 0u);
}

TEST_F(ScoreRewardTablesTest, BackClosesAndTheQuestionOpensTheHelp) {
    ActivityRewardView* view = open(1, "1", "1");
    ASSERT_NE(view, nullptr);
    // Keeps the view alive past its closing so that its parent can still be checked.
    HVRSafeObject<ActivityRewardView> held(view);
    tap(view, view->getQuestionButton());
    EXPECT_NE(dynamic_cast<HVRTipsDlg*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->removeDialog(dialogs()->getCurrentDialog());
    tap(view, view->getBackButton());
    pumpFrames(2);
    EXPECT_EQ(view->getParent(), nullptr);
}

}  // namespace
