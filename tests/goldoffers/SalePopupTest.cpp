// The sale pop-up: its item rows, prices and button growth, its window fit, bubble and countdown.

#include <gtest/gtest.h>

#include "model/HVRClock.h"

#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRLocalController.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeSaleCell.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"

using namespace engine;

namespace {

// Tests the sale pop-up and its item rows: their order, the width of the buy button, the fit to a
// tall window, the bubble, and what happens when the offer is bought or ends. Most tests build a
// view from the offer made by saleOf and read its nodes straight after. The bubble is driven by
// notifications from the rows, so its test posts them itself with the view in the scene. Buying
// and ending are checked through recorded payment calls and the open dialogs.
class SalePopupTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
    }
    // The end lies 3600 seconds ahead, which is what the countdown test expects to read as
    // "01:00:00".
    HVRGoldExchangeItem* saleOf(const std::string& items) {
        HVRGoldExchangeItem* offer = addOffer({{"id", "9801"}, {"type", "3"}, {"dollar", "4.99"}, {"price", "20"},
                                               {"gold_doller", "12000"}, {"percent", "300"}, {"item", items}});
        offer->end = kNow + 3600;
        return offer;
    }
    static std::vector<GoldExchangeSaleCell*> rows(GoldExchangeSaleView* view) {
        std::vector<GoldExchangeSaleCell*> found;
        for (Node* child : view->getList()->getContainer()->getChildren())
            if (auto* row = dynamic_cast<GoldExchangeSaleCell*>(child)) found.push_back(row);
        return found;
    }
};

TEST_F(SalePopupTest, ThePacksLastEntryIsTheTopRowAndMalformedEntriesAreSkipped) {
    // Rows are 70 high. The last entry comes first at 70 times the row count minus 105, and each
    // further row lies 70 lower: three rows give 105, 35 and -35. The second case skips an entry
    // without a separator, one with three parts and one whose id is not a number, and ends with
    // the same rows as the first.
    const struct {
        const char* items;
        std::vector<float> ys;
        std::vector<std::string> counts;
    } cases[] = {{"100001;2|5;1000", {35, -35}, {"1000", "2"}},
                 {"100001;2|bad|1;2;3|x;4|5;1000", {35, -35}, {"1000", "2"}},
                 {"", {}, {}},
                 {"1;10|2;20|3;30", {105, 35, -35}, {"30", "20", "10"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        GoldExchangeSaleView* view = GoldExchangeSaleView::create(saleOf(c.items), 1);
        ASSERT_NE(view, nullptr);
        const std::vector<GoldExchangeSaleCell*> list = rows(view);
        ASSERT_EQ(list.size(), c.ys.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_FLOAT_EQ(list[i]->getPositionY(), c.ys[i]);
            EXPECT_EQ(list[i]->getNumLabel()->getString(), c.counts[i]);
        }
        // The height counts only the rows that were made, so skipped entries leave no gap: 140 for
        // two rows and 0 for an empty pack.
        EXPECT_FLOAT_EQ(view->getList()->getContainerSize().height, 70.f * c.ys.size());
    }
}

TEST_F(SalePopupTest, ResourceRowsDescribeTheFirstFourTypesOnly) {
    // All four texts read alike, so the check does not depend on which number belongs to which
    // type.
    HVRLocalController::shared()->TextINIManager()->parseText(
            "170041=Gives {0} of it\n170043=Gives {0} of it\n170044=Gives {0} of it\n170042=Gives {0} of it\n");
    // 0 and 3 are the two ends of the described range; 5 lies beyond it and must get an empty text
    // but keep its icon.
    for (int type : {0, 3, 5}) {
        SCOPED_TRACE(type);
        GoldExchangeSaleCell* row = GoldExchangeSaleCell::create(type, 1000, "1", 0, Node::create());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getDescriptionText(), type > 3 ? "" : "Gives 1000 of it") << "text of the type with the count";
        EXPECT_EQ(row->getIconNode()->getChildrenCount(), 2u) << "background and resource icon";
    }
    // These are C strings, so EXPECT_STREQ compares the text where EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(GoldExchangeSaleCell::layoutFor("winter"), "RechargeSaleCell");
    EXPECT_STREQ(GoldExchangeSaleCell::layoutFor("halloween"), "GoldHalloween2SaleCell");
    EXPECT_STREQ(GoldExchangeSaleCell::layoutFor("lover"), "GoldTongyongCell");
}

TEST_F(SalePopupTest, LongPricesWidenTheBuyButtonAndMoveTheGiftButton) {
    // Each price adds what it measures over 90, a narrower one adds nothing, and the result is cut
    // to a whole number. 120 and 100 give 30 + 10 = 40, 80 and 130 give 0 + 40, and 120.9 with 90
    // gives 30.
    const struct {
        float oldWidth, newWidth;
        int growth;
    } cases[] = {{120, 100, 40}, {90, 90, 0}, {80, 130, 40}, {120.9f, 90, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oldWidth);
        EXPECT_EQ(GoldExchangeSaleView::buttonGrowth(c.oldWidth, c.newWidth), c.growth);
    }
    HVRGoldExchangeItem* offer = saleOf("");
    offer->price = "123456789.99";
    GoldExchangeSaleView* view = GoldExchangeSaleView::create(offer, 1);
    ASSERT_NE(view, nullptr);
    // The widths depend on the font, so the expected growth is worked out from the labels as they
    // were laid out.
    const int growth = GoldExchangeSaleView::buttonGrowth(view->getOldPriceLabel()->getContentSize().width,
                                                          view->getNewPriceLabel()->getContentSize().width);
    // With no growth the two checks below would pass without showing that anything moved.
    ASSERT_GT(growth, 0);
    EXPECT_FLOAT_EQ(view->getCostBtn()->getPreferredSize().width, 180.f + growth);
    // growth is an int, so the half is rounded down: a growth of 41 would move the button by 20.
    EXPECT_FLOAT_EQ(view->getGiveBtn()->getPositionX(), 180.f + growth / 2);
    EXPECT_FALSE(view->getGiveBtn()->isVisible()) << "no mail gifting for this offer";
}

TEST_F(SalePopupTest, ATallWindowLowersTheBottomAndGrowsTheList) {
    GoldExchangeSaleView* standard = GoldExchangeSaleView::create(saleOf(""), 1);
    ASSERT_NE(standard, nullptr);
    // The standard measures are read before the window changes, as the base for the differences
    // below.
    const float bgY = standard->getBuildBG()->getPositionY();
    const float listHeight = standard->getListNode()->getContentSize().height;
    const Size frame = view()->getFrameSize();
    // The frame gets the ratio 640 to 1136. With the width fixed at 640 the visible height then
    // becomes 1136, which is 284 more than 852. The frame size is set first, because the design
    // resolution is fitted to it.
    view()->setFrameSize(frame.width, frame.width * 1136 / 640);
    view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    GoldExchangeSaleView* tall = GoldExchangeSaleView::create(saleOf(""), 1);
    // The window is restored before the assertion on the new view, so that a failure there cannot
    // leave the tall size to later tests.
    view()->setFrameSize(frame.width, frame.height);
    view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    ASSERT_NE(tall, nullptr);
    EXPECT_FLOAT_EQ(tall->getBuildBG()->getPositionY(), bgY - 284);
    EXPECT_FLOAT_EQ(tall->getListNode()->getContentSize().height, listHeight + 284);
    EXPECT_FLOAT_EQ(tall->getContentSize().height, 1136);
}

TEST_F(SalePopupTest, RowPressesShowTheBubbleAndAnyOtherObjectHidesIt) {
    GoldExchangeSaleView* view = GoldExchangeSaleView::create(saleOf("5;1000"), 1);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->getRunningScene()->addChild(view);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The row sends its name first and its description second.
    Array* shown = Array::create();
    shown->addObject(String::create("Iron"));
    shown->addObject(String::create("Some iron"));
    centre->postNotification(notice::kCellInfomationSaleview, shown);
    EXPECT_TRUE(view->getDesNode()->isVisible());
    EXPECT_EQ(view->getDesName()->getString(), "Iron");
    centre->postNotification(notice::kRemoveCellInfomationSaleview);
    EXPECT_FALSE(view->getDesNode()->isVisible());
    // Null, an object of another type and an array without entries must each hide the bubble. The
    // array matters because it has the right type but nothing to read.
    for (Ref* object : {static_cast<Ref*>(nullptr), static_cast<Ref*>(String::create("x")),
                        static_cast<Ref*>(Array::create())}) {
        // Shows the bubble again before each case; otherwise it would already be hidden and the
        // check would prove nothing.
        centre->postNotification(notice::kCellInfomationSaleview, shown);
        centre->postNotification(notice::kCellInfomationSaleview, object);
        EXPECT_FALSE(view->getDesNode()->isVisible());
    }
    view->removeFromParent();
}

TEST_F(SalePopupTest, BuyingGoesThroughThePopUpAndAnEndedOfferClosesEverything) {
    HVRGoldExchangeItem* offer = saleOf("5;1000");
    GoldExchangeSaleView* view = GoldExchangeSaleView::create(offer, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTimeLabel()->getString(), "01:00:00");
    takeCalls();
    view->onClickCostBtn();
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
    EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangePopupView");
    useChannel("tstore");
    // The flag is set on the offer after the view was made, so the click has to read it from the
    // offer at that moment.
    offer->saleBought = true;
    view->onClickCostBtn();
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty()) << "a one-time sale is not sold twice";

    offer->bought = true;
    // A new view is made, so that it is built from an offer already marked as bought.
    GoldExchangeSaleView* sold = GoldExchangeSaleView::create(offer, 1);
    EXPECT_TRUE(sold->getSoldOut()->isVisible());
    EXPECT_FALSE(sold->getCostBtn()->isEnabled());

    HVRDialogController::getInstance()->openDialog("GoldExchangeView", nullptr, false, false);
    // Makes sure there is a dialog to close; without one the last check would hold even if nothing
    // was closed.
    ASSERT_NE(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
    offer->end = kNow;
    // The frame handler is called directly. Reaching the end closes the open store and enables the
    // button again, though the offer is still marked as bought.
    sold->onEnterFrame();
    EXPECT_TRUE(sold->getCostBtn()->isEnabled());
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

}  // namespace
