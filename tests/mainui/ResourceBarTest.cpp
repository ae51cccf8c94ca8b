#include <gtest/gtest.h>

#include <climits>

#include "Ext/HVRNumberText.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"

namespace {
class ResourceBarTest : public EngineTest {};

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
        for (long expected : c.shown) {
            gold->playAnimation(0.05f);
            EXPECT_EQ(gold->getShownValue(), expected);
        }
        while (gold->isCounting()) gold->playAnimation(0.05f);
        EXPECT_EQ(gold->getShownValue(), c.to);
        EXPECT_EQ(gold->getGoldText(), CC_CMDITOAL(c.to));
    }
}

TEST_F(ResourceBarTest, GoldCounterIgnoresSameNegativeAndHugeValues) {
    HVRGameUIGold* gold = HVRGameUIGold::create(500);
    gold->setGoldValue(500);
    EXPECT_FALSE(gold->isCounting());
    gold->setGoldValue(-3);
    EXPECT_FALSE(gold->isCounting());
    gold->setGoldValue(LONG_MAX);
    EXPECT_TRUE(gold->isCounting());
    gold->playAnimation(0.05f);
    EXPECT_GT(gold->getShownValue(), 500);
    EXPECT_EQ(HVRGameUIGold::create(LONG_MIN)->getShownValue(), 0);
}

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
        HVRGameUI::purgeData();
        HVRGameUI* ui = HVRGameUI::getInstance();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->previousPower = c.previous;
        data->playerInfo.playerPower = c.total;
        ui->setPowerText(c.label);
        ui->setUserData();
        EXPECT_EQ(ui->isPowerAniRunning(), c.counts);
        if (c.counts) {
            EXPECT_EQ(ui->getPowerPulseCount(), 9);
            EXPECT_EQ(ui->getPowerStep(), 3);
            ui->playPowerAni(0.05f);
            EXPECT_EQ(ui->getPowerText(), "12,348");
            for (int i = 0; i < 40; ++i) ui->playPowerAni(0.05f);
            EXPECT_EQ(ui->getPowerText(), "12,400");
            ui->playPowerAniEnd();
            ui->playPowerAniEnd2();
            EXPECT_FALSE(ui->isPowerAniRunning());
        }
        EXPECT_EQ(ui->getPowerText(), c.settled);
        EXPECT_DOUBLE_EQ(data->previousPower, c.total);
    }
}
}  // namespace
