// The card board against the development server: the face-up board, the shuffle, the price asked
// before a card is drawn, the draw's reply, refusals and silence, and leaving the finished board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRLotteryNotifications.h"
#include "lottery/LotteryFixture.h"
#include "model/HVRClock.h"
#include "model/HVRRecordHelpers.h"
#include "support/PostLog.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/Lottery/LotteryAct2Cell.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"

using namespace engine;
using namespace lottery_test;
using nlohmann::json;

namespace {

// Drives the board the way a player does: open it, touch a cell, answer the question, then settle
// the reply. A draw is answered over the server, so a test has to call settleDraws or wait in some
// other way before it reads what the card became.
class CardBoardRoadTest : public BoardRoadTest {
protected:
    // The board opened as the wheel or the city opens it, shuffled once asked.
    LotteryAct2View* open(bool shuffle) {
        LotteryAct2View* view = LotteryAct2View::create();
        // ASSERT_NE can only be used in a function returning void, so this helper records the
        // failure and hands back null; each caller checks the pointer with its own ASSERT_NE.
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
        // Half a second of frames passes before the first touch or click on the board.
        step(1.0f / 60, 30);
        if (shuffle) {
            view->onPlayClick();
            // One and a half seconds of frames let the shuffle run out, after which m_listNode
            // with its touchable cells has taken the place of m_aniList.
            step(1.0f / 60, 90);
        }
        return view;
    }
    // Touches the cell and answers yes to the confirmation it asks, if any.
    void drawAt(LotteryAct2View* view, int position) {
        touch(view->cellAt(position)->getTouchNode());
        // The question needs a frame to come up before it can be answered.
        pumpFrames(1);
        pressYes();
    }
    // Steps frames until the reply of the n-th draw was handled.
    void settleDraws(size_t count) {
        // The count is the total for the whole test and not for this call, so callers keep a
        // running number. A failed ASSERT leaves just this helper; the test itself goes on.
        ASSERT_TRUE(waitFor("lottery.start", count));
        pumpFrames(3);
    }
};

TEST_F(CardBoardRoadTest, TheChestsBoardShowsFaceUpInItsStoredOrderThenShufflesFaceDown) {
    chestOpened();
    LotteryAct2View* view = open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getCanShuffle());
    EXPECT_TRUE(view->ui().isVisible("m_aniList"));
    EXPECT_FALSE(view->ui().isVisible("m_listNode"));
    // The order is drawn once and stored; slot j shows on the card it names.
    const std::vector<int> order = HVRLotteryController::readOrder(stored(HVRLotteryController::kBoardOrderKey));
    // Has to hold before order[2] is read, because readOrder gives an empty vector for text it
    // does not accept.
    ASSERT_EQ(order.size(), 9u);
    // The cards of m_aniList are tagged with their position. With a stored order of
    // 8,7,6,5,4,3,2,1,0, slot 2 would be found on the card tagged 6.
    Node* multiplierCard = view->ui().node("m_aniList")->getChildByTag(order[2]);  // slot 2 holds "200:1"
    auto* label = dynamic_cast<HVRLabel*>(multiplierCard->getChildByTag(1)->getChildByTag(4));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "x2");

    // The state flips within the click itself, before a frame has run: shuffling is no longer
    // possible, the board counts as played and the button is gone. The two card lists change
    // places only when the animation has run.
    view->onPlayClick();
    EXPECT_FALSE(view->getCanShuffle());
    EXPECT_TRUE(lottery()->hasRewards);
    EXPECT_FALSE(view->ui().isVisible("m_playBtn"));
    step(1.0f / 60, 90);
    EXPECT_TRUE(view->ui().isVisible("m_listNode"));
    EXPECT_FALSE(view->ui().isVisible("m_aniList"));
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(view->cellAt(i), nullptr) << i;
        // An empty code is how a cell says that it is face down.
        EXPECT_EQ(view->cellAt(i)->getCode(), "") << i;
        EXPECT_FALSE(view->cellAt(i)->getItemNode()->isVisible()) << i;
    }
    EXPECT_FALSE(HVRLotteryController::readOrder(stored(HVRLotteryController::kBoardOrderKey)).empty())
            << "a new order stored with the shuffle";
}

TEST_F(CardBoardRoadTest, ACardAsksItsPriceFirstAndOffersDiamondsWhenShort) {
    // Each row sets the price table and the diamonds owned. With a price of 20, 0 diamonds lead to
    // the offer to buy, while 100 diamonds lead to the draw; a price of 0 is shown as a word, and
    // an empty table leaves the price line empty without blocking the draw.
    const struct {
        const char* label;
        json costs;  ///< "lottery_cost2"
        int diamonds;
        std::string message, priceLine;
        // False means that a yes opens the purchase dialog and sends no draw; the row's priceLine
        // is then not used.
        bool draws;
    } cases[] = {
        {"short of diamonds", {{"k1", "20"}}, 0, "You need 20 diamonds", "", false},
        {"the price", {{"k1", "20"}}, 100, "Turn this card?", "20", true},
        {"a free card", {{"k1", "0"}}, 0, "Turn this card?", "Free", true},
        {"no price table: asked without a price", json::object(), 0, "Turn this card?", "", true},
    };
    server.setReply("lottery.start", {{"times2", "1"}, {"rewards", {{"rewardId", "200"}}}});
    // Runs across the rows because the log of sent frames is not emptied between them. Before the
    // answer it stands at 0, 0, 1 and 2 for the four rows.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new board for each row brings the price back to that of the first card, k1, whatever
        // the row before has turned.
        chestOpened();
        lottery()->parseLotteryData2(dict({{"lottery_cost2", c.costs}}));
        data()->resources.diamond = c.diamonds;
        LotteryAct2View* view = open(true);
        ASSERT_NE(view, nullptr);
        touch(view->cellAt(4)->getTouchNode());
        pumpFrames(1);
        HVRYesNoDlg* asked = shownConfirmation();
        ASSERT_NE(asked, nullptr) << "never drawn unasked";
        EXPECT_EQ(messageOf(asked), c.message);
        // When diamonds are short, this line carries text 102153 in place of a price.
        EXPECT_EQ(priceLineOf(asked), c.draws ? c.priceLine : HVRRecordHelpers::text("102153"));
        EXPECT_EQ(framesOf("lottery.start").size(), sent) << "nothing sent before the answer";
        pressYes();
        if (c.draws) {
            settleDraws(++sent);
            // The position travels as text, and type 2 tells a card draw from a spin of the wheel.
            EXPECT_EQ(lastSent("lottery.start")["position"], "4");
            EXPECT_EQ(lastSent("lottery.start")["type"], "2");
        } else {
            auto* buy = dynamic_cast<HVRUseToolDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
            ASSERT_NE(buy, nullptr);
            EXPECT_EQ(buy->getListKey(), "lottery.buy2");
            // A few more frames give a wrongly sent draw the time to show up in the log before the
            // count is compared.
            pumpFrames(3);
            EXPECT_EQ(framesOf("lottery.start").size(), sent);
        }
        // Dialogs left open would be found by the next row's shownConfirmation and
        // getCurrentDialog.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(CardBoardRoadTest, ATurnedCardShowsItsRewardAndTheNextPriceAndOneCardDrawsAtATime) {
    chestOpened();
    data()->resources.diamond = 500;
    // The value is the count with the multiple already in it: 3000 at multiple 3 is a card of
    // 1000. The diamonds in the reply, 480, are what the board's label has to show afterwards.
    server.setReply("lottery.start", {{"times2", "3"},
                                      {"resource", {{"diamond", "480"}}},
                                      {"rewards", {{"rewardId", "7"}, {"type", "0"}, {"value", "3000"}, {"multiple", "3"}}}});
    // The delay holds the reply back long enough for the checks of the pending state; with an
    // immediate answer they could find the card already turned.
    server.setDelay("lottery.start", 150);
    PostLog posts({notice::kLotteryAct2PlayReward, notice::kLotteryAct2ViewNotify});
    LotteryAct2View* view = open(true);
    ASSERT_NE(view, nullptr);
    drawAt(view, 2);
    // The same cell object is read before and after the reply, so the reveal has to change it in
    // place.
    LotteryAct2Cell* cell = view->cellAt(2);
    EXPECT_TRUE(LotteryAct2Cell::isDrawPending());
    // While the draw is on its way the cell carries a placeholder code, which is neither the empty
    // code of a face-down card nor that of a reward.
    EXPECT_EQ(cell->getCode(), LotteryAct2Cell::kPendingCode);
    EXPECT_NE(cell->getWaitView(), nullptr);
    // Another card while the draw is on its way: nothing asked, nothing sent.
    touch(view->cellAt(5)->getTouchNode());
    pumpFrames(1);
    EXPECT_EQ(shownConfirmation(), nullptr);

    settleDraws(1);
    EXPECT_FALSE(LotteryAct2Cell::isDrawPending());
    EXPECT_EQ(cell->getWaitView(), nullptr);
    EXPECT_EQ(cell->getCode(), "0");
    EXPECT_EQ(cell->getCount(), "1000") << "divided by the multiple";
    EXPECT_TRUE(cell->getItemNode()->isVisible());
    // An entry holds the reward code, the count and the zero-based step in which the card was
    // drawn.
    EXPECT_EQ(lottery()->actInfo.reward2Map.at(2), (std::vector<std::string>{"0", "1000", "0"}));
    EXPECT_EQ(lottery()->getLotteryCost2(), 40) << "the second card's price";
    EXPECT_EQ(view->ui().label("m_infoTTF1")->getString(), "480");
    EXPECT_EQ(posts.objectsOf(notice::kLotteryAct2ViewNotify), std::vector<std::string>{"1"});
    EXPECT_EQ(posts.count(notice::kLotteryAct2PlayReward), 1);
    EXPECT_EQ(shownHintText(), "You got 3,000 Wood") << "the hint names the undivided count";
    EXPECT_EQ(framesOf("lottery.start").size(), 1u);
    server.setDelay("lottery.start", 0);
}

TEST_F(CardBoardRoadTest, AMovedTouchDrawsNothing) {
    chestOpened();
    LotteryAct2View* view = open(true);
    ASSERT_NE(view, nullptr);
    // The distance in points between touch down and touch up. 9 still counts as a tap while 10
    // does not, which pins the limit from both sides.
    const std::pair<float, bool> drifts[] = {{10, false}, {25, false}, {9, true}};
    for (const auto& [drift, asks] : drifts) {
        SCOPED_TRACE(drift);
        touch(view->cellAt(0)->getTouchNode(), Vec2(drift, 0));
        pumpFrames(1);
        EXPECT_EQ(shownConfirmation() != nullptr, asks);
        // The question is closed without an answer, so that no draw goes out from this test.
        if (HVRYesNoDlg* asked = shownConfirmation()) HVRDialogController::getInstance()->removeDialog(asked, true);
        pumpFrames(1);
    }
}

TEST_F(CardBoardRoadTest, ARefusedOrUnansweredDrawTurnsTheCardBackFaceDown) {
    enum class Outcome { kRefused, kEmpty, kSilence };
    const struct {
        const char* label;
        Outcome outcome;
    } cases[] = {{"refused", Outcome::kRefused}, {"no reward", Outcome::kEmpty}, {"no answer", Outcome::kSilence}};
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        chestOpened();
        // The silent row gets the empty reply as well, but setSilent keeps it from being sent.
        server.setReply("lottery.start", c.outcome == Outcome::kRefused ? json{{"errorCode", "E100001"}}
                                                                        : json{{"rewards", {{"rewardId", "0"}}}});
        server.setSilent("lottery.start", c.outcome == Outcome::kSilence);
        LotteryAct2View* view = open(true);
        ASSERT_NE(view, nullptr);
        drawAt(view, 6);
        // Makes sure that the request has arrived before the clock is moved; otherwise the silent
        // row could advance the time before there was a draw to wait for.
        ASSERT_TRUE(server.waitForReceived("lottery.start", 5000));
        // A failed request counts too, so the repeated draws below are awaited as number 2, 4 and
        // 6.
        ++sent;
        if (c.outcome == Outcome::kSilence) {
            pumpFrames(3);
            EXPECT_TRUE(LotteryAct2Cell::isDrawPending());
            // Moves the monotonic clock past the reply limit, so the test need not sit through a
            // real minute.
            HVRClock::advanceMonotonic(61);
        }
        ASSERT_TRUE(pumpUntil([&] { return !LotteryAct2Cell::isDrawPending(); }));
        pumpFrames(2);
        LotteryAct2Cell* cell = view->cellAt(6);
        EXPECT_EQ(cell->getCode(), "") << "face down again";
        EXPECT_FALSE(cell->getItemNode()->isVisible());
        EXPECT_EQ(cell->getWaitView(), nullptr);
        // A failed draw records nothing, which leaves the position free and the price at that of
        // the first card.
        EXPECT_TRUE(lottery()->actInfo.reward2Map.empty());
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(1);

        // The card can be drawn again.
        server.setSilent("lottery.start", false);
        server.setReply("lottery.start", {{"rewards", {{"rewardId", "203"}, {"multiple", "1"}}}});
        // The board was already shuffled before the failed draw, so it reopens ready to be touched
        // and needs no second shuffle.
        view = open(false);
        ASSERT_NE(view, nullptr);
        drawAt(view, 6);
        settleDraws(++sent);
        EXPECT_EQ(view->cellAt(6)->getCode(), "203");
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(1);
        removeHintCards();
    }
}

TEST_F(CardBoardRoadTest, AfterTheNinthCardPlayQuitsTheBoardForTheWheel) {
    chestOpened();
    lottery()->hasRewards = true;
    // Builds a board with positions 0 to 7 turned, the step in each entry equal to its position.
    // Both containers are filled, since one holds the cards by position and the other their codes
    // in the order drawn.
    for (int i = 0; i < 8; ++i) {
        lottery()->actInfo.reward2Map[i] = {"0", "10", std::to_string(i)};
        lottery()->actInfo.drawnRewardIds.push_back("0");
    }
    // With the order 0 to 8, slot and card position are the same number.
    for (const char* key : {HVRLotteryController::kShowOrderKey, HVRLotteryController::kShowMatchKey})
        store()->setStringForKey(key, "0,1,2,3,4,5,6,7,8");
    data()->resources.diamond = 1000;
    server.setReply("lottery.start", {{"rewards", {{"rewardId", "205"}, {"multiple", "3"}}}});
    LotteryAct2View* view = open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getCanShuffle()) << "cards were turned: the played board at once";
    EXPECT_TRUE(view->ui().isVisible("m_listNode"));
    EXPECT_FALSE(view->ui().isVisible("m_playBtn"));
    EXPECT_EQ(view->cellAt(3)->getCode(), "0");

    // Position 8 is the only card still face down.
    drawAt(view, 8);
    settleDraws(1);
    EXPECT_EQ(lottery()->actInfo.type, 1) << "the ninth card";
    EXPECT_EQ(lottery()->actInfo.reward2Map.at(8), (std::vector<std::string>{"205", "1", "8"}))
            << "a multiplier card is not divided by the multiple";
    EXPECT_TRUE(view->ui().isVisible("m_playBtn")) << "a multiplier's reveal too shows the button";

    // The click that shuffled a new board now asks whether to leave, and the cancel request goes
    // out only after the yes.
    view->onPlayClick();
    pumpFrames(1);
    EXPECT_EQ(messageOf(shownConfirmation()), "Leave the board?");
    EXPECT_EQ(framesOf("lottery.cancel").size(), 0u);
    pressYes();
    ASSERT_TRUE(waitFor("lottery.cancel", 1));
    EXPECT_EQ(lottery()->actInfo.type, 1);
    // The turned cards outlive the ninth draw so the board can still show them; leaving is what
    // empties them, together with the stored keys checked next.
    EXPECT_TRUE(lottery()->actInfo.reward2Map.empty());
    for (const char* key : {HVRLotteryController::kRewardInfoKey, HVRLotteryController::kShowOrderKey,
                            HVRLotteryController::kShowMatchKey})
        EXPECT_EQ(stored(key), "") << key;
    // The board fades out and the wheel opens.
    step(1.0f / 60, 40);
    EXPECT_NE(dynamic_cast<LotteryActView*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
}

}  // namespace
