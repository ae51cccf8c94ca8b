// The month-card panel in the carousel and as the recharge activity's pop-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

using namespace engine;

namespace {

// Tests the month-card panel in its two forms, a carousel page and a pop-up, chosen by the flag
// given to create. SetUp adds the card's offer, and addRecord stores the matching record with its
// daily rewards under the offer's id, which has to happen before a panel is created. Touches go
// straight to the panel's handlers, and step() runs the frame that brings the bubble. The records
// and the item table are shared with other tests, so TearDown clears what was written there.
class MonthCardPanelTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
        // These are the panel's heading, the resource's description and the item's description.
        // The last is found through the key that addRecord puts into the item's entry.
        HVRLocalController::shared()->TextINIManager()->parseText(
            "77004021=What you get\n105098=Resources for your city\n200100_des=Speeds a build up\n");
        card = addOffer({{"id", "9500"}, {"type", "5"}, {"dollar", "4.99"}, {"gold_doller", "300"}});
    }
    // addRecord writes into tables that outlive the test. Without this cleaning a later test would
    // find the record and the changed item description.
    void TearDown() override {
        data()->monthCards.clear();
        HVRToolController::getInstance()->toolMap.erase(kItem);
        PaymentFixture::TearDown();
    }
    // The card's record with its daily rewards: an item, then a resource.
    void addRecord(bool withRewards) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create("30"), "count");
        // Without rewards the "reward" key is left out altogether, not set to an empty array.
        if (withRewards) {
            Array* rewards = Array::create();
            Dictionary* value = Dictionary::create();
            value->setObject(Integer::create(kItem), "id");
            value->setObject(Integer::create(3), "num");
            Dictionary* item = Dictionary::create();
            item->setObject(Integer::create(7), "type");
            item->setObject(value, "value");
            rewards->addObject(item);
            Dictionary* resource = Dictionary::create();
            resource->setObject(Integer::create(1), "type");
            // Here the resource's count stands directly under "value", where an item has a
            // dictionary with id and num. The panel has to tell the two apart by type.
            resource->setObject(Integer::create(5000), "value");
            rewards->addObject(resource);
            rewards->addObject(item);  // a third: not shown
            dict->setObject(rewards, "reward");
        }
        // The key is the offer's id, so card must be set first. A second call replaces the earlier
        // record.
        data()->monthCards[card->id] = HVRMonthCardInfo::create(dict);
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(kItem);
        // This holds a text key, not the text: the bubble is expected to show "Speeds a build up",
        // which SetUp loaded under it.
        tool->des = "200100_des";
    }
    // The point is in the node's own space, so a test can aim at a reward without knowing where
    // the panel puts it.
    static Touch touchAt(Node* node, const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(1, node->convertToWorldSpace(at), true);
        return touch;
    }
    static constexpr int kItem = 200100;
    HVRGoldExchangeItem* card = nullptr;
};

TEST_F(MonthCardPanelTest, ThePanelShowsThePriceAndTheFirstTwoDailyRewards) {
    addRecord(true);
    for (bool carousel : {true, false}) {
        SCOPED_TRACE(carousel ? "carousel" : "pop-up");
        MonthCardAdvertisingCell* panel = MonthCardAdvertisingCell::create(card, carousel);
        ASSERT_NE(panel, nullptr);
        // Both forms are 640 wide; the pop-up is 590 high and the carousel page 220. The rewards
        // and the price must be the same in both.
        EXPECT_EQ(panel->getContentSize(), Size(640, carousel ? 220 : 590));
        EXPECT_EQ(panel->getCostLabel()->getString(), pay()->getDollarText("4.99", ""));
        EXPECT_EQ(panel->getMoreLabel()->getString(), "What you get");
        EXPECT_FALSE(panel->getDesItemNode()->isVisible());
        EXPECT_EQ(panel->getItemLabel(0)->getString(), "x 3");
        EXPECT_EQ(panel->getItemLabel(1)->getString(), "x 5000");
        EXPECT_GE(panel->getItemNode(0)->getChildrenCount(), 1u) << "the item's icon";
        ASSERT_EQ(panel->getItemNode(1)->getChildrenCount(), 1u) << "the resource's picture";
        // The picture is scaled to fit a limit, and the 0.01 absorbs the rounding of that scaling.
        EXPECT_LE(panel->getItemNode(1)->getChildren().at(0)->getBoundingBox().size.width,
                  MonthCardAdvertisingCell::kRewardPicture + 0.01f);
    }
    // Without a record, or a record without rewards: the price and no icons.
    for (bool record : {false, true}) {
        SCOPED_TRACE(record ? "no rewards" : "no record");
        // The first pass must find no record at all, so the one added at the top of the test has
        // to go first.
        data()->monthCards.clear();
        if (record) addRecord(false);
        MonthCardAdvertisingCell* panel = MonthCardAdvertisingCell::create(card, true);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCostLabel()->getString(), pay()->getDollarText("4.99", ""));
        EXPECT_EQ(panel->getItemNode(0)->getChildrenCount(), 0u);
        EXPECT_EQ(panel->getItemNode(1)->getChildrenCount(), 0u);
    }
    // A null offer yields no panel, so callers have to check the result.
    EXPECT_EQ(MonthCardAdvertisingCell::create(nullptr, true), nullptr);
}

TEST_F(MonthCardPanelTest, APressedRewardShowsItsNameAndDescriptionAtTheNextFrame) {
    addRecord(true);
    MonthCardAdvertisingCell* panel = MonthCardAdvertisingCell::create(card, true);
    ASSERT_NE(panel, nullptr);
    scene()->addChild(panel);
    struct Case {
        int reward;
        std::string name, description;
    };
    // The item shows its plain name, while the resource shows its count in front: "5000" followed
    // by the resource's name.
    const Case cases[] = {
        {0, HVRCommonUtils::getNameById(std::to_string(kItem)), "Speeds a build up"},
        {1, "5000" + HVRRewardController::getInstance()->getNameByType(1, 0), "Resources for your city"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        Touch touch = touchAt(panel->getItemNode(c.reward), Vec2(41, 41));
        ASSERT_TRUE(panel->onTouchBegan(&touch, nullptr));
        // The press records at once which reward was touched; the bubble itself waits for the next
        // frame. The checks around step() keep these two moments apart.
        EXPECT_EQ(panel->getTouchedReward(), c.reward);
        EXPECT_FALSE(panel->getDesItemNode()->isVisible());
        step();
        EXPECT_TRUE(panel->getDesItemNode()->isVisible());
        EXPECT_EQ(panel->getDesItemName()->getString(), c.name);
        EXPECT_EQ(panel->getDesItemLabel()->getString(), c.description);
        panel->onTouchEnded(&touch, nullptr);
        EXPECT_FALSE(panel->getDesItemNode()->isVisible());
    }
    // Lifted before the next frame: no bubble comes.
    Touch quick = touchAt(panel->getItemNode(0), Vec2(41, 41));
    ASSERT_TRUE(panel->onTouchBegan(&quick, nullptr));
    panel->onTouchEnded(&quick, nullptr);
    // Three frames pass so that a bubble still pending after the lift would have time to appear.
    // The lift must therefore cancel the delayed showing, not merely hide the node.
    step(0.1f, 3);
    EXPECT_FALSE(panel->getDesItemNode()->isVisible());
    // Off the rewards and the card's picture the carousel keeps the touch.
    Touch away = touchAt(panel, Vec2(-50, -50));
    // A false result leaves the touch unclaimed, so the carousel can use it for scrolling. The
    // pop-up form claims such a touch instead.
    EXPECT_FALSE(panel->onTouchBegan(&away, nullptr));
    panel->removeFromParent();
}

TEST_F(MonthCardPanelTest, ThePopUpClosesTheNewestDialogOnATouchOutsideAndAfterItsPurchase) {
    addRecord(true);
    struct Case {
        const char* name;
        bool outside, buy;
        bool closes;
    };
    // At most one of outside and buy is set, and either of them must close the dialog; a touch
    // inside must not.
    const Case cases[] = {{"a touch inside", false, false, false},
                          {"a touch outside", true, false, true},
                          {"the buy button", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is only a child of this dialog and closes whatever dialog is newest. The host
        // must therefore be the last one opened before the panel acts.
        HVRYesNoDlg* host = HVRYesNoDlg::create("The activity", "OK");
        ASSERT_GE(HVRDialogController::getInstance()->addDialog(host, false, true), 0);
        MonthCardAdvertisingCell* panel = MonthCardAdvertisingCell::create(card, false);
        ASSERT_NE(panel, nullptr);
        host->addChild(panel);
        step();
        // Drops the calls recorded so far, so that the buy case counts only its own.
        takeCalls();
        if (c.buy) {
            panel->onClickCostBtn();
            EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
            EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeView");
        } else {
            // The point (5, 5) lies within the panel's 640 by 590 size and still counts as
            // outside, so the test for closing uses a smaller area than the content size. (320,
            // 300) is near the middle.
            Touch touch = touchAt(panel, c.outside ? Vec2(5, 5) : Vec2(320, 300));
            EXPECT_TRUE(panel->onTouchBegan(&touch, nullptr)) << "the pop-up claims every touch";
            panel->onTouchEnded(&touch, nullptr);
        }
        step(0.1f, 10);
        const std::vector<HVRBaseDialog*> open = HVRDialogController::getInstance()->getOpenDialogs();
        // The host may be gone by now, so only its address is searched for.
        EXPECT_EQ(std::count(open.begin(), open.end(), host) == 0, c.closes);
        HVRDialogController::getInstance()->removeAllDialog();
        step(0.1f, 10);
    }
}

TEST_F(MonthCardPanelTest, TheCarouselPageOfTheCardTakesItsBuyButtonsRectangle) {
    addRecord(true);
    // The page is built for this card only while the switch is on, so it is set before create.
    HVRGlobalData::shared()->monthCardSwitches[2] = true;
    GoldExchangeAdvertisingCell* page = GoldExchangeAdvertisingCell::create(card);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->getCostBtnRect().size.width, 0);
    HVRGlobalData::shared()->monthCardSwitches[2] = false;
    // The same page is filled again. setData has to look at the switch anew and drop both the
    // panel and the button rectangle kept from the first filling, or the page would still answer
    // taps on a button that is gone.
    page->setData(card);
    EXPECT_EQ(page->getCostBtnRect().size.width, 0) << "the card's entry switched off leaves the page empty";
    EXPECT_EQ(page->getChildrenCount(), 0u);
}

}  // namespace
