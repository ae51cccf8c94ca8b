#include <gtest/gtest.h>

#include <climits>

#include "Ext/HVRNumberText.h"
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
