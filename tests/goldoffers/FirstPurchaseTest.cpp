// The first-purchase offers: the reward cells with their bubble and the first-purchase panel.

#include <gtest/gtest.h>

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRRecordHelpers.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/FirstPayView.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/NewFirstPayCell.h"

using namespace engine;

namespace {

// Tests the first-purchase offers against one record of three rewards: an item, a resource and
// another item. The fixture installs that record before each test, and the reward cells look up
// their entry in it by a position counted from one. The tests call the touch and button handlers
// directly and run frames with step(), since a bubble appears a frame after the press. The panel
// is built from an offer instead, and the login view fills its reward nodes with the same cells,
// so both are checked through labels, recorded payment calls and open dialogs.
class FirstPurchaseTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
        Array* rewards = Array::create();
        // The order matters: cells 1, 2 and 3 are expected to show the counts 3, 5000 and 1.
        rewards->addObject(goods(200100, 3));
        rewards->addObject(resource(1, 5000));
        rewards->addObject(goods(200200, 1));
        data()->firstPay.rewards = rewards;
    }
    // An item keeps its id and count one level down, under "value": goods(200100, 3) gives type 7
    // with a value of id 200100 and num 3.
    static Dictionary* goods(int id, int num) {
        Dictionary* value = Dictionary::create();
        value->setObject(Integer::create(id), "id");
        value->setObject(Integer::create(num), "num");
        Dictionary* reward = Dictionary::create();
        reward->setObject(Integer::create(7), "type");
        reward->setObject(value, "value");
        return reward;
    }
    // A resource has its count beside the type, with no nested dictionary, and the type itself
    // says which resource it is. The cell has to read both shapes.
    static Dictionary* resource(int type, int num) {
        Dictionary* reward = Dictionary::create();
        reward->setObject(Integer::create(type), "type");
        reward->setObject(Integer::create(num), "num");
        return reward;
    }
    // With lift false the touch stays down, so the caller can look at the bubble before ending it.
    // A failed ASSERT_TRUE here leaves only this helper, not the calling test.
    static void press(NewFirstPayCell* cell, bool lift) {
        Touch touch;
        // The point is given in the cell's own space and converted, so the press lands on the same
        // spot wherever the cell stands. The cell needs its parent before this call.
        touch.setTouchInfo(1, cell->convertToWorldSpace(Vec2(45, 45)), true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        if (lift) cell->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(FirstPurchaseTest, APressShowsTheBubbleFirstRewardsAtOneHundredAndLiftingHidesIt) {
    // The bubble's position depends on the cell: the first is expected to place it at x 100, the
    // third at 45.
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
        // This touch carries no position: lifting must hide the bubble wherever the finger ends.
        Touch touch;
        cell->onTouchEnded(&touch, nullptr);
        EXPECT_FALSE(cell->getDesNode()->isVisible());
        // Each case leaves the scene empty for the next one, and the cell pointer is not used
        // after this.
        cell->removeFromParent();
    }
}

TEST_F(FirstPurchaseTest, RewardsOfOtherTypesShowTheirOwnPictureAndCount) {
    NewFirstPayCell* resourceCell = NewFirstPayCell::create(2);
    ASSERT_NE(resourceCell, nullptr);
    // The 5000 comes from the reward's own "num"; the item cell below gets its 3 from the nested
    // "value".
    EXPECT_EQ(resourceCell->getNumLabel()->getString(), "5000");
    EXPECT_EQ(resourceCell->getTargetIcon()->getChildrenCount(), 1u) << "the resource's own picture";
    EXPECT_EQ(resourceCell->getDesName()->getString(), HVRCommonUtils::getResourceNameByType(1));

    NewFirstPayCell* item = NewFirstPayCell::create(1);
    EXPECT_EQ(item->getNumLabel()->getString(), "3");
    // Position 4 lies past the three rewards. A cell must still be made, without an icon, because
    // the login view fills its fourth node in the same way.
    NewFirstPayCell* missing = NewFirstPayCell::create(4);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTargetIcon()->getChildrenCount(), 0u) << "a fourth reward that is not there";
    // With no reward list at all, creating a cell must still succeed.
    data()->firstPay.rewards = nullptr;
    EXPECT_NE(NewFirstPayCell::create(1), nullptr);
}

TEST_F(FirstPurchaseTest, ThePanelShowsTheFixedBonusAndThePriceAndBuysTheOffer) {
    HVRGoldExchangeItem* offer = addOffer({{"id", "9901"}, {"type", "3"}, {"dollar", "4.99"}, {"gold_doller", "2500"},
                                           {"popup_image", "new_recharge"}});
    offer->end = kNow + 3600;
    GoldExchangeFirstPayCell* panel = GoldExchangeFirstPayCell::create(offer, 1);
    ASSERT_NE(panel, nullptr);
    // The offer grants 2500 gold, yet the label reads 1,600: the bonus is fixed and does not
    // follow the record.
    EXPECT_EQ(panel->getPercentLabel()->getString(), "1,600");
    EXPECT_EQ(panel->getPriceLabel3()->getString(),
              HVRRecordHelpers::text("101245", {pay()->getDollarText("4.99", "")}));
    // Empties the recorded calls, so that the count of one below comes from the click alone.
    takeCalls();
    panel->onClickCostBtn();
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
    EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeView");
}

// The login view: its texts, its four reward cells, and where its touches and its button lead.
TEST_F(FirstPurchaseTest, TheLoginViewShowsItsTextsAndTheFirstFourRewards) {
    // The five adjoining slots join to a size tag, a colour tag, the word from the next text and
    // the two closing tags, which gives "[size=20][color=ffffffff]gold[/color][/size]". The texts
    // have to be loaded before the view is created.
    HVRLocalController::shared()->TextINIManager()->parseText(
        "101500=Buy {0}{1}{2}{3}{4} now\n101501=gold\n101502=Get {0}{1}{2}{3}{4}\n101503=twice\n"
        "101504=First\n101505=Second\n101506=Third\n101507=Go\n");
    // The frame is registered under the name the view asks for, not under its file name, and
    // before the view exists. The check on the background sprite compares that registered name.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("firstpay_test.png", Rect(0, 0, 600, 300)),
                                                    "activity_shouchongtu.png");
    FirstPayView* view = FirstPayView::create();
    ASSERT_NE(view, nullptr);
    const Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(view->getWindowSize(), win);
    EXPECT_FLOAT_EQ(view->getMoveNode()->getPositionY(), win.height / 3);
    EXPECT_FALSE(view->getTimeNode()->isVisible());
    EXPECT_FALSE(view->getDiSpr()->isVisible());
    EXPECT_TRUE(view->getKuangSpr()->isVisible());
    EXPECT_EQ(view->getBgSpr()->getSpriteFrame()->getName(), "activity_shouchongtu.png");
    // Both lowered by 20 from the layout's 250 and 110.
    EXPECT_FLOAT_EQ(view->getItemNode()->getPositionY(), 230);
    EXPECT_FLOAT_EQ(view->getCostNode()->getPositionY(), 90);
    ASSERT_NE(view->getText1(), nullptr);
    EXPECT_EQ(view->getText1()->getString(), "Buy [size=20][color=ffffffff]gold[/color][/size] now");
    EXPECT_EQ(view->getText2()->getString(), "Get [size=30][color=ffffffff]twice[/color][/size]");
    EXPECT_EQ(view->getTxtLabel3()->getString(), "First");
    EXPECT_EQ(view->getTxtLabel4()->getString(), "Second");
    EXPECT_EQ(view->getTxtLabel5()->getString(), "Third");
    EXPECT_EQ(view->getCostLabel()->getString(), "Go");
    // Three rewards in the record: the fourth cell stands empty.
    const char* counts[] = {"3", "5000", "1", ""};
    // Nodes are numbered from one and counts from zero, hence i - 1. A higher kRewardCells needs
    // another entry in counts.
    for (int i = 1; i <= FirstPayView::kRewardCells; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(view->getRewardNode(i)->getChildrenCount(), 1u);
        auto* cell = dynamic_cast<NewFirstPayCell*>(view->getRewardNode(i)->getChildren().at(0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNumLabel()->getString(), counts[i - 1]);
    }
}

TEST_F(FirstPurchaseTest, TheLoginViewClosesOnATouchOutsideItsPanelAndItsButtonOpensTheStore) {
    struct Case {
        const char* name;
        Vec2 at;  ///< in the panel's touch area, from its origin
        bool closes;
    };
    // One point lies inside and two lie 10 below and to the right of the area. The view claims all
    // three, but only the outer ones may close it.
    const Case cases[] = {{"inside", Vec2(300, 260), false}, {"below the panel", Vec2(300, -10), true},
                          {"right of the panel", Vec2(610, 260), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstPayView* view = FirstPayView::create();
        ASSERT_NE(view, nullptr);
        ASSERT_GE(HVRDialogController::getInstance()->addDialog(view, false, true), 0);
        step();
        Node* area = view->getTouchArea();
        ASSERT_NE(area, nullptr);
        Touch touch;
        touch.setTouchInfo(1, area->convertToWorldSpace(c.at), true);
        EXPECT_TRUE(view->onTouchBegan(&touch, nullptr)) << "every touch is claimed";
        view->onTouchEnded(&touch, nullptr);
        // Closing may take several frames, so ten steps pass before the list of open dialogs is
        // read.
        step(0.1f, 10);
        const std::vector<HVRBaseDialog*> open = HVRDialogController::getInstance()->getOpenDialogs();
        // A closed view may already be destroyed, so its address is only looked for in the list
        // and not followed.
        EXPECT_EQ(std::count(open.begin(), open.end(), view) == 0, c.closes);
        HVRDialogController::getInstance()->removeAllDialog();
        step(0.1f, 10);
    }
    FirstPayView* view = FirstPayView::create();
    ASSERT_GE(HVRDialogController::getInstance()->addDialog(view, false, true), 0);
    step();
    view->onClickCostBtn();
    step(0.1f, 10);
    const std::vector<HVRBaseDialog*> open = HVRDialogController::getInstance()->getOpenDialogs();
    // The button must both close this view and leave exactly one store dialog open.
    EXPECT_EQ(std::count(open.begin(), open.end(), view), 0);
    EXPECT_EQ(std::count_if(open.begin(), open.end(),
                            [](HVRBaseDialog* d) { return dynamic_cast<GoldExchangeView*>(d) != nullptr; }),
              1);
}

}  // namespace
