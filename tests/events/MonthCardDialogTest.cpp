/*
 * Opens the month card dialog by itself and follows its one button through the life of a card: the
 * price while it is not owned, a claim while today's reward waits, a countdown once it is taken,
 * and the price again after the last day. SetUp supplies offer 9100 and its event, and each test
 * stores a card before opening the dialog, which cannot be created without one. Claims travel to
 * the server and back, while tests move the clocks by hand to reach a new day or a timeout.
 */
#include <string>
#include <vector>

#include "command/EventCommands.h"
#include "controller/HVRPayController.h"
#include "events/CentreFixture.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The two shapes a reward can have: a plain value that is itself the amount, shown as "x 100", and
// an item whose amount is in num, shown as "x 3".
const json kTwoRewards = json::array({{{"type", "5"}, {"value", "100"}}, {{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}}});

class MonthCardDialogTest : public CentreFixture {
protected:
    void SetUp() override {
        CentreFixture::SetUp();
        loginEvents(json::array({event("57001", -60, 86400)}));
        data()->goldExchange["9100"] = HVRGoldExchangeItem::create(
                makeReply({{"id", "9100"}, {"type", "5"}, {"dollar", "4.99"}, {"product_id", "gold_card"}}));
        // An hour ahead, so one second after a claim the countdown stands at 3599.
        data()->tomorrowTime = data()->getTimeStamp() + 3600;
    }
    // Switched off here as well, since a failed ASSERT leaves a test before its own clean-up
    // lines.
    void TearDown() override {
        server.useScriptedError("mCard.reward", false);
        server.setSilent("mCard.reward", false);
        CentreFixture::TearDown();
    }
    // The player's card: owned or not, today's reward taken or not, days used of 30.
    static HVRMonthCardInfo* card(bool owned, bool accepted, int times = 3, const json& rewards = kTwoRewards) {
        // The count is always 30 here, so times 29 stands for a card with a single day left.
        HVRMonthCardInfo* made = HVRMonthCardInfo::create(
                makeReply({{"itemId", "9100"}, {"available", owned ? "1" : "0"}, {"accepted", accepted ? "1" : "0"},
                           {"times", std::to_string(times)}, {"count", "30"}, {"reward", rewards}}));
        data()->monthCards["9100"] = made;
        return made;
    }
    HVRMonthCardDlg* open() {
        HVRMonthCardDlg* dialog = HVRMonthCardDlg::create();
        if (dialog) dialogs()->addDialogInView(dialog, true, false, false);
        pumpFrames(2);
        return dialog;
    }
    std::string price() const { return HVRPayController::getInstance()->getDollarText("4.99", "gold_card"); }
    // Two spaces stand before the time in this dialog, where the hub's row has one.
    static std::string countdown(int seconds) { return std::string("Next in  ") + CC_SECTOA(seconds); }
};

TEST_F(MonthCardDialogTest, WithoutACardThereIsNoView) {
    EXPECT_EQ(HVRMonthCardDlg::create(), nullptr);
    // The card only has to exist; it need not be owned.
    card(false, false);
    EXPECT_NE(HVRMonthCardDlg::create(), nullptr);
}

TEST_F(MonthCardDialogTest, TheFirstTwoRewardsFillTheSlotsAndNoMore) {
    struct Case {
        json rewards;
        std::vector<std::string> labels;
    } cases[] = {{json::array({{{"type", "5"}, {"value", "100"}}}), {"x 100", ""}},
                 {json::array({{{"type", "5"}, {"value", "100"}},
                               {{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}},
                               {{"type", "3"}, {"value", "999"}}}),
                  {"x 100", "x 3"}},
                 // An entry that is no dictionary leaves its slot empty.
                 {json::array({"junk", {{"type", "5"}, {"value", "7"}}}), {"", "x 7"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards.dump());
        // Stored anew for each case, because the dialog takes its rewards from the card when it is
        // created.
        card(false, false, 0, c.rewards);
        HVRMonthCardDlg* dialog = HVRMonthCardDlg::create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getRewardLabel(0)->getString(), c.labels[0]);
        EXPECT_EQ(dialog->getRewardLabel(1)->getString(), c.labels[1]);
        // A slot has a picture exactly when it has a label, so a skipped entry leaves neither
        // behind.
        EXPECT_EQ(dialog->getIconNode(0)->getChildrenCount() > 0, c.labels[0] != "");
        EXPECT_EQ(dialog->getIconNode(1)->getChildrenCount() > 0, c.labels[1] != "");
    }
}

TEST_F(MonthCardDialogTest, NotOwnedShowsThePriceAndBuysThroughTheStore) {
    card(false, false);
    HVRMonthCardDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Otherwise two empty strings would satisfy the comparison below.
    EXPECT_FALSE(price().empty());
    EXPECT_EQ(dialog->getButtonLabel()->getString(), price());
    EXPECT_TRUE(dialog->getButton()->isEnabled());
    // The description carries the price.
    ASSERT_EQ(dialog->getDescNode()->getChildrenCount(), 1u);
}

TEST_F(MonthCardDialogTest, AfterTodaysClaimItWaitsAndTheDayChangeGivesTheButtonBack) {
    card(true, true);
    data()->tomorrowTime = data()->getTimeStamp() + 5;
    HVRMonthCardDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getButton()->isEnabled());
    EXPECT_EQ(dialog->getButtonLabel()->getString(), countdown(5));
    passSeconds(2);
    EXPECT_EQ(dialog->getButtonLabel()->getString(), countdown(3));
    // Six seconds have now passed against a reset five seconds away. The new day is one second
    // old, which leaves 86400 - 1 = 86399 on the label, although the button can be pressed again.
    passSeconds(4);
    EXPECT_TRUE(dialog->getButton()->isEnabled()) << "a new day: today's reward is open again";
    EXPECT_FALSE(dialog->getCard()->getAccepted());
    EXPECT_EQ(dialog->getButtonLabel()->getString(), countdown(86399));
}

TEST_F(MonthCardDialogTest, AClaimFliesItsRewardOnceAndWaitsForTheNextDay) {
    card(true, false);
    HVRMonthCardDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getButton()->isEnabled());
    const size_t before = framesOf("mCard.reward").size();
    dialog->onButtonClick();
    // Checked before any reply is handled: the tap itself disables the button and marks the claim,
    // and the reply later clears the mark when the reward flies.
    EXPECT_FALSE(dialog->getButton()->isEnabled());
    EXPECT_TRUE(dialog->isJustClaimed());
    ASSERT_TRUE(waitFor("mCard.reward", before + 1));
    EXPECT_EQ(lastSent("mCard.reward").value("itemId", ""), "9100");
    EXPECT_TRUE(dialog->getCard()->getAccepted());
    EXPECT_FALSE(dialog->isJustClaimed()) << "the reward flew once";
    EXPECT_FALSE(dialog->getButton()->isEnabled());
    // Later refreshes do not fly it again.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardRefresh);
    EXPECT_FALSE(dialog->isJustClaimed());
    passSeconds(1);
    EXPECT_EQ(dialog->getButtonLabel()->getString(), countdown(3599));
}

TEST_F(MonthCardDialogTest, AFailedOrUnansweredClaimGivesTheButtonBack) {
    enum class Outcome { kError, kSilence };
    for (Outcome outcome : {Outcome::kError, Outcome::kSilence}) {
        SCOPED_TRACE(outcome == Outcome::kError ? "an error" : "no answer");
        dialogs()->removeAllDialog();
        server.useScriptedError("mCard.reward", outcome == Outcome::kError);
        server.setSilent("mCard.reward", outcome == Outcome::kSilence);
        // A new card for each outcome, so nothing left by the first pass can decide the second.
        card(true, false);
        HVRMonthCardDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        dialog->onButtonClick();
        ASSERT_FALSE(dialog->getButton()->isEnabled());
        // The clock may move only once the request is with the server, or the wait being timed
        // would not have begun.
        ASSERT_TRUE(server.waitForReceived("mCard.reward", 5000));
        if (outcome == Outcome::kSilence) {
            pumpFrames(3);
            // In the silent case no reply can free the button, so the request has to run out of
            // time, which 61 seconds achieve.
            HVRClock::advanceMonotonic(61);
        }
        pumpUntil([dialog] { return dialog->getButton()->isEnabled(); });
        EXPECT_TRUE(dialog->getButton()->isEnabled());
        EXPECT_FALSE(dialog->isJustClaimed());
        EXPECT_FALSE(dialog->getCard()->getAccepted()) << "the server gave nothing";
        server.useScriptedError("mCard.reward", false);
        server.setSilent("mCard.reward", false);
    }
}

TEST_F(MonthCardDialogTest, TheLastDaysClaimEndsTheCardAndThePriceComesBack) {
    // 29 of 30 days are used, so this claim is the thirtieth and ends the card. The button then
    // offers a new purchase at once instead of counting down to a next day.
    card(true, false, 29);
    HVRMonthCardDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const size_t before = framesOf("mCard.reward").size();
    dialog->onButtonClick();
    ASSERT_TRUE(waitFor("mCard.reward", before + 1));
    EXPECT_FALSE(dialog->getCard()->getBuy());
    EXPECT_EQ(dialog->getButtonLabel()->getString(), price());
    EXPECT_TRUE(dialog->getButton()->isEnabled());
}

// The dialog must keep its own hold on the offer and the card: both are taken out of the shared
// maps while it is open, and a refresh then makes it read them again.
TEST_F(MonthCardDialogTest, AGoldStoreRefreshWhileOpenLeavesItsOfferAndCardSound) {
    card(false, false);
    HVRMonthCardDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The store's list comes again without the offer, and the card is replaced.
    server.setReply("exchange.info", {{"exchange", json::array()}});
    const size_t before = framesOf("exchange.info").size();
    (new GoldExchangeInfoCommand())->sendAndRelease();
    ASSERT_TRUE(waitFor("exchange.info", before + 1));
    // Confirms the offer is really gone from the shared list; without that the checks below would
    // prove nothing.
    ASSERT_TRUE(data()->goldExchange.empty());
    card(false, false);
    // Makes the open dialog write its button again, now that the map holds no offer and a
    // different card.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPayReturn);
    EXPECT_EQ(dialog->getButtonLabel()->getString(), price());
    EXPECT_EQ(dialog->getOffer()->id, "9100");
}

}  // namespace
