// The card board's reward preview: its arrangement kept for the board, the matches of slots to
// turned cards, broken stored texts drawn anew, and its touches.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "lottery/LotteryFixture.h"
#include "view/dialog/Lottery/LotteryAct2ShowView.h"

using namespace engine;
using namespace lottery_test;

namespace {

// Works on the controller and the key-value store alone. A slot is a place in the reward list,
// while a card is a place on the panel; getOrder() maps the first to the second.
class PreviewTest : public ControllerTest {
protected:
    LotteryAct2ShowView* open() {
        LotteryAct2ShowView* view = LotteryAct2ShowView::create();
        EXPECT_NE(view, nullptr);
        // ASSERT macros need a void function, so a null view is only recorded here and each caller
        // has to assert before using it.
        if (view) dialogs()->addDialog(view, false, true);
        step();
        return view;
    }
    static std::string stepShown(LotteryAct2ShowView* view, int slot) {
        // Goes from the slot through the arrangement to its card. The holder under tag 5 is hidden
        // for a reward not yet matched, which gives an empty text.
        Node* card = view->card(view->getOrder()[static_cast<size_t>(slot)]);
        Node* holder = card->getChildByTag(5);
        if (!holder->isVisible()) return "";
        return static_cast<HVRLabel*>(holder->getChildByTag(1))->getString();
    }
    static void touchAt(const Vec2& point) {
        GLView* view = Director::getInstance()->getOpenGLView();
        view->touchBegan(0, point);
        view->touchEnded(0, point);
    }
};

TEST_F(PreviewTest, ReopenedItShowsTheSameArrangementUntilTheBoardChanges) {
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(kBoard)}}));
    LotteryAct2ShowView* first = open();
    ASSERT_NE(first, nullptr);
    const std::vector<int> order = first->getOrder();
    EXPECT_EQ(HVRLotteryController::readOrder(stored(HVRLotteryController::kShowOrderKey)), order);
    first->closeSelf();
    run(0.2f);

    // A new controller reads the same store, as a later run does.
    HVRLotteryController::purgeData();
    // The same nine rewards listed backwards. Slot 3 of this text is 12:10, yet the count expected
    // below is 2, from 200001:2 in slot 3 of the first text: the slots keep their stored rewards
    // as well as their arrangement.
    std::vector<std::string> reversed(kBoard.rbegin(), kBoard.rend());
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(reversed)}}));
    LotteryAct2ShowView* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getOrder(), order);
    // Slot 3's reward is on the card the arrangement names.
    Node* card = again->card(order[3]);
    auto* count = dynamic_cast<HVRLabel*>(card->getChildByTag(1)->getChildByTag(2));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "2");
    again->closeSelf();
    run(0.2f);

    // A broken stored arrangement is drawn anew.
    store()->setStringForKey(HVRLotteryController::kShowOrderKey, "0,0,0,0,0,0,0,0,0");
    LotteryAct2ShowView* redrawn = open();
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(std::set<int>(redrawn->getOrder().begin(), redrawn->getOrder().end()).size(), 9u);
    EXPECT_EQ(HVRLotteryController::readOrder(stored(HVRLotteryController::kShowOrderKey)), redrawn->getOrder());
}

TEST_F(PreviewTest, TwoSlotsOfOneRewardMatchTwoDifferentTurnedCards) {
    std::vector<std::string> rewards = kBoard;
    rewards[1] = "0:1000";  // slots 0 and 1 hold the same reward
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(rewards)},
                                      {"rewards", "5:20:3|0:1000:7|0:1000:2"}}));
    LotteryAct2ShowView* view = open();
    ASSERT_NE(view, nullptr);
    // Lowest position first: slot 0 takes the card at 2, slot 1 the one at 7.
    EXPECT_EQ(view->getMatches(), (std::vector<int>{2, 7, -1, -1, -1, -1, -1, 3, -1}));
    // The step is the place in the rewards text, whose entries are code:count:position. Position 3
    // comes first, so slot 7 shows step 1; position 7 is second and belongs to slot 1; position 2
    // is third and belongs to slot 0. Slot 4 has no turned card, its match is -1 and it shows
    // nothing.
    EXPECT_EQ(stepShown(view, 0), "Step 3");
    EXPECT_EQ(stepShown(view, 1), "Step 2");
    EXPECT_EQ(stepShown(view, 7), "Step 1");
    EXPECT_EQ(stepShown(view, 4), "");
    EXPECT_EQ(stored(HVRLotteryController::kShowMatchKey), "2,7,-1,-1,-1,-1,-1,3,-1");
    const std::vector<int> matches = view->getMatches();
    view->closeSelf();
    run(0.2f);

    // Read back by the next login: the stored matches give the steps by position.
    HVRLotteryController::purgeData();
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(rewards)},
                                      {"rewards", "5:20:3|0:1000:7|0:1000:2"}}));
    // Checked before the preview opens: the text gives three fields per card, and the fourth shows
    // that parsing has already applied the stored matches.
    EXPECT_EQ(lottery()->actInfo.reward2Map.at(7).size(), 4u) << "marked as matched";
    LotteryAct2ShowView* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMatches(), matches);
    EXPECT_EQ(stepShown(again, 1), "Step 2");
}

TEST_F(PreviewTest, StoredMatchesThatAreNotNineCardsStartAgain) {
    // A text with the wrong number of entries is dropped whole. With nine entries each is judged
    // alone: "x" is no number and 12 is no card, so both become -1, while the 4 in the last slot
    // stays.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"2,7,-1,-1,-1", {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"", {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"x,12,-1,-1,-1,-1,-1,-1,4", {-1, -1, -1, -1, -1, -1, -1, -1, 4}},
    };
    for (const auto& [text, matches] : cases) {
        SCOPED_TRACE(text);
        lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(kBoard)}}));
        // Written after the parse, so that this text is what the view finds when it opens.
        store()->setStringForKey(HVRLotteryController::kShowMatchKey, text);
        LotteryAct2ShowView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getMatches(), matches);
        view->closeSelf();
        run(0.2f);
    }
}

TEST_F(PreviewTest, ATouchOnACardShowsItsBubbleAndAReleaseOutsideThePanelCloses) {
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(kBoard)}}));
    LotteryAct2ShowView* view = open();
    ASSERT_NE(view, nullptr);
    // Slot 3 of kBoard is 200001:2, whose name and description in the test database resolve to the
    // two texts expected in the bubble.
    const int slot = 3;  // the item
    Node* card = view->card(view->getOrder()[slot]);
    Node* area = card->getChildByTag(0);
    const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    GLView* gl = Director::getInstance()->getOpenGLView();
    gl->touchBegan(0, centre);
    EXPECT_TRUE(view->ui().isVisible("m_desNode"));
    EXPECT_EQ(view->ui().label("m_desName")->getString(), "Ruby");
    EXPECT_EQ(view->ui().label("m_desLabel")->getString(), "A red stone");
    // The release ends the bubble and resets the touched index to -1; only a release outside the
    // panel, as at (5, 5) below, closes the dialog.
    gl->touchEnded(0, centre);
    EXPECT_FALSE(view->ui().isVisible("m_desNode"));
    EXPECT_EQ(view->getTouchedIndex(), -1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "a release inside keeps it";

    touchAt(Vec2(5, 5));
    run(0.2f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "outside the panel it closes";
}

}  // namespace
