/*
 * Plays whole rounds on the wheel screen: a simulated finger turns the wheel, the draw goes to a
 * scripted server, and the reply decides the resting cell, the chip count, the hint and the dialog
 * that follows. Two kinds of time are kept apart: nowMs times the finger, while the frame lengths
 * given to mainLoop move the animations. A typical test scripts the reply, opens the dialog,
 * flicks, waits for the draw and lets the wheel come to rest before it checks the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "lottery/WheelNotices.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/Lottery/LotteryRotateView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

const char* const kWheelTexts =
    "111100=Lucky wheel\n"
    "111101=Chips\n"
    "111124=Free spin\n"
    "111125=Spin: {0} chips\n"
    "111128=Next free spin in {0}\n"
    "104913=You won {0}\n";

constexpr const char* kWheelDraw = "lottery.start";
constexpr int kDay = 86400;

// Numbers travel as strings. The total stands twice, as the chip resource and inside the reward,
// and both come from one argument so that they cannot differ.
json chipReply(int won, int total) {
    return {{"times1", "4"},
            {"resource", {{"chip", std::to_string(total)}, {"gold", "990"}}},
            {"rewards", {{"rewardId", "0"}, {"type", "12"}, {"value", std::to_string(won)}, {"total", std::to_string(total)}}}};
}

class LotteryActViewTest : public CityRoadFixture {
protected:
    LotteryActViewTest() : CityRoadFixture(kWheelTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRClock::setMonotonicSource([this] { return nowMs; });
        HVRLotteryController::purgeData();
        removeHintCards();
        // Nine rewards: twelve cells with chests at 2, 5 and 9; the day's spin is used, a spin costs 10.
        data()->tomorrowTime = kNow + 3600;
        // The codes fill the cells in the order of this text and skip the chests: 0 and 1 take
        // cells 0 and 1, 3 and 5 take cells 3 and 4, so 12 lands on cell 6, where the chip replies
        // make the wheel stop.
        lottery()->parseLotteryData(makeReply({{"type", "1"},
                                               {"normal", "0:500|1:200|3:400|5:100|12:5|13:2|200200:1|200380:1|2:300"},
                                               {"updatetime", std::to_string((int64_t{kNow} - 600) * 1000)}}));
        lottery()->parseLotteryData2(makeReply({{"lottery_cost", {{"k1", "10"}}}}));
        data()->resources.chip = 20;
        notices = new WheelNotices();
    }
    void TearDown() override {
        notices->release();
        server.setSilent(kWheelDraw, false);
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRLotteryController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
    LotteryActView* open() {
        LotteryActView* dialog = LotteryActView::create();
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
        pumpFrames(30);
        return dialog;
    }
    static std::string labelText(LotteryActView* dialog, const char* name) {
        HVRLabel* label = dialog->ui().label(name);
        return label ? label->getString() : "(none)";
    }
    // A flick of 90 degrees in 0.225 s through the engine's dispatcher.
    void flick(LotteryActView* dialog) {
        Node* panel = dialog->getWheel()->getPanelChild();
        // nowMs is set before each event, so the event is dispatched at its own time. The points
        // lie at -90, -45 and 0 degrees, which makes 90 / 0.225 = 400 degrees a second. The clock
        // stays at the end of the flick, so a second flick starts later.
        const int64_t start = nowMs;
        view()->touchBegan(1, panel->convertToWorldSpace(Vec2(0, -200)));
        nowMs = start + 75;
        view()->touchMoved(1, panel->convertToWorldSpace(Vec2(141.4f, -141.4f)));
        nowMs = start + 150;
        view()->touchMoved(1, panel->convertToWorldSpace(Vec2(200, 0)));
        nowMs = start + 225;
        view()->touchEnded(1, panel->convertToWorldSpace(Vec2(200, 0)));
    }
    // Frames of 1/24 s until the wheel stands.
    static void spinToRest(LotteryActView* dialog) {
        // The cap of 600 frames, 25 s of animation, keeps a wheel that gets no result from hanging
        // the test.
        for (int frame = 0; frame < 600 && dialog->getWheel()->isRotating(); ++frame)
            Director::getInstance()->mainLoop(LotteryRotateView::kFrameTime);
    }
    static void run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Director::getInstance()->mainLoop(1 / 60.f);
    }

    int64_t nowMs = 5000000;
    WheelNotices* notices = nullptr;
};

// With 0 chips against a price of 10 and no free spin left, the buy panel lies over a disabled
// wheel. The new day enables the wheel although the chips are still 0.
TEST_F(LotteryActViewTest, ShortOfChipsTheBuyPanelCountsDownAndTheNewDayBringsTheFreeSpin) {
    data()->resources.chip = 0;
    LotteryActView* dialog = open();
    ASSERT_EQ(dialog->getWheel()->getCellCount(), 12u);
    EXPECT_EQ(dialog->getWheel()->getCell(2)->getItemId(), "100");
    EXPECT_EQ(labelText(dialog, "m_chipTTF2"), "0");
    EXPECT_EQ(labelText(dialog, "m_infoTTF3"), "Spin: 10 chips");
    EXPECT_TRUE(dialog->ui().isVisible("m_buyNode"));
    EXPECT_TRUE(dialog->ui().isVisible("m_colorLayer"));
    EXPECT_FALSE(dialog->getWheel()->getEnabled());
    EXPECT_EQ(labelText(dialog, "m_timeTTF"), "Next free spin in 01:00:00");

    flick(dialog);
    EXPECT_FALSE(dialog->getWheel()->isRotating()) << "the wheel refuses touches";

    // Goes one second past tomorrowTime. The next deadline is counted from the old one, kNow +
    // 3600 + 86400, and not from the present moment, which would give one second more.
    HVRClock::advanceDeviceTime(3601);
    run(1.1f);
    EXPECT_DOUBLE_EQ(data()->tomorrowTime, kNow + 3600 + kDay);
    EXPECT_EQ(labelText(dialog, "m_infoTTF3"), "Free spin");
    EXPECT_FALSE(dialog->ui().isVisible("m_buyNode"));
    EXPECT_FALSE(dialog->ui().isVisible("m_colorLayer"));
    EXPECT_TRUE(dialog->getWheel()->getEnabled());

    dialog->onBuyBtnClick();
    auto* buy = dynamic_cast<HVRUseToolDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    EXPECT_NE(buy, nullptr) << "the chips are bought in the item dialog";
}

TEST_F(LotteryActViewTest, ChipsWonShowOnceThePopUpIsOverAndTheHintNamesThem) {
    server.setReply(kWheelDraw, chipReply(5, 25));
    LotteryActView* dialog = open();
    flick(dialog);
    ASSERT_TRUE(waitFor(kWheelDraw, 1));
    EXPECT_EQ(labelText(dialog, "m_chipTTF2"), "20") << "the old count while the wheel turns";
    spinToRest(dialog);
    EXPECT_EQ(dialog->getWheel()->getTargetCell(), dialog->getWheel()->getCell(6));
    EXPECT_EQ(notices->seen.back(), "LOTTERYACTVIEW_COM");
    // The wheel stands and the reply is in, yet the label keeps the old 20 until the pop-up has
    // ended: first the hint appears, then the new count.
    EXPECT_EQ(labelText(dialog, "m_chipTTF2"), "20");
    run(1.6f);
    EXPECT_EQ(shownHintText(), "You won 5 Chips");
    run(3.1f);
    EXPECT_EQ(labelText(dialog, "m_chipTTF2"), "25");
    EXPECT_TRUE(dialog->getWheel()->getEnabled());
    EXPECT_FALSE(lottery()->getSendCMD());
}

TEST_F(LotteryActViewTest, ClosedDuringThePopUpTheHintStillShows) {
    server.setReply(kWheelDraw, chipReply(5, 25));
    LotteryActView* dialog = open();
    flick(dialog);
    ASSERT_TRUE(waitFor(kWheelDraw, 1));
    spinToRest(dialog);
    EXPECT_EQ(shownHintText(), "");
    // Closing the dialog must bring out the hint that is still due, within 5 frames. The later run
    // of 1.6 s covers the moment when an open dialog would have shown it, so a second hint would
    // be caught.
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(5);
    EXPECT_EQ(shownHintText(), "You won 5 Chips");
    run(1.6f);
    EXPECT_EQ(shownHintCards().size(), 1u) << "one hint";
}

TEST_F(LotteryActViewTest, TheChestFadesOutIntoTheCardBoard) {
    server.setReply(kWheelDraw, {{"times1", "5"},
                            {"rewards", {{"rewardId", "100"}}},
                            {"lottery", "0:100|1:50|2:50|3:50|5:20|12:5|13:5|200:1|201:1"}});
    LotteryActView* dialog = open();
    flick(dialog);
    ASSERT_TRUE(waitFor(kWheelDraw, 1));
    spinToRest(dialog);
    EXPECT_EQ(dialog->getWheel()->getTargetCell(), dialog->getWheel()->getCell(2)) << "the first chest";
    run(2.5f);
    EXPECT_EQ(lottery()->actInfo.type, 2);
    auto* board = dynamic_cast<LotteryAct2View*>(HVRDialogController::getInstance()->getCurrentDialog());
    EXPECT_NE(board, nullptr);
}

TEST_F(LotteryActViewTest, APendingDrawIsNeverSentTwiceAndASilentServersTimeOutFreesTheWheel) {
    LotteryActView* dialog = open();
    lottery()->setSendCMD(true);
    flick(dialog);
    pumpFrames(10);
    EXPECT_TRUE(framesOf(kWheelDraw).empty()) << "a flick while a draw is pending sends nothing";
    // Ends the spin of the refused flick by hand, since no reply will come for it; a wheel still
    // turning would ignore the next flick.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLotteryActViewGet, String::create("error"));
    lottery()->setSendCMD(false);
    run(0.2f);

    server.setSilent(kWheelDraw, true);
    server.setReply(kWheelDraw, chipReply(5, 25));
    flick(dialog);
    // The draw must have reached the server before the clock jumps, or there would be no waiting
    // request to time out.
    ASSERT_TRUE(server.waitForReceived(kWheelDraw, 5000));
    pumpFrames(3);
    HVRClock::advanceMonotonic(61);
    settleReplies();
    EXPECT_FALSE(lottery()->getSendCMD());
    EXPECT_FALSE(dialog->getWheel()->isRotating());
    EXPECT_EQ(notices->seen.back(), "LOTTERYACTVIEW_COM=error");
    EXPECT_TRUE(dialog->getWheel()->getEnabled());

    server.setSilent(kWheelDraw, false);
    flick(dialog);
    // The count is 2 because the draw that timed out was the first.
    ASSERT_TRUE(waitFor(kWheelDraw, 2)) << "the wheel spins and draws again";
    spinToRest(dialog);
    EXPECT_EQ(dialog->getWheel()->getTargetCell(), dialog->getWheel()->getCell(6));
}

}  // namespace
