// The recharge activity offer: its last entries, its buy button and its renewal by the server.

#include <gtest/gtest.h>

#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeAtvView.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/RechargeCell.h"

using namespace engine;

namespace {

// Tests the recharge activity view: its reward rows, its buy button, its renewal at the end of the
// offer and the tap that opens the full contents. The view is built from an offer, and once that
// offer has ended it asks the server through exchange.info and takes over the offer from the
// answer. Tests count the requests against a number read beforehand, because the fixture may
// already have sent some. Waiting and pumping frames lets the answer arrive before the view is
// checked.
class RechargeOfferTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
    }
    // The offer is open for one more minute. Tests that need an ended one move the end back to
    // kNow themselves.
    HVRGoldExchangeItem* activityOffer(const std::string& items, const std::string& equipment = "") {
        HVRGoldExchangeItem* offer = addOffer({{"id", "9001"}, {"type", "1"}, {"dollar", "4.99"},
                                               {"gold_doller", "500"}, {"item", items}, {"equipment", equipment}});
        offer->end = kNow + 60;
        return offer;
    }
    // The list's container may hold other nodes, so the cast keeps only the rows. Their child
    // order is kept, and the position check relies on it.
    static std::vector<RechargeCell*> rows(GoldExchangeAtvView* view) {
        std::vector<RechargeCell*> found;
        for (Node* child : view->getList()->getContainer()->getChildren())
            if (auto* row = dynamic_cast<RechargeCell*>(child)) found.push_back(row);
        return found;
    }
};

TEST_F(RechargeOfferTest, TheLastThreeEntriesOfEachListAreShown) {
    // Each list is cut to its last three entries before the two are joined. Five items leave 3, 4
    // and 5, three rows of 60 and a height of 180. One item with four equipment entries leaves 1 +
    // 3 rows, so 240. The entry "junk" is skipped and takes no row.
    const struct {
        const char* items;
        const char* equipment;
        std::vector<std::string> counts;  // "" for a layout-only equipment row
        float height;
    } cases[] = {{"1;1|2;2|3;3|4;4|5;5", "", {"3", "4", "5"}, 180},
                 {"1;1|junk|2;2", "", {"1", "2"}, 120},
                 {"", "", {}, 0},
                 {"1;7", "300;1|301;1|302;1|303;1", {"7", "", "", ""}, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items + std::string(" / ") + c.equipment);
        GoldExchangeAtvView* view = GoldExchangeAtvView::create(activityOffer(c.items, c.equipment), 0);
        ASSERT_NE(view, nullptr);
        const std::vector<RechargeCell*> list = rows(view);
        // A fatal check, because the loop below uses the same index for counts.
        ASSERT_EQ(list.size(), c.counts.size());
        for (size_t i = 0; i < list.size(); ++i) {
            // The first row lies at the bottom at 0, the next at 60, so the equipment rows stand
            // above the items.
            EXPECT_FLOAT_EQ(list[i]->getPositionY(), 60.f * i);
            EXPECT_EQ(list[i]->getNumLabel()->getString(), c.counts[i]);
        }
        EXPECT_FLOAT_EQ(view->getList()->getContainerSize().height, c.height);
    }
}

TEST_F(RechargeOfferTest, ABoughtOfferCannotBeBoughtAndAnOpenOneGoesToThePurchase) {
    HVRGoldExchangeItem* offer = activityOffer("1;1");
    offer->bought = true;
    GoldExchangeAtvView* sold = GoldExchangeAtvView::create(offer, 0);
    ASSERT_NE(sold, nullptr);
    EXPECT_TRUE(sold->getSoldOut()->isVisible());
    EXPECT_FALSE(sold->getCostBtn()->isEnabled());
    takeCalls();
    // The handler is called directly, past the disabled button, so it has to refuse a bought offer
    // by itself.
    sold->onClickCostBtn();
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty());

    offer->bought = false;
    // A new view is made for the changed flag. The recorded calls were emptied by the check above,
    // so one call means this click.
    GoldExchangeAtvView* open = GoldExchangeAtvView::create(offer, 0);
    open->onClickCostBtn();
    EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
    EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeView");
}

TEST_F(RechargeOfferTest, AtTheEndTheServerRenewsTheOfferNotTheClient) {
    HVRGoldExchangeItem* offer = activityOffer("1;1");
    offer->bought = true;
    GoldExchangeAtvView* view = GoldExchangeAtvView::create(offer, 0);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->getRunningScene()->addChild(view);
    // The server sends times in milliseconds: kNow plus 86400 seconds, times 1000. The cast keeps
    // the product in 64 bits, and the view's offer is later expected to hold seconds again.
    const std::string tomorrow = std::to_string((static_cast<long long>(kNow) + 86400) * 1000);
    // The reply has to be in place before the view asks, which happens in the first onEnterFrame
    // below.
    server.setReply("exchange.info", {{"exchange", {{{"id", "9001"}, {"type", "1"}, {"gold_doller", "500"},
                                                     {"dollar", "4.99"}, {"end", tomorrow}, {"bought", "0"}}}}});
    const size_t before = framesOf("exchange.info").size();
    // An end equal to the current time already counts as over.
    offer->end = kNow;
    view->onEnterFrame();
    EXPECT_TRUE(view->isRenewalAsked());
    EXPECT_EQ(offer->end, kNow) << "the client moves no end";
    EXPECT_TRUE(offer->bought) << "nor clears the flag";
    // A second frame while the answer is still pending must not send another request; the count
    // after pumping proves it.
    view->onEnterFrame();
    ASSERT_TRUE(waitForFrames("exchange.info", before + 1));
    pumpFrames(20);
    EXPECT_EQ(framesOf("exchange.info").size(), before + 1) << "asked once";
    // The server's renewed offer, open until tomorrow.
    ASSERT_NE(view->getOffer(), offer);
    EXPECT_EQ(view->getOffer()->end, kNow + 86400);
    // The flag is reset with the renewal, so the view can ask again when the new offer ends.
    EXPECT_FALSE(view->isRenewalAsked());
    EXPECT_TRUE(view->getCostBtn()->isEnabled());
    view->removeFromParent();
}

TEST_F(RechargeOfferTest, AnOfferGoneFromTheAnswerStaysUnbuyable) {
    // The server's answer does not contain this id, so the view finds nothing to renew from.
    HVRGoldExchangeItem* offer = addOffer({{"id", "9444"}, {"type", "1"}, {"dollar", "4.99"}});
    offer->end = kNow;
    const size_t before = framesOf("exchange.info").size();  // the view asks as it is made
    GoldExchangeAtvView* view = GoldExchangeAtvView::create(offer, 0);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->getRunningScene()->addChild(view);
    ASSERT_TRUE(waitForFrames("exchange.info", before + 1));
    pumpFrames(20);
    EXPECT_FALSE(view->getCostBtn()->isEnabled());
    takeCalls();
    view->onClickCostBtn();
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty());
    view->removeFromParent();

    // The fixture's offer 9001 has no end: shown, unbuyable, and not asked for again.
    GoldExchangeAtvView* ended = GoldExchangeAtvView::create(activityOffer("1;1"), 0);
    // The view is created while the offer is still open and the end is moved afterwards, so the
    // request comes from a later frame. That is why the count can be read after addChild.
    ended->getOffer()->end = kNow;
    Director::getInstance()->getRunningScene()->addChild(ended);
    const size_t asked = framesOf("exchange.info").size();
    ASSERT_TRUE(waitForFrames("exchange.info", asked + 1));
    // Three one-second steps give the view several chances to ask again; the count must stay at
    // one more than before.
    step(1, 3);
    pumpFrames(20);
    EXPECT_EQ(framesOf("exchange.info").size(), asked + 1);
    EXPECT_FALSE(ended->getCostBtn()->isEnabled());
    ended->removeFromParent();
}

TEST_F(RechargeOfferTest, ATapOnTheListOpensTheContentsAndASlideDoesNot) {
    GoldExchangeAtvView* view = GoldExchangeAtvView::create(activityOffer("1;1"), 0);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->getRunningScene()->addChild(view);
    const Vec2 inside = view->convertToWorldSpace(Vec2(320, 300));
    // The limit is 20: a slide of exactly 20 still counts as a tap, 21 does not.
    const struct {
        float slide;
        bool opens;
    } cases[] = {{21, false}, {20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slide);
        HVRDialogController::getInstance()->removeAllDialog();
        Touch touch;
        touch.setTouchInfo(1, inside, true);
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        // The same touch is moved, so the view can compare where it began with where it was
        // lifted.
        touch.setTouchInfo(1, inside + Vec2(0, c.slide), false);
        view->onTouchEnded(&touch, nullptr);
        // With no dialog open the cast gives null too, so both no dialog and a different one count
        // as not opened.
        auto* list = dynamic_cast<GoldExchangeMoreListView*>(HVRDialogController::getInstance()->getCurrentDialog());
        EXPECT_EQ(list != nullptr, c.opens);
    }
    view->removeFromParent();
}

}  // namespace
