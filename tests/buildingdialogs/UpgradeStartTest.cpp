// The upgrade dialog's starts: the purchase confirmation, the rent offers when no queue is free,
// the blinking queue row and the confirmation's own behaviour.
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "buildingdialogs/UpgradeFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// Adds the steps shared by the purchase tests. Unlike tests that only read a dialog, these put it
// on the screen, because a start opens further pop-ups that are then looked up as the current
// dialog.
class UpgradeStartTest : public UpgradeTest {
protected:
    // A quarry of stone cost 500 and food cost 1200 with none of either owned, opened full screen.
    HVRUpgradeBuildingDlg* openShortQuarry() {
        // Wood is the only resource in stock, so the stone and food costs are missing in full.
        setStock(1000, 0, 0, 0);
        HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
        quarry.stone = 500;
        quarry.food = 1200;
        quarry.time = 60;
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // Null when no dialog is open or the current one is of another type, so callers check it
    // before use.
    HVRBuyResConfirmDlg* confirmation() const {
        return dynamic_cast<HVRBuyResConfirmDlg*>(dialogs()->getCurrentDialog());
    }
};

// A tap with a free queue but missing resources opens the purchase pop-up instead of starting. It
// lists only what is missing, so iron and wood leave no gap: food follows stone directly, at 65.
TEST_F(UpgradeStartTest, AShortfallAsksToBuyItAndListsTheMissingResourcesFromTheLeft) {
    HVRUpgradeBuildingDlg* dialog = openShortQuarry();
    ASSERT_NE(dialog, nullptr);
    dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRBuyResConfirmDlg* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTipLabel()->getString(), "Buy and upgrade?");
    EXPECT_EQ(confirm->getButtonLabel()->getString(), "Upgrade");
    EXPECT_EQ(confirm->getNeedLabel()->getString(), "Missing");
    EXPECT_EQ(confirm->getGoldLabel()->getString(), std::to_string(dialog->getResGold()));
    // Type 1 is stone and type 3 is food. At a tenth and a twentieth that is 50 + 60 = 110 gold.
    EXPECT_EQ(dialog->getResGold(),
              HVRCommonUtils::getResGlodByType(1, 500) + HVRCommonUtils::getResGlodByType(3, 1200));
    // Stone, then food: icons 65 apart, each with its red amount 2 right and 40 below.
    std::vector<Vec2> icons, amounts;
    std::vector<std::string> texts;
    for (Node* child : confirm->getResNode()->getChildren()) {
        // Icons and amounts are siblings under one node, so the label type is what tells them
        // apart.
        if (auto* amount = dynamic_cast<HVRLabel*>(child)) {
            amounts.push_back(amount->getPosition());
            texts.push_back(amount->getString());
            EXPECT_EQ(amount->getColor(), Color3B(255, 0, 0));
        } else {
            icons.push_back(child->getPosition());
        }
    }
    EXPECT_EQ(icons, (std::vector<Vec2>{Vec2(0, 0), Vec2(65, 0)}));
    EXPECT_EQ(amounts, (std::vector<Vec2>{Vec2(2, -40), Vec2(67, -40)}));
    EXPECT_EQ(texts, (std::vector<std::string>{HVRCommonUtils::ITOA_K(500), HVRCommonUtils::ITOA_K(1200)}));
}

// OK starts the upgrade through the dialog that opened the pop-up. If that dialog has been closed
// meanwhile, OK must close the pop-up without calling it, and a second OK must not start the
// upgrade again.
TEST_F(UpgradeStartTest, TheConfirmationCallsItsOpenerOnceAndNeverAfterTheOpenerWent) {
    struct Case {
        const char* name;
        bool closeOpenerFirst;
        int upgrades;
    } cases[] = {{"the opener is open", false, 1}, {"the opener was closed under it", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the commands of the case before and frees the queue its start may have taken, so
        // the counts below belong to this case.
        HVRNetController::purgeShared();
        putQueue(1101, 0, "");
        HVRUpgradeBuildingDlg* dialog = openShortQuarry();
        ASSERT_NE(dialog, nullptr);
        dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // The pop-up is pressed a second time after it has closed, so it is held by more than a
        // plain pointer.
        HVRSafeObject<HVRBuyResConfirmDlg> confirm(confirmation());
        ASSERT_TRUE(confirm);
        if (c.closeOpenerFirst) {
            dialogs()->removeDialog(dialog, false);
            // Lets frames pass so that the closing is complete before OK is pressed.
            run(1);
        }
        // Far more than the 110 gold needed, so a lack of gold cannot be the reason that no
        // upgrade is sent.
        data()->playerInfo.gold = 100000;
        confirm->keyPressedBtnOk();
        run(1);
        const std::vector<std::string> sent = sentNames();
        // The commands are counted by name because a start may queue others as well.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "build.upgrade"), c.upgrades);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "the confirmation and (after a start) every dialog closed";
        if (c.upgrades) {
            EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BC_412000_up"});
        }
        // A second OK on the closed pop-up does nothing.
        confirm->keyPressedBtnOk();
        const std::vector<std::string> again = sentNames();
        EXPECT_EQ(std::count(again.begin(), again.end(), "build.upgrade"), c.upgrades);
        dialogs()->removeAllDialog();
        run(1);
    }
}

// Empty texts make the pop-up fall back to its own wording. With no resource missing it lists
// none, and the largest int is still printed in full as the price.
TEST_F(UpgradeStartTest, TheConfirmationKeepsItsDefaultTextsAndATouchOutsideClosesItAlone) {
    int calls = 0;
    struct Counter : Ref {
        // The count lives in the test rather than in the counter object, so it can still be read
        // after the autoreleased object is gone.
        int* calls = nullptr;
        void call() { ++*calls; }
    };
    auto* counter = new Counter();
    counter->calls = &calls;
    counter->autorelease();
    HVRBuyResConfirmDlg* confirm =
        HVRBuyResConfirmDlg::create(0, 0, 0, 0, 0, 2147483647, counter, &Counter::call, "", "");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTipLabel()->getString(), "Buy what is missing?");
    EXPECT_EQ(confirm->getButtonLabel()->getString(), "Buy");
    EXPECT_EQ(confirm->getGoldLabel()->getString(), "2147483647");
    EXPECT_TRUE(confirm->getResNode()->getChildren().empty());
    ASSERT_GE(dialogs()->addDialog(confirm, false, true), 0);
    run(0.2f);
    Touch inside, outside;
    // The middle of the panel in world coordinates, a point certain to lie inside it.
    const Vec2 panel = confirm->getPanel()->convertToWorldSpace(
        Vec2(confirm->getPanel()->getContentSize().width / 2, confirm->getPanel()->getContentSize().height / 2));
    inside.setTouchInfo(0, panel, true);
    outside.setTouchInfo(0, Vec2(2, 2), true);
    // A touch on the panel is not claimed and leaves the pop-up open. One outside is claimed and
    // closes it without calling the callback.
    EXPECT_FALSE(confirm->onTouchBegan(&inside, nullptr));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_TRUE(confirm->onTouchBegan(&outside, nullptr));
    run(1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(calls, 0);
}

// A rented queue must last as long as the job, so the dialog offers to extend it by whole units.
// 7000 - 1000 = 6000 s missing fits one unit of 86400 and costs 50. In the second case 172801 s
// are missing, one more than a unit of 172800, so two units are needed: 345600 s for 100 gold.
TEST_F(UpgradeStartTest, ARentedQueueTooShortForTheJobIsOfferedWholeRentUnits) {
    struct Case {
        const char* name;
        int leaseLeft;  // seconds of the lease left; -1 a permanent queue
        int buildTime;
        int unit, unitGold;
        int rentTime, cost;
        bool offered;
    } cases[] = {
        {"one day covers the 6000 s missing", 1000, 7000, 86400, 50, 86400, 50, true},
        {"three days missing in two-day units", 1000, 1000 + 2 * 86400 + 1, 172800, 50, 345600, 100, true},
        {"a permanent queue", -1, 7000, 86400, 50, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        run(1);
        removeHintCards();
        // Entry 7 is the length of a rent unit in seconds and entry 8 its price in gold.
        city()->buildingBase[7] = c.unit;
        city()->buildingBase[8] = c.unitGold;
        // The only build queue is rented and busy for a second longer than the lease is not.
        putQueue(1101, kNow + 10, "412000020", c.leaseLeft < 0 ? 0 : kNow + c.leaseLeft);
        // Position 21 keeps this quarry apart from the building at position 20 whose job holds the
        // queue.
        HVRFunBuildInfo& quarry = putBuilding(412000, 21, 3);
        quarry.time = c.buildTime;
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        ASSERT_NE(dialog, nullptr);
        dialogs()->addDialogInView(dialog, true);
        // The dialog takes up the queue even though it is busy; the rent offer is worked out from
        // that queue's lease.
        EXPECT_EQ(dialog->getQueueId(), 1101);
        const int before = posts.count(notice::kBuildCell);
        dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // Each tap posts this notification once, whether or not an offer follows.
        EXPECT_EQ(posts.count(notice::kBuildCell), before + 1);
        auto* offer = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        if (c.offered) {
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(dialog->getRentTime(), c.rentTime);
            EXPECT_EQ(offer->getGoldNumLabel()->getString(), std::to_string(c.cost));
            EXPECT_EQ(shownHintText(), "");
        } else {
            EXPECT_EQ(offer, nullptr);
            EXPECT_EQ(shownHintText(), "No free builder") << "nothing offered: the hint says why";
        }
    }
}

// When every queue is taken, a tap looks for a locked queue to offer. The second queue offers
// hiring. The VIP queue offers membership at level 1 and renewal when a higher level has ended,
// but nothing while that level runs. With nothing to offer, the hint is shown instead, so exactly
// one of the two texts is filled.
TEST_F(UpgradeStartTest, LockedQueueCellsOfferTheirOpeningAndNothingOfferedShowsTheHint) {
    struct Case {
        const char* name;
        bool lock1102, lock1103;
        int vipPoints;
        bool vipRunning;
        const char* notice;  // empty: none
        const char* hint;    // empty: none
    } cases[] = {
        {"the second queue is locked", true, false, 0, false, "Hire a second builder?", ""},
        {"the VIP queue is locked, VIP level 1", false, true, 0, false, "Become VIP", ""},
        {"the VIP queue is locked, VIP level 4 running", false, true, 300, true, "", "No free builder"},
        {"the VIP queue is locked, VIP level 4 ended", false, true, 300, false, "Renew VIP", ""},
        {"nothing locked", false, false, 0, false, "", "No free builder"},
    };
    putBuilding(400000, 0, 5);
    HVRGameUI* ui = HVRGameUI::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        run(1);
        // Hints from the case before would otherwise be read as this case's result.
        removeHintCards();
        data()->queues.clear();
        putQueue(1101, kNow + 600, "400000000");
        // A locked queue is one without a job whose lease ended a minute ago. The queues that are
        // not locked are overwritten below with a running job, so neither of them is free.
        putQueue(1102, 0, "", c.lock1102 ? kNow - 60 : 0);
        putQueue(1103, 0, "", c.lock1103 ? kNow - 60 : 0);
        if (!c.lock1102) putQueue(1102, kNow + 600, "400000000");
        if (!c.lock1103) putQueue(1103, kNow + 600, "400000000");
        data()->playerInfo.vipPoints = c.vipPoints;
        data()->playerInfo.vipEndTime = c.vipRunning ? kNow + 3600 : kNow - 3600;
        // The queue cells are refreshed from the queue and VIP data, so this has to follow the
        // lines that set them and come before the tap.
        ui->updateBuildState(true);
        HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        ASSERT_NE(dialog, nullptr);
        dialogs()->addDialogInView(dialog, true);
        dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        // No pop-up, or one without a message, counts as an empty text, which matches the cases
        // that expect no notice.
        EXPECT_EQ(notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string(),
                  c.notice);
        EXPECT_EQ(shownHintText(), c.hint);
    }
}

// A tap while the queue is busy draws attention to its row by blinking the frame, which is hidden
// until then.
TEST_F(UpgradeStartTest, NoFreeQueueBlinksTheQueueRowTwice) {
    putQueue(1101, kNow + 65, "400000000");
    HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, true);
    std::vector<UpgradeCell*> rows = dialog->getRows();
    // The quarry has no costs or prerequisites, so its only row is the one for the busy queue.
    ASSERT_EQ(rows.size(), 1u);
    Node* frame = rows[0]->getRectPic();
    EXPECT_FALSE(frame->isVisible());
    dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(frame->isVisible());
    // Two fades in and out of 0.4 s each.
    step(0.1f, 15);
    // Four fades of 0.4 s last 1.6 s. After 15 steps of 0.1 s the blinking is still running at 1.5
    // s, and two more steps take it to 1.7 s, past the end.
    EXPECT_EQ(frame->getNumberOfRunningActions(), 1u);
    step(0.1f, 2);
    EXPECT_EQ(frame->getNumberOfRunningActions(), 0u);
}

}  // namespace
