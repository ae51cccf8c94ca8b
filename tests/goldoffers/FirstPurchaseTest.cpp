// The first-purchase offers: the reward cells with their bubble and the first-purchase panel.

#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/NewFirstPayCell.h"

using namespace engine;

namespace {

class FirstPurchaseTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
        Array* rewards = Array::create();
        rewards->addObject(goods(200100, 3));
        rewards->addObject(resource(1, 5000));
        rewards->addObject(goods(200200, 1));
        data()->firstPay.rewards = rewards;
    }
    static Dictionary* goods(int id, int num) {
        Dictionary* value = Dictionary::create();
        value->setObject(Integer::create(id), "id");
        value->setObject(Integer::create(num), "num");
        Dictionary* reward = Dictionary::create();
        reward->setObject(Integer::create(7), "type");
        reward->setObject(value, "value");
        return reward;
    }
    static Dictionary* resource(int type, int num) {
        Dictionary* reward = Dictionary::create();
        reward->setObject(Integer::create(type), "type");
        reward->setObject(Integer::create(num), "num");
        return reward;
    }
    static void press(NewFirstPayCell* cell, bool lift) {
        Touch touch;
        touch.setTouchInfo(1, cell->convertToWorldSpace(Vec2(45, 45)), true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        if (lift) cell->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(FirstPurchaseTest, APressShowsTheBubbleFirstRewardsAtOneHundredAndLiftingHidesIt) {
    const struct {
        int index;
        float x;
    } cases[] = {{1, 100}, {3, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        NewFirstPayCell* cell = NewFirstPayCell::create(c.index);
        ASSERT_NE(cell, nullptr);
        scene()->addChild(cell);
        press(cell, false);
        EXPECT_FALSE(cell->getDesNode()->isVisible()) << "shown at the next frame";
        step();
        EXPECT_TRUE(cell->getDesNode()->isVisible());
        EXPECT_FLOAT_EQ(cell->getDesNode()->getPositionX(), c.x);
        Touch touch;
        cell->onTouchEnded(&touch, nullptr);
        EXPECT_FALSE(cell->getDesNode()->isVisible());
        cell->removeFromParent();
    }
}

TEST_F(FirstPurchaseTest, RewardsOfOtherTypesShowTheirOwnPictureAndCount) {
    NewFirstPayCell* resourceCell = NewFirstPayCell::create(2);
    ASSERT_NE(resourceCell, nullptr);
    EXPECT_EQ(resourceCell->getNumLabel()->getString(), "5000");
    EXPECT_EQ(resourceCell->getTargetIcon()->getChildrenCount(), 1u) << "the resource's own picture";
    EXPECT_EQ(resourceCell->getDesName()->getString(), HVRCommonUtils::getResourceNameByType(1));

    NewFirstPayCell* item = NewFirstPayCell::create(1);
    EXPECT_EQ(item->getNumLabel()->getString(), "3");
    NewFirstPayCell* missing = NewFirstPayCell::create(4);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTargetIcon()->getChildrenCount(), 0u) << "a fourth reward that is not there";
    data()->firstPay.rewards = nullptr;
    EXPECT_NE(NewFirstPayCell::create(1), nullptr);
}

TEST_F(FirstPurchaseTest, ThePanelShowsTheFixedBonusAndThePriceAndBuysTheOffer) {
    HVRGoldExchangeItem* offer = addOffer({{"id", "9901"}, {"type", "3"}, {"dollar", "4.99"}, {"gold_doller", "2500"},
                                           {"popup_image", "new_recharge"}});
    offer->end = kNow + 3600;
    GoldExchangeFirstPayCell* panel = GoldExchangeFirstPayCell::create(offer, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPercentLabel()->getString(), "1,600");
    EXPECT_EQ(panel->getPriceLabel3()->getString(),
              HVRRecordHelpers::text("101245", {pay()->getDollarText("4.99", "")}));
    takeCalls();
    panel->onClickCostBtn();
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
    EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeView");
}

}  // namespace
