// The gold store: its offers fetched from the development server, its rows and their taps.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "model/HVRMonthCardInfo.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeItemView.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/MonthCardBuyView.h"

using namespace engine;

namespace {

class GoldStoreTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
    }
    // Dialogs are opened by class name. The result is null when the current dialog is not the
    // store.
    GoldExchangeView* openStore() {
        HVRDialogController::getInstance()->openDialog("GoldExchangeView", nullptr, false, false);
        return dynamic_cast<GoldExchangeView*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // Rows sit two levels down, inside holders in the scroll container, and come back in child
    // order, which the order checks rely on. Before the list is built there may be no scroll view,
    // and the answer is empty.
    static std::vector<GoldExchangeItemView*> rows(GoldExchangeView* store) {
        std::vector<GoldExchangeItemView*> found;
        if (!store->getScrollView()) return found;
        for (Node* holder : store->getScrollView()->getContainer()->getChildren())
            for (Node* child : holder->getChildren())
                if (auto* row = dynamic_cast<GoldExchangeItemView*>(child)) found.push_back(row);
        return found;
    }
    // A finger down on the row's middle and up `move` points to the right.
    static void tap(GoldExchangeItemView* row, float move) {
        const Vec2 centre = row->convertToWorldSpace(Vec2(GoldExchangeItemView::kWidth / 2, 70));
        // One touch object serves both calls, so the row can measure the distance between start
        // and end. It goes straight to the row, without the view's dispatching.
        Touch touch;
        touch.setTouchInfo(1, centre, true);
        // As with real input, a row that refuses the start gets no end.
        if (!row->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(1, centre + Vec2(move, 0), false);
        row->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(GoldStoreTest, TheStoreFetchesOncePerDayAndListsThePacksInOrder) {
    // Zero stands for never loaded, so the first opening has to fetch.
    data()->exchangeLoadTime = 0;
    GoldExchangeView* store = openStore();
    ASSERT_NE(store, nullptr);
    // Waits for the rows themselves, as the reply takes an unknown number of frames to arrive.
    ASSERT_TRUE(pumpUntil([&] { return !rows(store).empty(); }, 600, std::chrono::seconds(10)));
    HVRDialogController::getInstance()->removeAllDialog();
    openStore();
    pumpFrames(10);
    EXPECT_EQ(framesOf("exchange.info").size(), 1u) << "the second opening of the day fetches nothing";

    // The first store was closed above, so its pointer must not be used again.
    store = dynamic_cast<GoldExchangeView*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(store, nullptr);
    const std::vector<GoldExchangeItemView*> list = rows(store);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getOffer()->id, "9001");
    EXPECT_EQ(list[1]->getOffer()->id, "9002");
    EXPECT_FLOAT_EQ(list[0]->getPositionY(), -116);
    EXPECT_FLOAT_EQ(list[1]->getPositionY(), -261);
    // Rows are 145 apart: -116 less 145 gives -261, and the height is 116 plus twice 145, which is
    // 406.
    EXPECT_FLOAT_EQ(store->getScrollView()->getContainerSize().height, 406);
    EXPECT_EQ(list[0]->getGoldLabel()->getString(), "500");
    EXPECT_FALSE(list[0]->getBonusLabel()->isVisible()) << "a pack without bonus shows no bonus";
    EXPECT_EQ(list[1]->getGoldLabel()->getString(), "1,000");
    EXPECT_EQ(list[1]->getBonusLabel()->getString(), "300");
    EXPECT_EQ(list[1]->getPriceLabel()->getString(), "₩10000");

    // Another reply rebuilds the one list.
    (new GoldExchangeInfoCommand())->sendAndRelease();
    // Two, because the request of the first opening is counted as well.
    ASSERT_TRUE(waitForFrames("exchange.info", 2));
    pumpFrames(20);
    EXPECT_EQ(store->getListNode()->getChildrenCount(), 1u);
}

TEST_F(GoldStoreTest, TheDayIsAFullDateAndAnErrorLeavesTheListEmpty) {
    const struct {
        // 365 days back normally has the same day and month as now, so only a comparison that
        // includes the year finds it out of date.
        int loaded;
        bool fetch;
    } cases[] = {{0, true}, {kNow, false}, {kNow - 365 * 86400, true}, {kNow - 2 * 86400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        data()->exchangeLoadTime = c.loaded;
        // True means that the offers have to be fetched, not that they are there.
        EXPECT_EQ(GoldExchangeView::isGetData(), c.fetch);
    }
    ASSERT_TRUE(server.useScriptedError("exchange.info", true));
    data()->exchangeLoadTime = 0;
    // Offers held from earlier would fill the list without any reply, so they are cleared too.
    data()->goldExchange.clear();
    GoldExchangeView* store = openStore();
    ASSERT_TRUE(waitForFrames("exchange.info", 1));
    pumpFrames(20);
    EXPECT_TRUE(rows(store).empty());
}

TEST_F(GoldStoreTest, ASaleOfThePriceTakesTheRowUnlessBought) {
    // The row's own offer, 9001, is what it shows whenever the sale does not qualify.
    HVRGoldExchangeItem* own = pack();
    const struct {
        const char* type;
        bool bought;
        const char* popup;
        const char* shown;
    } cases[] = {{"2", false, "5", "9201"}, {"2", true, "5", "9001"}, {"2", false, "0", "9001"},
                 {"4", false, "5", "9001"}};
    // Only the first case shows the sale: type 2, not bought, popup 5. Each other case changes one
    // of these three and falls back to 9001.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.bought ? " bought" : "") + " popup " + c.popup);
        HVRGoldExchangeItem* sale = addOffer({{"id", "9201"}, {"type", c.type}, {"dollar", "4.99"},
                                              {"gold_doller", "2000"}, {"popup", c.popup}});
        sale->bought = c.bought;
        GoldExchangeItemView* row = GoldExchangeItemView::create(own);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getShownOffer()->id, c.shown);
    }
}

TEST_F(GoldStoreTest, ATapBuysTheRowAndADragDoesNot) {
    HVRGoldExchangeItem* own = pack();
    GoldExchangeItemView* row = GoldExchangeItemView::create(own);
    // The row needs a parent and a place, since tap turns a point of the row into world
    // coordinates.
    Director::getInstance()->getRunningScene()->addChild(row);
    row->setPosition(Vec2(320, 400));
    tap(row, 31);
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty()) << "a 31-point drag buys nothing";
    tap(row, 10);
    // Exactly one call: the drag before it left nothing pending, and a move of 10 points still
    // counts as a tap.
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
    EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeItemView");
    row->removeFromParent();
}

TEST_F(GoldStoreTest, AMonthCardRowShowsTwoRewardsAndItsRules) {
    HVRGoldExchangeItem* card = addOffer({{"id", "9500"}, {"type", "5"}, {"dollar", "4.99"}});
    Dictionary* fields = Dictionary::create();
    fields->setObject(String::create("9500"), "itemId");
    fields->setObject(String::create("30"), "count");
    Array* rewards = Array::create();
    // Three rewards are given though the row has labels for two; the third, 300, is left out.
    for (const char* value : {"100", "200", "300"}) {
        Dictionary* reward = Dictionary::create();
        reward->setObject(String::create("2"), "type");
        reward->setObject(String::create(value), "value");
        rewards->addObject(reward);
    }
    fields->setObject(rewards, "reward");
    // Stored under the id of the offer, which is how the two belong together, and in place before
    // the row is created.
    data()->monthCards["9500"] = HVRMonthCardInfo::create(fields);
    MonthCardBuyView* row = MonthCardBuyView::create(card, false, Node::create());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getRewardLabel(0)->getString(), "x 100");
    EXPECT_EQ(row->getRewardLabel(1)->getString(), "x 200");
}

TEST_F(GoldStoreTest, AnOfferWithoutAnIdGetsNoRow) {
    // One offer without an id, one entry that is no object and one proper offer: the faulty two
    // must not stop the third.
    server.setReply("exchange.info", {{"exchange", {{{"type", "1"}, {"gold_doller", "50"}, {"dollar", "0.99"}},
                                                    "not an offer",
                                                    {{"id", "9001"}, {"type", "1"}, {"gold_doller", "500"},
                                                     {"dollar", "4.99"}, {"price", "0"}}}}});
    data()->exchangeLoadTime = 0;
    GoldExchangeView* store = openStore();
    ASSERT_TRUE(pumpUntil([&] { return !rows(store).empty(); }, 600, std::chrono::seconds(10)));
    EXPECT_EQ(rows(store).size(), 1u);
    // The faulty entries are dropped when the reply is read, not merely hidden by the list.
    EXPECT_EQ(data()->goldExchange.size(), 1u);
}

}  // namespace
