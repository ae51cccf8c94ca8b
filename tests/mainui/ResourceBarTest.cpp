/*
 * Checks the figures on the main screen: the gold counter, the power label, the resource rows, and
 * the VIP, stamina and equipment displays. Most tests set shared game data, call a refresh and
 * read the widgets, stepping animations by hand with a 0.05 second tick. Gains are measured
 * against earlier state, either previousPower or the amounts last shown, so the order of refreshes
 * matters. The last fixture runs on a live stage instead, where run() lets time pass and the
 * animations end by themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "Ext/HVRNumberText.h"
#include "model/HVRGlobalData.h"
#include "mainui/MainScreenSupport.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"
#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

namespace {
class ResourceBarTest : public EngineTest {};

// The step depends on the distance left and shrinks near the target. From 0 to 1000 it halves:
// 500, 250, 125, then 62, 31 and 16 with integer division; at 16 left it is 5, and from 15 down it
// is 1. So 0 to 40 goes 20, 25, 26. Counting down mirrors this: 100 to 80 gives 95, 94, 93.
TEST_F(ResourceBarTest, GoldCounterStepsByDistance) {
    struct Case {
        long from, to;
        std::vector<long> shown;
    } cases[] = {
        {0, 7, {1, 2, 3, 4, 5, 6, 7}},
        {100, 80, {95, 94, 93}},
        {0, 20, {5, 6, 7}}, {0, 40, {20, 25, 26}},
        {0, 1000, {500, 750, 875, 937, 968, 984, 989}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        HVRGameUIGold* gold = HVRGameUIGold::create(c.from);
        gold->setGoldValue(c.to);
        EXPECT_TRUE(gold->isCounting());
        // Each listed value is one tick. The loop after it runs the remaining ticks, and ends only
        // because the counter stops itself on reaching the target.
        for (long expected : c.shown) {
            gold->playAnimation(0.05f);
            EXPECT_EQ(gold->getShownValue(), expected);
        }
        while (gold->isCounting()) gold->playAnimation(0.05f);
        EXPECT_EQ(gold->getShownValue(), c.to);
        ASSERT_NE(gold->getGoldNum(), nullptr);
        EXPECT_EQ(gold->getGoldNum()->getString(), CC_CMDITOAL(c.to));
    }
}

// Setting the value already shown, or a negative one, starts no count. Extreme values must be
// handled without wrapping around.
TEST_F(ResourceBarTest, GoldCounterIgnoresSameNegativeAndHugeValues) {
    HVRGameUIGold* gold = HVRGameUIGold::create(500);
    gold->setGoldValue(500);
    EXPECT_FALSE(gold->isCounting());
    gold->setGoldValue(-3);
    EXPECT_FALSE(gold->isCounting());
    gold->setGoldValue(LONG_MAX);
    EXPECT_TRUE(gold->isCounting());
    gold->playAnimation(0.05f);
    // A step that overflowed could land below the start, so a value above 500 shows the arithmetic
    // stayed in range.
    EXPECT_GT(gold->getShownValue(), 500);
    // A negative starting value is shown as 0.
    EXPECT_EQ(HVRGameUIGold::create(LONG_MIN)->getShownValue(), 0);
}

// The rows fit half the rise rounded up, held between 1 and 9 pulses: 10 gives 5, 17 gives 9, 100
// is capped at 9. The step fits the rise divided by twice the pulses, at least 1: 100 / 18 gives
// 5, while 17 / 18 is lifted from 0 to 1. A rise of 0 still yields 1 and 1, so neither result is
// zero.
TEST_F(ResourceBarTest, PowerRiseGivesPulsesAndStep) {
    struct Case {
        long rise;
        int pulses;
        long step;
    } cases[] = {{10, 5, 1}, {100, 9, 5}, {1, 1, 1}, {17, 9, 1}, {0, 1, 1}, {18, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        const int pulses = HVRGameUI::powerPulses(c.rise);
        EXPECT_EQ(pulses, c.pulses);
        EXPECT_EQ(HVRGameUI::powerStepFor(c.rise, pulses), c.step);
    }
}
}  // namespace

namespace {
class PowerDisplayTest : public EngineTest {};

// A count needs both a total above previousPower and a label that already holds a number. The
// second row has an outdated label but no rise, the third an empty label and the fourth a drop;
// all three set the total at once. Either way previousPower ends equal to the total, so the next
// refresh starts level.
TEST_F(PowerDisplayTest, AvatarRefreshCountsARiseAndSetsOtherwise) {
    struct Case {
        const char* label;
        double previous, total;
        bool counts;
        const char* settled;
    } cases[] = {
        {"12,345", 12345, 12400, true, "12,400"},
        {"12,345", 12400, 12400, false, "12,400"},
        {"", 100, 500, false, "500"},
        {"12,345", 13000, 12400, false, "12,400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " " << c.previous << " -> " << c.total);
        // Each case starts from a new screen, so a label or a running count cannot leak from the
        // case before; the pointer must be fetched again after the purge.
        HVRGameUI::purgeData();
        HVRGameUI* ui = HVRGameUI::getInstance();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->previousPower = c.previous;
        data->playerInfo.playerPower = c.total;
        ui->m_labelPower->setString(c.label);
        ui->setUserData();
        EXPECT_EQ(ui->isPowerAniRunning(), c.counts);
        if (c.counts) {
            EXPECT_EQ(ui->getPowerPulseCount(), 9);
            // The rise is 12400 - 12345 = 55, which gives 9 pulses and a step of 3, so the first
            // tick shows 12,348.
            EXPECT_EQ(ui->getPowerStep(), 3);
            ui->playPowerAni(0.05f);
            EXPECT_EQ(ui->m_labelPower->getString(), "12,348");
            // Forty steps of 3 would add 120, far more than the 52 left, so this also shows that
            // the count stops at the total.
            for (int i = 0; i < 40; ++i) ui->playPowerAni(0.05f);
            EXPECT_EQ(ui->m_labelPower->getString(), "12,400");
            // Reaching the total does not finish the animation; the end calls do. They are made by
            // hand here, in their order.
            ui->playPowerAniEnd();
            ui->playPowerAniEnd2();
            EXPECT_FALSE(ui->isPowerAniRunning());
        }
        EXPECT_EQ(ui->m_labelPower->getString(), c.settled);
        EXPECT_DOUBLE_EQ(data->previousPower, c.total);
    }
}
}  // namespace

namespace {
class ResourceRowsTest : public EngineTest {
protected:
    HVRGameUI* ui = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ui = HVRGameUI::getInstance();
        // Amounts float only while this node is visible, so the floating-text tests depend on it.
        ui->m_UserNode->setVisible(true);
    }
    // Keeps the order of the children, so the expected lists also fix that wood floats before
    // food.
    std::vector<std::string> floatingTexts() {
        std::vector<std::string> texts;
        for (engine::Node* child : ui->getResTextAnchor()->getChildren())
            if (auto* text = dynamic_cast<HVRFloatingText*>(child)) texts.push_back(text->getText());
        return texts;
    }
};

TEST_F(ResourceRowsTest, BothRowsShowShortAmountsAndTheIconSitsBesideItsLabel) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->resources.wood = 1500;
    data->resources.food = 12;
    data->playerInfo.gold = 2500;
    // A width of 200 puts the bar's middle at 100, the number used in the position check below. It
    // has to be set before the refresh that lays out the row.
    ui->m_woodBarNode->setContentSize(engine::Size(200, 40));
    ui->updateResStatus();
    EXPECT_EQ(ui->m_wood->getString(), HVRCommonUtils::ITOA_K(1500));
    EXPECT_EQ(ui->m_wood_2->getString(), ui->m_wood->getString());
    EXPECT_EQ(ui->m_food->getString(), "12");
    EXPECT_EQ(ui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(2500));
    const float label = ui->m_wood->getContentSize().width;
    const float icon = ui->m_woodIcon->getBoundingBox().size.width;
    // Icon and label are centred together, without the gap of 2 between them. With a label 60 wide
    // and an icon 40 wide, the icon would sit at 100 - 50 = 50 and the label at 50 + 40 + 2 = 92.
    EXPECT_FLOAT_EQ(ui->m_woodIcon->getPositionX(), 100 - (label + icon) / 2);
    EXPECT_FLOAT_EQ(ui->m_wood->getPositionX(), ui->m_woodIcon->getPositionX() + icon + 2);
}

// Each case is compared with the amounts the previous one left, so the rows cannot be reordered.
// Wood goes from 0 to 50, stays, then rises to 1000 for +950. An unchanged amount floats "+0"
// while it is being produced, a fixed text if the store is also full at 1000, and nothing without
// production.
TEST_F(ResourceRowsTest, ChangesFloatAsGainLossOrProductionHint) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    data->resources = HVRResourceInfo();
    data->resourceStorage = {1000, 1000, 1000, 1000, 0};
    ui->updateResStatus();  // records the amounts shown
    struct Case {
        const char* name;
        int wood, food;
        int woodPerHour, foodPerHour;
        std::vector<std::string> texts;
    } cases[] = {
        {"gain and loss", 50, -5, 0, 0, {"+50", "-5"}},
        {"unchanged while producing", 50, -5, 10, 0, {"+0"}},
        {"a rise to the full store; food without production floats nothing", 1000, -5, 10, 0, {"+950"}},
        {"full store while producing", 1000, -5, 10, 0, {HVRRecordHelpers::text("102286")}},
        {"unchanged without production", 1000, -5, 0, 0, {}},
        {"food unchanged while producing", 1000, -5, 0, 8, {"+0"}},
    };
    data->initFinished = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Texts of the previous case would still hang on the anchor and be collected again.
        ui->getResTextAnchor()->removeAllChildren();
        data->resources.wood = c.wood;
        data->resources.food = c.food;
        // The rates are the hourly bases of the resource buildings: their first para values.
        for (const auto& [key, perHour] : {std::pair<int, int>{413000001, c.woodPerHour}, {415000001, c.foodPerHour}}) {
            HVRFunBuildInfo& record = data->buildings[key];
            // Integer division drops the last three digits: 413000001 becomes type 413000.
            record.type = key / 1000;
            record.state = FUN_BUILD_IDLE;
            record.paraTexts[1] = std::to_string(perHour);
        }
        // The new rates sit in the building records until this recalculation, so it must come
        // before the refresh that picks the hints.
        city->updateAllOutPut();
        ui->onCityResoureceUpdate(nullptr);
        EXPECT_EQ(floatingTexts(), c.texts);
    }
    // A plain refresh floats nothing; a hidden avatar block floats nothing either.
    ui->getResTextAnchor()->removeAllChildren();
    data->resources.wood = 10;
    // A true argument marks the plain refresh; the null used in the cases above lets changes
    // float.
    ui->onCityResoureceUpdate(engine::Bool::create(true));
    ui->m_UserNode->setVisible(false);
    data->resources.wood = 20;
    ui->onCityResoureceUpdate(nullptr);
    EXPECT_TRUE(floatingTexts().empty());
    // Hiding the block stops the floating text, not the label, which still follows the new amount.
    EXPECT_EQ(ui->m_wood->getString(), "20");
}

TEST_F(ResourceRowsTest, VipStaminaAndEquipmentButtons) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Five seconds past its end the status shows the m_sprVipHui sprite and leaves no timer; an
    // end time in the future swaps the sprites and schedules the repeated refresh.
    data->playerInfo.vipEndTime = data->getWorldTime() - 5;
    ui->refreshVIPStatus(0.0f);
    EXPECT_TRUE(ui->m_sprVipHui->isVisible());
    EXPECT_FALSE(ui->m_sprVip->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("vip_refresh", ui));
    data->playerInfo.vipEndTime = INT_MIN;  // far enough back that the difference needs 64 bits
    ui->refreshVIPStatus(0.0f);
    EXPECT_TRUE(ui->m_sprVipHui->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("vip_refresh", ui));
    data->playerInfo.vipEndTime = data->getWorldTime() + 100;
    ui->refreshVIPStatus(0.0f);
    EXPECT_TRUE(ui->m_sprVip->isVisible());
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled("vip_refresh", ui));

    // The cost of 40 is the full bar: stamina 10 gives 0.25, 40 gives 1, and 55 is capped at 1
    // instead of 1.375.
    data->worldConfig.monsterCount = 40;
    for (int stamina : {10, 40, 55}) {
        HVRWorldController::getInstance()->staminaValue = stamina;
        ui->onUpdateStamine();
        EXPECT_FLOAT_EQ(ui->m_stamineBar->getScaleX(), std::min(1.0f, stamina / 40.0f)) << stamina;
    }

    // The two buttons exclude each other, and 3 hides both.
    for (int which : {1, 2, 3}) {
        ui->showEquipOrBagBtn(which);
        EXPECT_EQ(ui->m_EquipBagBtn->isVisible(), which == 1);
        EXPECT_EQ(ui->m_EquipCrtBtn->isVisible(), which == 2);
    }
}
}  // namespace

namespace {
class PowerOnStageTest : public MainScreenTest {};

// A rise of 100 gives 9 pulses. The label reaches its total before the animation is over, so the
// running flag and the font size are followed separately: 30 while counting, 37 after the first
// end call, 20 once finished.
TEST_F(PowerOnStageTest, TheIconsPulsesEndTheCountAndRecordThePowerShown) {
    HVRGameUI* gui = ui();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->previousPower = 12300;
    data->playerInfo.playerPower = 12400;
    gui->m_labelPower->setString("12,300");
    gui->setUserData();
    ASSERT_TRUE(gui->isPowerAniRunning());
    EXPECT_EQ(gui->getPowerPulseCount(), 9);
    EXPECT_FLOAT_EQ(gui->m_labelPower->getSystemFontSize(), 30);
    // 0.05 s wait, 9 pulses of 0.2 s, then the first end call 0.3 s later.
    run(2.0f);
    EXPECT_EQ(gui->m_labelPower->getString(), "12,400");
    EXPECT_TRUE(gui->isPowerAniRunning());
    // At 2.25 seconds the first end call, due at 0.05 + 1.8 + 0.3 = 2.15, has happened but the
    // second has not.
    run(0.25f);
    EXPECT_FLOAT_EQ(gui->m_labelPower->getSystemFontSize(), 37);
    run(0.3f);
    EXPECT_FALSE(gui->isPowerAniRunning());
    EXPECT_FLOAT_EQ(gui->m_labelPower->getSystemFontSize(), 20);
    EXPECT_DOUBLE_EQ(data->previousPower, 12400);
    // A collected-soldier gain cannot restart a running count, but starts an idle one.
    data->playerInfo.playerPower = 12500;
    gui->playAddPowerAni();
    EXPECT_TRUE(gui->isPowerAniRunning());
    data->playerInfo.playerPower = 90000;
    gui->playAddPowerAni();
    run(0.2f);
    EXPECT_NE(gui->m_labelPower->getString(), "90,000") << "the running count was not restarted";
}
// Nothing here removes the holders: the experience one is gone within 0.6 seconds, the two power
// ones within 2.1.
TEST_F(PowerOnStageTest, ParticleHoldersRemoveThemselves) {
    HVRGameUI* gui = ui();
    gui->onPlayPowerParticle();
    gui->onPlayExpParticle();
    EXPECT_EQ(gui->m_powerParticleNode->getChildrenCount(), 2u);
    EXPECT_EQ(gui->m_expParticleNode->getChildrenCount(), 1u);
    run(0.6f);
    EXPECT_EQ(gui->m_expParticleNode->getChildrenCount(), 0u);
    run(1.5f);
    EXPECT_EQ(gui->m_powerParticleNode->getChildrenCount(), 0u);
}
}  // namespace
