/*
 * Drives the activity button ring through the tavern, the harbour and the harbour ship and checks
 * which entries it offers, on which buttons and where. Tests first set flags on shared controllers
 * and the player data, then call onShow with a building id, and finally read the ring back or tap
 * it. Layout checks compare a snapshot of the shown buttons, while tap checks look at the current
 * dialog, the hint text or the queued commands. Because the controllers are shared, table-driven
 * cases set the flags they depend on before showing the ring.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "controller/PortActController.h"
#include "model/HVRMonthCardInfo.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "support/QueuedCommands.h"
#include "support/HintCards.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/facebook/BaoZangView.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"

using namespace engine;

namespace {

// Where each shown button stands, with its key; hidden buttons are left out.
using ActPlacement = std::map<int, std::pair<std::string, Vec2>>;

class ActBuildingRingTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // Captions are looked up by these numeric keys, so the expected texts in the tests must
        // match this table. Keys 101283 and 105081 are also compared directly in the harbour ship
        // test.
        loadLocalTables("102375=Tavern\n105079=Harbour\n170067=Ship\n107050=Treasure\n111100=Wheel\n"
                        "105081=Sign in\n101283=Month card\n133190=Daily\n133076=Jester\n111126=Closed here\n",
                        nullptr);
        // The wheel entry needs this region as well as the lottery flag; with "common" the tavern
        // drops it. Tests that tap the wheel on button 2 rely on this default.
        data()->publishRegion = "market";
        ring = HVRActBuildingBtnMenu::create();
        EXPECT_NE(ring, nullptr);
        scene()->addChild(ring);
    }
    void TearDown() override {
        removeHintCards();
        CitySceneTest::TearDown();
    }

    // Snapshot keyed by button number, counted from 1. Comparing whole maps means an unexpected
    // extra button fails a test just as a missing one does.
    ActPlacement placement() const {
        ActPlacement shown;
        for (int button = 1; button <= 5; ++button)
            if (ring->isButtonShown(button))
                shown[button] = {ring->getCaption(button)->getString(), ring->getButtonNode(button)->getPosition()};
        return shown;
    }
    // A month card owned, with today's reward still to take when `ready`.
    static void ownMonthCard(bool ready) {
        // "accepted" is the inverse of ready: "0" leaves today's reward to take. The fixed map key
        // makes a second call replace the card rather than add another.
        data()->monthCards["card"] = HVRMonthCardInfo::create(
            cityDict({{"itemId", "card"}, {"available", "1"}, {"count", "30"}, {"times", "1"},
                      {"accepted", ready ? "0" : "1"}}));
    }

    // Added to the scene in SetUp and not deleted here.
    HVRActBuildingBtnMenu* ring = nullptr;
};

TEST_F(ActBuildingRingTest, TheTavernShowsItsEntriesInOrderAtTheirCountsPlaces) {
    struct Case {
        const char* name;
        bool daily, aprilFool, lottery;
        const char* channel;
        ActPlacement expected;
    };
    // Treasure appears whatever the flags, and entries close up when one is absent: with the
    // lottery off, Daily and Treasure take buttons 1 and 2. Positions depend on the number of
    // entries, so Treasure sits at x = 0 alone but at x = 100 as the third of four.
    const std::vector<Case> cases = {
        {"lottery only", false, false, true, "market",
         {{1, {"Treasure", Vec2(-100, -12)}}, {2, {"Wheel", Vec2(100, -12)}}}},
        {"lottery in the common channel", false, false, true, "common", {{1, {"Treasure", Vec2(0, -21)}}}},
        {"every entry", true, true, true, "market",
         {{1, {"Daily", Vec2(-234, 90)}},
          {2, {"Jester", Vec2(-100, -12)}},
          {3, {"Treasure", Vec2(100, -12)}},
          {4, {"Wheel", Vec2(234, 90)}}}},
        {"daily and treasure", true, false, false, "market",
         {{1, {"Daily", Vec2(-100, -12)}}, {2, {"Treasure", Vec2(100, -12)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDailyActiveController::shared()->setDailyActiveOpenFlag(c.daily ? 1 : 0);
        HVRAprilFoolActController::getInstance()->setIsAprilFoolActOpen(c.aprilFool ? 1 : 0);
        HVRLotteryController::getInstance()->setOpenFlag2(c.lottery ? 1 : 0);
        data()->publishRegion = c.channel;
        ring->onShow(HVRActBuilding::kTavern);
        EXPECT_EQ(placement(), c.expected);
        EXPECT_EQ(ring->getButtonCount(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(ring->getTitle()->getString(), "Tavern");
        EXPECT_TRUE(ring->isVisible());
        EXPECT_TRUE(ring->getToolNode()->isVisible());
    }
}

TEST_F(ActBuildingRingTest, TheHarbourShipPutsMonthCardAndSignInByTheRewardAndTheSignIn) {
    struct Case {
        const char* name;
        bool owned, ready, signedToday;
        ActPlacement expected;
        const char* firstKey;  // what the first button opens
    };
    // The two spots stay the same in all cases; what varies is which entry and which button number
    // stands on each.
    const Vec2 a(-67, -10), b(57, -10);
    // With the reward ready and today signed, the month card uses button 4 instead of 1, yet its
    // key still comes first in the key list. Key order therefore follows the entries, not the
    // button numbers.
    const std::vector<Case> cases = {
        {"no card", false, false, false, {{1, {"Month card", a}}, {2, {"Sign in", b}}}, "101283"},
        {"reward taken", true, false, false, {{1, {"Month card", a}}, {2, {"Sign in", b}}}, "101283"},
        {"reward ready, signed", true, true, true, {{4, {"Month card", a}}, {2, {"Sign in", b}}}, "101283"},
        {"reward ready, not signed", true, true, false, {{1, {"Sign in", b}}, {2, {"Month card", a}}}, "105081"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the card left by the preceding case, so that ownership depends on this case alone.
        data()->monthCards.clear();
        if (c.owned) ownMonthCard(c.ready);
        PortActController::getInstance()->isValid = c.signedToday ? 1 : 0;
        ring->onShow(HVRActBuilding::kHarbourShip);
        EXPECT_EQ(placement(), c.expected);
        EXPECT_EQ(ring->getTitle()->getString(), "Ship");
        // Fatal on purpose, since the next line indexes the list.
        ASSERT_EQ(ring->getButtonKeys().size(), 2u);
        EXPECT_EQ(ring->getButtonKeys()[0], c.firstKey);
    }
}

TEST_F(ActBuildingRingTest, ButtonFourOfTheHarbourShipOpensTheMonthCard) {
    ownMonthCard(true);
    // A ready reward plus a signed day is the combination that places the month card on button 4
    // and sign-in on button 2.
    PortActController::getInstance()->isValid = 1;
    ring->onShow(HVRActBuilding::kHarbourShip);
    ring->onBtn4Click(ring->getButton(4), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<HVRMonthCardDlg*>(dialogs()->getCurrentDialog()), nullptr);
    EXPECT_FALSE(ring->isVisible()) << "a tap closes the ring";

    // While a dialog is open the sign-in opens nothing.
    ring->onShow(HVRActBuilding::kHarbourShip);
    ring->onBtn2Click(ring->getButton(2), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(queuedCommands("signIn.info"), 0);
    // Removes the month card dialog opened by the first tap. The same tap on button 2 then raises
    // the command count from 0 to 1, and the ring must be shown again first because each tap
    // closed it.
    dialogs()->removeAllDialog();
    ring->onShow(HVRActBuilding::kHarbourShip);
    ring->onBtn2Click(ring->getButton(2), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(queuedCommands("signIn.info"), 1);
}

TEST_F(ActBuildingRingTest, TheHarbourBuildingShowsSignInAndMonthCard) {
    ring->onShow(HVRActBuilding::kHarbour);
    EXPECT_EQ(placement(), (ActPlacement{{1, {"Sign in", Vec2(-100, -12)}}, {2, {"Month card", Vec2(100, -12)}}}));
    EXPECT_EQ(ring->getTitle()->getString(), "Harbour");
    // Reuses the ring that was just filled with two entries, so this also proves that onShow
    // clears the earlier buttons.
    ring->onShow(HVRActBuilding::kGoldMine);
    EXPECT_TRUE(placement().empty()) << "another id shows no entries";
}

TEST_F(ActBuildingRingTest, TheTavernsButtonsOpenTheirViewsAndTheKoreanSwitchHints) {
    struct Case {
        const char* name;
        const char* country;
        int koreanFlag, lotteryType;
        int button;
        const char* hint;       // shown instead of a view
        const char* viewClass;  // the view opened
    };
    HVRLotteryController::getInstance()->setOpenFlag2(1);
    // The lower-case "kr" must be recognised as Korea for the closed hint to appear. Button 5 has
    // no entry in the two-button tavern, so tapping it opens nothing, though the ring still hides.
    const std::vector<Case> cases = {
        {"treasure", "DE", 0, 0, 1, "", "BaoZangView"},
        {"wheel", "DE", 0, 0, 2, "", "LotteryActView"},
        {"card flip", "DE", 0, 2, 2, "", "LotteryAct2View"},
        {"korea closed", "kr", 0, 0, 2, "Closed here", ""},
        {"korea open", "KR", 1, 0, 2, "", "LotteryActView"},
        {"no key", "DE", 0, 0, 5, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->country = c.country;
        HVRLotteryController::getInstance()->setOpenFlag2_ko(c.koreanFlag);
        // For the same wheel button, type 0 leads to LotteryActView and type 2 to LotteryAct2View.
        HVRLotteryController::getInstance()->actInfo.type = c.lotteryType;
        ring->onShow(HVRActBuilding::kTavern);
        // onClickFunc counts from 0 while the table counts from 1, so the wheel on button 2 is
        // passed as 1.
        ring->onClickFunc(c.button - 1);
        EXPECT_FALSE(ring->isVisible());
        EXPECT_EQ(shownHintText(), c.hint);
        HVRBaseDialog* open = dialogs()->getCurrentDialog();
        EXPECT_EQ(open ? open->getDescription() : std::string(), c.viewClass);
        // A view or hint left open would be read as the result of the next case.
        dialogs()->removeAllDialog();
        removeHintCards();
    }
}

// The city's own activity ring: a tap on the harbour fills it, a second tap on it hides it.
TEST_F(ActBuildingRingTest, TheCityFillsItsActivityRingAndASecondTapHidesIt) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRActBuildingBtnMenu* cityRing = city->getActBuildingBtnMenu();
    ASSERT_NE(cityRing, nullptr);
    // This acts on the ring owned by the city, separate from the fixture's. The first two
    // arguments become its position, and repeating the call with the same building id while it is
    // shown hides it.
    city->onShowSpeBtnsView(300, 400, HVRActBuilding::kHarbour);
    EXPECT_TRUE(cityRing->isVisible());
    EXPECT_EQ(cityRing->getButtonCount(), 2) << "sign-in and month card";
    EXPECT_EQ(cityRing->getPosition(), Vec2(300, 400));
    city->onShowSpeBtnsView(300, 400, HVRActBuilding::kHarbour);
    EXPECT_FALSE(cityRing->isVisible());
}

}  // namespace
