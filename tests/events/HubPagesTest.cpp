/*
 * Checks the hub's month card page and first-purchase page by comparing labels, buttons and the
 * frames sent to the server. Most tests store player data first and open the hub afterwards; the
 * reward row and tall window tests create their views directly. Claims are checked by counting a
 * command's frames before the tap and waiting for one more, so earlier traffic does not matter.
 * Time moves by hand: the device clock drives the countdown, the monotonic clock the wait for a
 * reply.
 */
#include <string>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRPayController.h"
#include "events/HubFixture.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/ExcitingEventsFirstValue.h"
#include "view/dialog/activity/ExcitingEventsListCell.h"
#include "view/dialog/activity/ExcitingMonthCard.h"
#include "view/dialog/activity/ExcitingMonthCardCell.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Four entries that make three rows: "200101;3", "0;5000" and "200102;1". The third entry has a
// bare string where the other goods have an id and a num, and it gets no row.
const json kRewards = json::array({{{"type", "7"}, {"value", {{"id", "200101"}, {"num", "3"}}}},
                                   {{"type", "0"}, {"num", "5000"}},
                                   {{"type", "7"}, {"value", "200101"}},
                                   {{"type", "7"}, {"value", {{"id", "200102"}, {"num", "1"}}}}});

class HubPagesTest : public HubFixture {
protected:
    // The month card row of the open hub; null when it shows none.
    ExcitingMonthCardCell* monthCardRow(HVRExcitingEventsView* hub) {
        // A null hub is accepted, so one ASSERT on the row covers a hub that failed to open, a
        // missing page and an empty table.
        ExcitingMonthCard* page = hub ? hub->getMonthCardPage() : nullptr;
        return page ? dynamic_cast<ExcitingMonthCardCell*>(page->getTable()->cellAtIndex(0)) : nullptr;
    }
    ExcitingEventsFirstValue* firstPayPage(HVRExcitingEventsView* hub) {
        // The hub must already be open, since it is the one that answers the notification and
        // builds the page returned below.
        choose(EventsHubChoice::make(kHubFirstPay, true));
        return hub->getFirstValuePage();
    }
    // The rows in table order. They belong to the table, so a test collects them again after a
    // claim instead of keeping the old pointers.
    static std::vector<ExcitingEventsListCell*> rows(ExcitingEventsFirstValue* page) {
        std::vector<ExcitingEventsListCell*> found;
        for (ssize_t i = 0; i < page->getTable()->getCellCount(); ++i)
            if (auto* row = dynamic_cast<ExcitingEventsListCell*>(page->getTable()->cellAtIndex(i))) found.push_back(row);
        return found;
    }
    // Asked of the pay controller with the dollar value and product id of offer 9100, so the tests
    // do not fix how a price is written.
    std::string price() const { return HVRPayController::getInstance()->getDollarText("4.99", "gold_card"); }
};

// Each case opens a new hub, reads the row and then taps it. An owned card with a waiting reward
// claims on the spot and leaves the hub on top; without ownership the tap leads to the month card
// dialog and sends nothing. The days left are 30 - 12 = 18.
TEST_F(HubPagesTest, TheMonthCardRowFollowsTheCard) {
    struct Case {
        const char* what;
        bool owned, accepted;
        int times;
        bool lostDayShown;
        std::string lostDay;
        bool claims;  ///< a tap sends "mCard.reward"; else it opens the month card dialog
    } cases[] = {
        {"no card", false, false, 3, false, "", false},
        {"owned, today's reward waiting", true, false, 12, true, "18 days left", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before leaves a dialog open. It has to go before the card changes, so that the
        // next hub is built from the new card.
        dialogs()->removeAllDialog();
        pumpFrames(2);
        card(c.owned, c.accepted, c.times);
        HVRExcitingEventsView* hub = openHub();
        ASSERT_NE(hub, nullptr);
        ExcitingMonthCardCell* row = monthCardRow(hub);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getMonthName()->getString(), "Month card");
        EXPECT_EQ(row->getAddBonusNode()->getChildrenCount(), 1u);
        EXPECT_EQ(row->getLostDay()->isVisible(), c.lostDayShown);
        if (c.lostDayShown) {
            EXPECT_EQ(row->getLostDay()->getString(), c.lostDay);
        }
        EXPECT_EQ(row->getBtnLabel()->getString(), c.owned ? std::string("Claim") : price());
        // Counted after the hub has opened and just before the tap, so that a further frame can
        // only come from the tap.
        const size_t before = framesOf("mCard.reward").size();
        row->onMonthBtnClick();
        if (c.claims) {
            ASSERT_TRUE(waitFor("mCard.reward", before + 1));
            EXPECT_EQ(lastSent("mCard.reward").value("itemId", ""), "9100");
            EXPECT_EQ(topDialog(), "HVRExcitingEventsView");
        } else {
            EXPECT_EQ(topDialog(), "HVRMonthCardDlg");
            EXPECT_EQ(framesOf("mCard.reward").size(), before);
        }
    }
}

TEST_F(HubPagesTest, TheCountdownEndsAtTheResetWithTheClaim) {
    card(true, true, 3);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the label shows as 01:02:05.
    data()->tomorrowTime = data()->getTimeStamp() + 3725;
    HVRExcitingEventsView* hub = openHub();
    ExcitingMonthCardCell* row = monthCardRow(hub);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getBtnLabel()->getString(), "Next in 01:02:05");
    EXPECT_TRUE(row->isTicking());
    passSeconds(1);
    EXPECT_EQ(row->getBtnLabel()->getString(), "Next in 01:02:04");

    const double reset = data()->tomorrowTime;
    // Disabled by hand, so that finding it enabled below proves the reset did it and not that it
    // had been enabled all along.
    row->getMonthBtn()->setEnabled(false);
    // One second has passed already, so 3724 more reach the reset exactly. The 90 frames then give
    // the row's ticking time to notice it.
    HVRClock::advanceDeviceTime(3724);
    pumpFrames(90);
    // The next reset is exactly one day after the old one, not a day after the moment the row
    // noticed it.
    EXPECT_DOUBLE_EQ(data()->tomorrowTime, reset + 86400);
    EXPECT_FALSE(row->getCard()->getAccepted());
    EXPECT_TRUE(row->getMonthBtn()->isEnabled());
    EXPECT_EQ(row->getBtnLabel()->getString(), "Claim");
    EXPECT_FALSE(row->isTicking()) << "no countdown while today's reward waits";
    passSeconds(2);
    EXPECT_EQ(row->getBtnLabel()->getString(), "Claim");
    // The ticking has stopped, so the two further seconds must not push the reset on by another
    // day.
    EXPECT_DOUBLE_EQ(data()->tomorrowTime, reset + 86400);
}

TEST_F(HubPagesTest, ACardWithEveryDayRewardedCountsNothingDown) {
    // Today's reward is taken and all 30 of 30 days are used. There is no next reward to wait for,
    // so accepted alone must not start the countdown.
    card(true, true, 30, 30);
    HVRExcitingEventsView* hub = openHub();
    ExcitingMonthCardCell* row = monthCardRow(hub);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isTicking());
    EXPECT_EQ(row->getBtnLabel()->getString().find("Next in"), std::string::npos);
}

TEST_F(HubPagesTest, WithoutACardThePageHasNoRow) {
    HVRExcitingEventsView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getMonthCardPage(), nullptr);
    // The page itself exists because event 57001 is running; its table stays empty because SetUp
    // cleared the cards.
    EXPECT_EQ(hub->getMonthCardPage()->getTable()->getCellCount(), 0);
}

// SetUp leaves payTotal at 0, which the page takes as no purchase yet. The rewards are listed, but
// the button sells instead of claiming.
TEST_F(HubPagesTest, BeforeAnyPurchaseTheButtonLeadsToTheGiftPack) {
    firstPayRewards(kRewards);
    // Emptied first, so that the call found at the end was tracked during this test.
    HVRAppLibHelper::clearTrackedCalls();
    // Held by a strong reference because the tap closes the hub, and its parent is still read
    // afterwards.
    HVRSafeObject<HVRExcitingEventsView> hub(openHub());
    ExcitingEventsFirstValue* page = firstPayPage(hub.get());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isPaid());
    EXPECT_EQ(page->getButton()->getTitleForState(Control::State::NORMAL), "Buy now");
    const size_t before = framesOf("first.pay.reward").size();
    page->onFirstValueBtnClick();
    pumpFrames(3);
    EXPECT_EQ(framesOf("first.pay.reward").size(), before);
    auto* pack = dynamic_cast<HVRRechargeActCell*>(dialogs()->getCurrentDialog());
    ASSERT_NE(pack, nullptr) << topDialog();
    EXPECT_EQ(pack->getKind(), 13);
    EXPECT_EQ(hub->getParent(), nullptr) << "the hub was closed";
    bool reported = false;
    for (const std::string& call : HVRAppLibHelper::trackedCalls()) reported = reported || call.find("onClickGiftWrap") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(HubPagesTest, APaidClaimIsSentOnceAndTicksEveryRow) {
    firstPayRewards(kRewards);
    // A total above 0 is what turns "Buy now" into "Take the reward".
    data()->playerInfo.payTotal = 500;
    HVRExcitingEventsView* hub = openHub();
    ExcitingEventsFirstValue* page = firstPayPage(hub);
    ASSERT_NE(page, nullptr);
    // Goods are written as id;amount and resources as type;amount.
    EXPECT_EQ(page->getRowTexts(), (std::vector<std::string>{"200101;3", "0;5000", "200102;1"}));
    EXPECT_EQ(page->getButton()->getTitleForState(Control::State::NORMAL), "Take the reward");
    for (ExcitingEventsListCell* row : rows(page)) EXPECT_FALSE(row->getGreenYes()->isVisible());

    server.setReply("first.pay.reward", {{"reward", json::array({{{"type", "5"}, {"total", "1300"}}})}});
    // The delay keeps the claim in flight long enough for the second tap below to meet it.
    server.setDelay("first.pay.reward", 300);
    const size_t before = framesOf("first.pay.reward").size();
    page->onFirstValueBtnClick();
    EXPECT_FALSE(page->getButton()->isEnabled()) << "waits for the reply";
    // Called directly, past the disabled button, so it is the handler's own guard that has to stop
    // the second claim.
    page->onFirstValueBtnClick();
    ASSERT_TRUE(waitFor("first.pay.reward", before + 1));
    // The frame count is compared only after the claim has ended, when a second send would have
    // shown up.
    pumpUntil([page] { return !page->isClaiming(); });
    EXPECT_EQ(framesOf("first.pay.reward").size(), before + 1) << "a second tap in flight sends nothing";
    EXPECT_EQ(data()->firstPay.getrewardStatus(), 1);
    EXPECT_FALSE(page->getButton()->isEnabled());
    EXPECT_EQ(page->getButton()->getTitleForState(Control::State::NORMAL), "Taken");
    EXPECT_TRUE(page->isReceived());
    const std::vector<ExcitingEventsListCell*> ticked = rows(page);
    // Without this count the loop below would pass on an empty list.
    EXPECT_EQ(ticked.size(), 3u);
    for (ExcitingEventsListCell* row : ticked) EXPECT_TRUE(row->getGreenYes()->isVisible());
    // HubFixture's TearDown takes back the error and the silence but not a delay, so that is done
    // here.
    server.setDelay("first.pay.reward", 0);
}

// Both ways a claim can fail must end alike: the button enabled, no claim in flight and the reward
// status still 0, so the player can try again.
TEST_F(HubPagesTest, AFailedOrUnansweredClaimGivesTheButtonBack) {
    firstPayRewards(kRewards);
    data()->playerInfo.payTotal = 500;
    enum class Outcome { kError, kSilence };
    for (Outcome outcome : {Outcome::kError, Outcome::kSilence}) {
        SCOPED_TRACE(outcome == Outcome::kError ? "an error" : "no answer");
        dialogs()->removeAllDialog();
        removeHintCards();
        server.useScriptedError("first.pay.reward", outcome == Outcome::kError);
        server.setSilent("first.pay.reward", outcome == Outcome::kSilence);
        HVRExcitingEventsView* hub = openHub();
        ExcitingEventsFirstValue* page = firstPayPage(hub);
        ASSERT_NE(page, nullptr);
        page->onFirstValueBtnClick();
        ASSERT_FALSE(page->getButton()->isEnabled());
        // The request must have reached the server before the clock moves, so that what runs out
        // is the wait for its answer.
        ASSERT_TRUE(server.waitForReceived("first.pay.reward", 5000));
        if (outcome == Outcome::kSilence) {
            pumpFrames(3);
            // No answer will come, so only time can free the button: 61 seconds on the monotonic
            // clock make the request give up.
            HVRClock::advanceMonotonic(61);
        }
        pumpUntil([page] { return page->getButton()->isEnabled(); });
        EXPECT_TRUE(page->getButton()->isEnabled());
        EXPECT_FALSE(page->isClaiming());
        EXPECT_EQ(data()->firstPay.getrewardStatus(), 0);
        server.useScriptedError("first.pay.reward", false);
        server.setSilent("first.pay.reward", false);
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
    }
}

// A row is described by "type or id;amount". Small numbers such as 0 and 3 name a resource, 200101
// an item of the database. Text that names nothing known still makes a row, showing the amount if
// there is a ";" and no picture. Two pictures are the colour background and the icon.
TEST_F(HubPagesTest, ARewardRowShowsItsRewardAndItsTip) {
    struct Case {
        std::string text;
        std::string name, amount, description;
        size_t pictures;
    } cases[] = {
        {"0;5000", "", "5000", "5000 wood", 2},
        {"3;70", "", "70", "70 food", 2},
        {"200101;3", "Speed-up", "3", "Speeds up a queue", 2},
        {"200102;1", "Chest", "1", "", 1},  // type 7: no colour background
        {"200999;1", "", "1", "", 0},       // an item nobody knows
        {"5000", "", "", "", 0},            // no ";"
        {"abc;5", "", "5", "", 0},
        {"-1;5", "", "5", "", 0},
        {"", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExcitingEventsListCell* row = ExcitingEventsListCell::create(2, c.text, nullptr, false);
        ASSERT_NE(row, nullptr);
        if (c.text == "0;5000" || c.text == "3;70")
            EXPECT_EQ(row->getNameLabel()->getString(), HVRCommonUtils::getResourceNameByType(c.text[0] - '0'));
        else
            EXPECT_EQ(row->getNameLabel()->getString(), c.name);
        EXPECT_EQ(row->getNumLabel()->getString(), c.amount);
        EXPECT_EQ(row->rewardDescription(), c.description);
        EXPECT_EQ(row->getIconNode()->getChildrenCount(), c.pictures);
        EXPECT_FALSE(row->getGreenYes()->isVisible());
    }
}

TEST_F(HubPagesTest, HoldingARowShowsItsTipAndLiftingItEmptiesTheBox) {
    firstPayRewards(kRewards);
    HVRExcitingEventsView* hub = openHub();
    ExcitingEventsFirstValue* page = firstPayPage(hub);
    ASSERT_NE(page, nullptr);
    const std::vector<ExcitingEventsListCell*> shown = rows(page);
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(page->getDesNode()->isVisible());
    GLView* window = Director::getInstance()->getOpenGLView();
    // Real touches go through the window, so the point must lie on the first row's touch node;
    // that row is "200101;3", hence the Speed-up tip.
    const Vec2 point = middleOf(shown[0]->getTouchNode());
    window->touchBegan(1, point);
    pumpFrames(1);
    EXPECT_TRUE(page->getDesNode()->isVisible());
    EXPECT_EQ(page->getDesName()->getString(), "Speed-up");
    EXPECT_EQ(page->getDesLabel()->getString(), "Speeds up a queue");
    window->touchEnded(1, point);
    pumpFrames(1);
    EXPECT_FALSE(page->getDesNode()->isVisible());
    EXPECT_EQ(page->getDesName()->getString(), "");
    EXPECT_EQ(page->getDesLabel()->getString(), "");
    // A tip of another shape hides the box.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_monthcrad_item_info_set",
                                                                       String::create("x"));
    // Lifting the finger has already hidden the box, so this shows that a payload of the wrong
    // type does not open it.
    EXPECT_FALSE(page->getDesNode()->isVisible());
}

TEST_F(HubPagesTest, ATallWindowGrowsTheListAndMovesTheButtonDown) {
    firstPayRewards(kRewards);
    // Measured before the window changes, so the later sizes are compared with the layout's own
    // numbers and not with constants.
    ExcitingEventsFirstValue* designed = ExcitingEventsFirstValue::create();
    ASSERT_NE(designed, nullptr);
    const float list = designed->getListNode()->getContentSize().height;
    const float background = designed->getBackground()->getContentSize().height;
    const float button = designed->getButton()->getPositionY();
    view()->setFrameSize(640, 1136);
    // With the width fixed at 640 the scale stays 1, so the visible height becomes 1136. That is
    // 1136 - 852 = 284 more than designed, the amount expected in each line below. Y grows
    // upwards, so the button's value falls.
    view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    ExcitingEventsFirstValue* tall = ExcitingEventsFirstValue::create();
    ASSERT_NE(tall, nullptr);
    EXPECT_FLOAT_EQ(tall->getListNode()->getContentSize().height, list + 284);
    EXPECT_FLOAT_EQ(tall->getBackground()->getContentSize().height, background + 284);
    EXPECT_FLOAT_EQ(tall->getButton()->getPositionY(), button - 284);
}

}  // namespace
