// The contents list of a gift-pack offer: its rows and grid, the bubble, closing and buying.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRPayController.h"
#include "model/HVRGoldExchangeItem.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

using namespace engine;

namespace {

// Each test stores its sales in the shared goldExchange table and opens the list by id, then
// checks the cells, touches and payments through the view's getters.
class GoldContentsListTest : public DialogTest {
protected:
    static HVRGoldExchangeItem* addSale(const std::string& id, const std::string& items, const std::string& equipment,
                                        bool bought = false) {
        Dictionary* fields = Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"id", id}, {"type", "3"},
                                         {"gold_doller", "2500"}, {"dollar", "4.99"}, {"price", "20"},
                                         {"item", items}, {"equipment", equipment}})
            fields->setObject(String::create(value), key);
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(fields);
        // Set on the finished offer, since the fields above carry no bought state.
        offer->bought = bought;
        HVRGlobalData::shared()->goldExchange[id] = offer;
        return offer;
    }
    GoldExchangeMoreListView* open(int offerId) {
        GoldExchangeMoreListView* view = GoldExchangeMoreListView::create(offerId, 0);
        if (view) dialogs()->addDialog(view, false, true);
        step();
        return view;
    }
    // Keeps child order: for item rows that is top to bottom, for equipment the order in the
    // offer's text.
    static std::vector<GoldExchangeMoreListCell*> cells(GoldExchangeMoreListView* view) {
        std::vector<GoldExchangeMoreListCell*> found;
        for (Node* child : view->getScrollView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<GoldExchangeMoreListCell*>(child)) found.push_back(cell);
        return found;
    }
    // The point is in world coordinates, so callers convert from the node they aim at first.
    static Touch touchAt(const Vec2& point) {
        Touch touch;
        touch.setTouchInfo(1, point, true);
        return touch;
    }
};

TEST_F(GoldContentsListTest, ItemRowsListTheLastEntryOnTopAndSkipMalformedOnes) {
    const struct {
        const char* items;
        std::vector<float> ys;
        // Rows are 70 apart with the lowest at -49, so three rows start at -49 + 2 * 70 = 91 and
        // two at 21.
        std::vector<std::string> counts;
    } cases[] = {
        {"200001;1|200002;2|200003;3", {91, 21, -49}, {"3", "2", "1"}},
        {"200001;1|bad|200002;x|200003;3;4|;5|200004;-2|200005;5", {21, -49}, {"5", "1"}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        addSale("9100", c.items, "");
        GoldExchangeMoreListView* view = open(9100);
        ASSERT_NE(view, nullptr);
        const auto rows = cells(view);
        ASSERT_EQ(rows.size(), c.ys.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i]->getPositionY(), c.ys[i]);
            EXPECT_EQ(rows[i]->getNumLabel()->getString(), c.counts[i]);
        }
        if (!rows.empty()) {
            EXPECT_FLOAT_EQ(view->getScrollView()->getContainerSize().height, 70.f * static_cast<float>(rows.size()));
        }
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(GoldContentsListTest, SevenItemsGrowTheWindowAndFiveEquipmentsFillTwoGridLines) {
    addSale("9101", "200001;1|200002;1|200003;1|200004;1|200005;1|200006;1", "");
    addSale("9102", "200001;1|200002;1|200003;1|200004;1|200005;1|200006;1|200007;1", "");
    GoldExchangeMoreListView* six = open(9101);
    GoldExchangeMoreListView* seven = open(9102);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(seven, nullptr);
    // Comparing the two windows keeps the check independent of the base height; the seventh item
    // is what adds the 156.
    EXPECT_FLOAT_EQ(seven->getBuildBG()->getContentSize().height - six->getBuildBG()->getContentSize().height, 156);
    dialogs()->removeAllDialog();
    step();

    addSale("9103", "", "300001;1|300002;1|300003;1|300004;1|300005;1");
    GoldExchangeMoreListView* grid = open(9103);
    ASSERT_NE(grid, nullptr);
    const auto entries = cells(grid);
    ASSERT_EQ(entries.size(), 5u);
    // Three columns of 156, filled from the top line down. Index 4 falls in column 1 of the second
    // line, giving x 156 and y 0; two lines make the content 312 high.
    const Vec2 expected[] = {{0, 156}, {156, 156}, {312, 156}, {0, 0}, {156, 0}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FLOAT_EQ(entries[i]->getPositionX(), expected[i].x) << i;
        EXPECT_FLOAT_EQ(entries[i]->getPositionY(), expected[i].y) << i;
    }
    EXPECT_FLOAT_EQ(grid->getScrollView()->getContainerSize().height, 312);
}

TEST_F(GoldContentsListTest, ATouchOutsideClosesItLetsTheCarouselTurnAndReportsTheOpenTypes) {
    // Starts counting before the list opens, so the zero after the inside touch also shows that
    // opening posts neither notice.
    PostLog log({notice::kGoldExchangeAdvertisingScroll, notice::kRechargeActCellScrollView});
    addSale("9104", "200001;1", "");
    GoldExchangeMoreListView* view = open(9104);
    ASSERT_NE(view, nullptr);
    HVRGlobalData* data = HVRGlobalData::shared();
    // Opening records the offer id as the tracking info; closing must replace the source and empty
    // the info, as checked at the end.
    EXPECT_EQ(data->giftTrackSource, GoldExchangeMoreListView::kOpenType);
    EXPECT_EQ(data->giftTrackInfo, "9104");

    Node* background = view->getBuildBG();
    const Size size = background->getContentSize();
    Touch inside = touchAt(background->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    view->onModalTouch(&inside);
    step();
    EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "a touch on the background keeps the list";
    EXPECT_EQ(log.count(), 0);

    // The point is 40 below and left of the background's corner in its own space, so it misses the
    // window whatever its size.
    Touch outside = touchAt(background->convertToWorldSpace(Vec2(-40, -40)));
    view->onModalTouch(&outside);
    step();
    EXPECT_NE(dialogs()->getCurrentDialog(), view);
    EXPECT_EQ(log.count(notice::kGoldExchangeAdvertisingScroll), 1);
    EXPECT_EQ(log.count(notice::kRechargeActCellScrollView), 1);
    EXPECT_EQ(data->giftTrackSource, GoldExchangeMoreListView::kClosedType);
    EXPECT_TRUE(data->giftTrackInfo.empty());
}

TEST_F(GoldContentsListTest, PressingAnEntryShowsItsBubbleAndReleasingHidesIt) {
    // The bubble text comes from this entry: {0} takes the count, so "1;500" reads "500 wood".
    loadLocalTables("170043={0} wood\n", nullptr);
    addSale("9105", "1;500", "");
    GoldExchangeMoreListView* view = open(9105);
    ASSERT_NE(view, nullptr);
    auto entries = cells(view);
    ASSERT_EQ(entries.size(), 1u);
    GoldExchangeMoreListCell* entry = entries[0];
    EXPECT_EQ(entry->getDescriptionText(), "500 wood");
    EXPECT_FALSE(view->getDesNode()->isVisible());

    // The press has to land on the entry inside the visible list area, because onTouchBegan
    // decides from the position whether to claim it.
    Touch press = touchAt(entry->convertToWorldSpace(Vec2(20, 35)));
    ASSERT_TRUE(entry->onTouchBegan(&press, nullptr)) << "a press inside the list area is claimed";
    EXPECT_TRUE(view->getDesNode()->isVisible());
    EXPECT_EQ(view->getDesLabel()->getString(), "500 wood");
    entry->onTouchEnded(&press, nullptr);
    EXPECT_FALSE(view->getDesNode()->isVisible());

    // Anything but a [name, description] array hides the bubble.
    view->showDesNameAndLabel(String::create("odd"));
    EXPECT_FALSE(view->getDesNode()->isVisible());
    view->showDesNameAndLabel(nullptr);
    EXPECT_FALSE(view->getDesNode()->isVisible());
}

TEST_F(GoldContentsListTest, TheBuyButtonPaysOnlyForAKnownUnboughtOffer) {
    HVRPayController* pay = HVRPayController::getInstance();
    addSale("9106", "200001;1", "");
    addSale("9107", "200001;1", "", true);
    const struct {
        // One offer for sale, one already bought and one id that was never added.
        int id;
        bool pays;
    } cases[] = {{9106, true}, {9107, false}, {9999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        GoldExchangeMoreListView* view = open(c.id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getCostBtn()->isEnabled(), c.pays);
        // The controller remembers the last payment, so after the first case 9106 is still there.
        // A refused click is therefore shown by an unchanged offer, not by null.
        HVRGoldExchangeItem* before = pay->lastPaymentOffer();
        // Calling the handler directly passes by the disabled button, so the handler itself has to
        // refuse bought and unknown offers.
        view->onClickCostBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        if (c.pays) {
            ASSERT_NE(pay->lastPaymentOffer(), nullptr);
            EXPECT_EQ(pay->lastPaymentOffer()->id, std::to_string(c.id));
            EXPECT_EQ(pay->lastPaymentFrom(), "GoldExchangeView");
        } else {
            EXPECT_EQ(pay->lastPaymentOffer(), before);
        }
        dialogs()->removeAllDialog();
        step();
    }
    // The sold-out mark is already set by create(), before the view is added to any dialog layer.
    EXPECT_TRUE(GoldExchangeMoreListView::create(9107, 0)->getSoldOutSprite()->isVisible());
}

}  // namespace
