// The science donation: the cool-down's price and countdown, the donation's count-up and closing,
// the choices' colours and availability, the join wait and the effect texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNetBridge.h"
#include "alliance/AllianceFixture.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRAllianceSciences.h"
#include "model/HVRClock.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceDonateDlg.h"

using namespace engine;

namespace {

// Drives the donation dialog of one science whose record, prices and clock the fixture fixes, so
// that expected texts, widths and request names can be worked out by hand. A test changes the
// shared science record or the player, opens the dialog or posts the refresh notice, then reads
// back its labels and buttons and the names of the requests sent. No server reply is played, so
// what changes after a donation comes from the dialog's own count-up, its refresh and the moved
// clock. Record and player outlive a test, hence the filling in set-up and the resetting in
// tear-down.
constexpr int kDonatedScience = 900100;

// The science starts at level 2 with one star and 100 of 1,000 progress. Choice 1 costs 200 of the
// 500 wood and adds 25, so it can be paid; choice 2 (900 wood) and choice 3 (50 gold) cannot until
// a test gives the player more.
class ScienceDonateTest : public AllianceTest {
protected:
    void SetUp() override {
        AllianceTest::SetUp();
        // The donation texts join the shared ones in a single string, which has to live until the
        // load call below has read its pointer.
        const std::string texts = std::string(kAllianceTexts) + kDonateTexts;
        loadLocalTables(texts.c_str(), kDonateDatabase);
        // Dropped after the tables are loaded, so that donated() looks the science up in a new
        // controller and not in one filled by an earlier test.
        HVRScienceController::purgeData();
        HVRAllianceSciences::purgeData();
        HVRAllianceScienceInfo* shown = donated();
        ASSERT_NE(shown, nullptr);
        shown->level = 2;
        shown->star = 1;
        shown->donate = 3;
        shown->currentPro = 100;
        shown->needPro = 1000;
        shown->lowRes = 0, shown->lowNum = 200, shown->lowProgress = 25, shown->lowContribute = 4;
        shown->midRes = 0, shown->midNum = 900, shown->midProgress = 5, shown->midContribute = 9;
        shown->highRes = 5, shown->highNum = 50, shown->highProgress = 60, shown->highContribute = 30;
        shown->midAvailable = 1;
        shown->highAvailable = 1;
        data()->allianceScience = {0, 0, 3600, 60, 0, 600};
        HVRPlayerInfo& player = data()->playerInfo;
        // A first join is exempt from the join wait, and an open donation with no cool-down time
        // lets onSendDonate() send at once. Tests that want a refusal change one of these.
        player.isfirstJoin = 1;
        player.allianceInfo.donateAvailable = 1;
        player.allianceInfo.donateCDTime = 0;
        data()->resources.wood = 500;
        // Whatever the set-up sent is forgotten, so sentNames() lists the requests of the test
        // alone.
        clearSent();
    }
    void TearDown() override {
        // The dialogs go before the purges, because they show the science record that the purges
        // drop.
        dialogs()->removeAllDialog();
        removeHintCards();
        HVRScienceController::purgeData();
        HVRAllianceSciences::purgeData();
        data()->allianceScience = {};
        data()->resources = HVRResourceInfo();
        data()->playerInfo.isfirstJoin = 0;
        // The requests sent here tried to connect: that socket's late news must not reach the next test.
        HVRNetBridge::disconnect();
        AllianceTest::TearDown();
    }
    // Looks the record up on each call. It belongs to the controller, so a pointer kept from
    // before a purge must not be used after it.
    static HVRAllianceScienceInfo* donated() {
        return HVRScienceController::getInstance()->getAllianceScience(kDonatedScience);
    }
    HVRAllianceScienceDonateDlg* openDonation() {
        HVRAllianceScienceDonateDlg* donation = HVRAllianceScienceDonateDlg::create(kDonatedScience);
        if (donation) dialogs()->addDialog(donation, false, true);
        return donation;
    }
    // Null when there is no dialog or the top one is of another kind, so tests assert it before
    // they read the price.
    HVRYesNoDlg* question() const { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    // The offset counts from kNow, not from the last call: two calls with 3 leave the clock at
    // kNow + 3.
    static void moveClock(int seconds) { HVRClock::setDeviceTime(kNow + seconds); }

    static constexpr const char* kDonateTexts =
        "a1=Masonry\n"
        "e_eff=Defence +{0}%\n"
        "115164=You joined too recently\n"
        "115802=Clear the cool-down?\n"
        "115831=Not offered\n"
        "104912=Not enough gold\n";
    // The id has to equal kDonatedScience or the lookup finds nothing. The max_lv of 10 and the 3
    // stars of donate are the limits the short-panel cases reach, and destip names the effect text
    // e_eff above.
    static constexpr const char* kDonateDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"alliancescience\">\n"
        "    <ItemSpec id=\"900100\" floor=\"1\" hide=\"0\" max_lv=\"10\" donate=\"3\" name=\"a1\" destip=\"e_eff\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(ScienceDonateTest, TheCoolDownCostsWholeGoldAndTheCountStepIsATenth) {
    struct Cost {
        int seconds, perGold, gold;
    };
    // The price is a whole division with a minimum of one: 150 / 60 gives 2, while 59 / 60 and 0 /
    // 60 would give 0 and become 1. With 0 seconds per gold nothing is divided and 10 s cost 10.
    for (const Cost& c : {Cost{59, 60, 1}, Cost{150, 60, 2}, Cost{120, 60, 2}, Cost{0, 60, 1}, Cost{10, 0, 10}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.perGold));
        EXPECT_EQ(science_donate::clearCost(c.seconds, c.perGold), c.gold);
    }
    // A tenth of the progress, rounded up and at least 1: 25 gives 3, 11 gives 2, 10 gives 1. The
    // minimum keeps a count of 0 or 5 moving.
    for (const auto& [progress, step] : std::vector<std::pair<int, int>>{{25, 3}, {5, 1}, {0, 1}, {10, 1}, {11, 2}})
        EXPECT_EQ(science_donate::countStep(progress), step) << progress;
    EXPECT_EQ(science_donate::barWidth(100, 0), 0) << "nothing needed divides by nothing";
    // A full bar is 436 wide, so 500 of 1,000 gives 218, and 3,000 of 1,000 is capped at the full
    // width.
    EXPECT_EQ(science_donate::barWidth(500, 1000), 218);
    EXPECT_EQ(science_donate::barWidth(3000, 1000), 436);
    EXPECT_EQ(science_donate::effectValueText(".5"), "0.5");
    EXPECT_EQ(science_donate::effectValueText("0.5"), "0.5") << "no second 0";
    EXPECT_EQ(science_donate::effectValueText("12"), "12");
}

TEST_F(ScienceDonateTest, ClearingTheCoolDownAsksItsPriceAndChecksTheGold) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    alliance.donateAvailable = 0;
    alliance.donateCDTime = kNow + 150;
    HVRAllianceScienceDonateDlg* donation = openDonation();
    ASSERT_NE(donation, nullptr);
    EXPECT_TRUE(donation->getCoolNode()->isVisible());
    EXPECT_EQ(donation->getCoolTimeLabel()->getString(), "00:02:30");
    EXPECT_EQ(donation->getCoolTimeLabel()->getColor(), Color3B::RED) << "donating is blocked";

    data()->playerInfo.gold = 1;
    // While the cool-down runs, the call that would otherwise donate opens the price question
    // instead.
    donation->onSendDonate(1);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getGoldNumLabel()->getString(), "2") << "150 s at 60 s a gold";
    // The question appears even though the player holds 1 gold of the 2 needed; the gold is
    // checked when it is confirmed.
    question()->keyPressedBtnOk();
    EXPECT_TRUE(sentNames().empty()) << "too little gold";

    removeHintCards();
    dialogs()->removeAllDialog();
    // Opened again because the earlier pointer is no longer valid after removeAllDialog().
    donation = openDonation();
    data()->playerInfo.gold = 2;
    alliance.donateCDTime = kNow + 59;
    donation->onSendDonate(1);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getGoldNumLabel()->getString(), "1") << "59 s still cost a gold";
    question()->keyPressedBtnOk();
    EXPECT_EQ(sentNames(), std::vector<std::string>{"al.science.donate.cd"});
}

TEST_F(ScienceDonateTest, ADonationCountsUpInTenthsAndTheCompletingOneCloses) {
    HVRAllianceScienceDonateDlg* donation = openDonation();
    ASSERT_NE(donation, nullptr);
    EXPECT_FALSE(donation->isShortPanel());
    EXPECT_EQ(donation->getBarLabel()->getString(), "100/1,000");
    // 436 * 100 / 1,000 is 43.6, cut to 43.
    EXPECT_FLOAT_EQ(donation->getClipNode()->getContentSize().width, 43);

    donation->onSendDonate(1);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"al.science.donate"});
    EXPECT_EQ(donation->getStep(), 3) << "a progress of 25";
    EXPECT_EQ(donation->getTargetProgress(), 125);
    EXPECT_FALSE(donation->isRefreshAllowed());
    EXPECT_FALSE(donation->getButton(1)->isEnabled());
    std::vector<int> shown;
    // From 100 in steps of 3 the count shows 103, 106 and so on to 124, then 125 on the ninth
    // change. Twelve frames leave a few spare ones, which would reveal an overshoot. A value is
    // stored when it differs from the last, so the first entry is the first step.
    for (int frame = 0; frame < 12; ++frame) {
        run(1.f / 60);
        if (shown.empty() || shown.back() != donation->getShownProgress()) shown.push_back(donation->getShownProgress());
    }
    EXPECT_EQ(shown.back(), 125) << "stops at the target";
    EXPECT_EQ(shown.front(), 103);
    EXPECT_EQ(donation->getBarLabel()->getString(), "125/1,000");
    // The count has already reached 125 here, yet the call is refused: the lock lasts beyond the
    // last step and is gone after the 1.3 s below.
    donation->onSendDonate(2);
    EXPECT_EQ(sentNames().size(), 1u) << "ignored while it counts";
    run(1.3f);
    EXPECT_TRUE(donation->isRefreshAllowed());
    EXPECT_TRUE(donation->getButton(1)->isEnabled());
    EXPECT_EQ(donation->getBarLabel()->getString(), "100/1,000") << "redrawn from the record, the reply not in";

    donated()->currentPro = 990;
    donation->onSendDonate(1);
    run(0.1f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "990 and 25 reach the 1,000 needed";
}

TEST_F(ScienceDonateTest, EveryRefreshColoursEachAmountByWhatThePlayerOwns) {
    HVRAllianceScienceDonateDlg* donation = openDonation();
    ASSERT_NE(donation, nullptr);
    EXPECT_EQ(donation->getDonateLabel(1)->getColor(), Color3B::WHITE);
    EXPECT_EQ(donation->getDonateLabel(2)->getColor(), Color3B::RED) << "900 wood of 500";
    EXPECT_EQ(donation->getDonateLabel(3)->getColor(), Color3B::RED) << "50 gold of none";
    data()->resources.wood = 1000;
    data()->playerInfo.gold = 50;
    // The notice alone must recolour an open dialog. Both labels were red, so a refresh that sets
    // red but never sets white back would fail here.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kScienceDonate);
    EXPECT_EQ(donation->getDonateLabel(2)->getColor(), Color3B::WHITE) << "the middle amount is owned now";
    EXPECT_EQ(donation->getDonateLabel(3)->getColor(), Color3B::WHITE);
}

TEST_F(ScienceDonateTest, AChoiceNotOfferedIsGreyAndDisabled) {
    donated()->midAvailable = 0;
    HVRAllianceScienceDonateDlg* donation = openDonation();
    ASSERT_NE(donation, nullptr);
    EXPECT_FALSE(donation->getButton(2)->isEnabled());
    EXPECT_EQ(donation->getDonateLabel(2)->getString(), "Not offered");
    EXPECT_FALSE(donation->getResIcon(2)->isVisible());
    EXPECT_FALSE(donation->getSelNode(2)->isVisible());
    EXPECT_TRUE(donation->getButton(3)->isEnabled());
    EXPECT_TRUE(donation->getSelNode(3)->isVisible());
    // The reverse way, on the dialog already open: the refresh has to undo the hidden icon and the
    // disabled button.
    donated()->midAvailable = 1;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kScienceDonate);
    EXPECT_TRUE(donation->getResIcon(2)->isVisible()) << "offered again";
    EXPECT_TRUE(donation->getButton(2)->isEnabled());
}

TEST_F(ScienceDonateTest, TheCoolDownEndsOnTheClockAndANewMemberWaits) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    alliance.donateAvailable = 0;
    alliance.donateCDTime = kNow + 2;
    HVRAllianceScienceDonateDlg* donation = openDonation();
    ASSERT_NE(donation, nullptr);
    EXPECT_TRUE(donation->getCoolNode()->isVisible());
    // One second past the end of the cool-down. The run after it lets the dialog's timer meet the
    // moved clock.
    moveClock(3);
    run(1.1f);
    EXPECT_FALSE(donation->getCoolNode()->isVisible());
    EXPECT_EQ(alliance.donateAvailable, 1) << "without a server message";

    data()->playerInfo.isfirstJoin = 0;
    alliance.jointime = kNow;
    // The cool-down has ended, so the call gets as far as the join check, 3 s after joining.
    donation->onSendDonate(1);
    EXPECT_EQ(shownHintText(), "You joined too recently");
    EXPECT_TRUE(sentNames().empty());
    // The join time stays the same; the flag alone lifts the wait.
    data()->playerInfo.isfirstJoin = 1;
    donation->onSendDonate(1);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"al.science.donate"}) << "the wait is not for a first join";
}

TEST_F(ScienceDonateTest, TheShortPanelAndTheEffectTexts) {
    struct Case {
        const char* name;
        int level, star, currentPro, finishTime;
        bool shortPanel;
    };
    const Case cases[] = {
        {"donating", 2, 1, 100, 0, false},
        {"researched", 2, 1, 100, kNow + 60, true},
        {"at the highest level", 10, 1, 100, 0, true},
        {"fully donated", 2, 3, 1000, 0, true},
    };
    // Without its leading zero, the value must be completed before it goes into e_eff: ".5" is
    // shown as "Defence +0.5%".
    donated()->para2 = ".5";
    donated()->nextPara2 = "1.5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record lives on between the cases, so all four fields are written in each turn and
        // none carries over.
        donated()->level = c.level;
        donated()->star = c.star;
        donated()->currentPro = c.currentPro;
        donated()->finishTime = c.finishTime;
        HVRAllianceScienceDonateDlg* donation = openDonation();
        ASSERT_NE(donation, nullptr);
        EXPECT_EQ(donation->isShortPanel(), c.shortPanel);
        EXPECT_EQ(donation->getCurNumLabel()->getString(), "Defence +0.5%");
        // Level 10 is the table's max_lv, so there is no next effect to show.
        EXPECT_EQ(donation->getNextNumLabel()->getString(), c.level == 10 ? "" : "Defence +1.5%");
        dialogs()->removeAllDialog();
    }
}

}  // namespace
