// The gift-pack carousel of the gold store: its pages, dots, turning, touch paging and buying.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRActivityController.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "payment/PaymentFixture.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCommCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "view/dialog/exchange/GoldExchangeHallweenCell.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

using namespace engine;

namespace {

// Builds the offers a test needs and drives the carousel by calling its touch handlers directly.
// Time passes only through settle() or other stepping, so a test decides whether it looks before,
// during or after a page's move.
class CarouselTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        useChannel("tstore");
    }
    // The popup number sets the order, higher first. The end is written onto the finished record,
    // one day after kNow, so a sale is running unless the test changes it.
    HVRGoldExchangeItem* sale(const std::string& id, int popup, const std::string& popupImage = "1") {
        HVRGoldExchangeItem* offer =
                addOffer({{"id", id}, {"type", "3"}, {"dollar", "4.99"}, {"gold_doller", "2000"},
                          {"popup", std::to_string(popup)}, {"name", "n" + id}, {"item", "200100;2"},
                          {"popup_image", popupImage}});
        offer->end = kNow + 86400;
        return offer;
    }
    // Sales 9601, 9602 and 9603 with popup 9, 5 and 1, and no other offer.
    void threeSales() {
        // Removes the offers already there, since any that qualify would add pages and shift the
        // offsets.
        data()->goldExchange.clear();
        sale("9601", 9);
        sale("9602", 5);
        sale("9603", 1);
    }
    // A carousel in the running scene.
    GoldExchangeAdvertisingView* open() {
        GoldExchangeAdvertisingView* view = GoldExchangeAdvertisingView::create();
        // The scene keeps the view alive from here on, so a test that opens one takes it out again
        // with removeFromParent(). A failed create returns null for the caller to assert on.
        if (view) Director::getInstance()->getRunningScene()->addChild(view);
        return view;
    }
    static float offsetOf(GoldExchangeAdvertisingView* view) { return view->getTable()->getContentOffset().x; }
    static std::string currentId(GoldExchangeAdvertisingView* view) {
        return view->getCurrentOffer() ? view->getCurrentOffer()->id : "";
    }
    static std::vector<float> dotsOf(GoldExchangeAdvertisingView* view) {
        std::vector<float> dots;
        // The marker is a child of the same node as the dots and has to be left out, or it would
        // count as one more dot.
        for (Node* child : view->getPageNode()->getChildren())
            if (child != view->getMarker()) dots.push_back(child->getPositionX());
        return dots;
    }
    // A finger down in the pages' middle, moved `move` points right, lifted there.
    static void swipe(GoldExchangeAdvertisingView* view, float move) {
        Node* area = view->getScrollContainer();
        const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, 110));
        Touch touch;
        touch.setTouchInfo(1, centre, true);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(1, centre + Vec2(move, 0), false);
        view->onTouchMoved(&touch, nullptr);
        // No frame passes during the gesture, so the move it starts needs settle() before the
        // offset is checked.
        view->onTouchEnded(&touch, nullptr);
    }
    // Runs at 20 steps a second. The added half rounds to the nearest step: 0.15 s gives 3 steps
    // and 10.1 s gives 202, even if the float product falls just short of the whole number.
    void settle(float seconds) { step(1.0f / 20, static_cast<int>(seconds * 20 + 0.5f)); }
};

TEST_F(CarouselTest, ThreeSalesWrapInCopiesAndTurnEveryTenSeconds) {
    threeSales();
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    // With several offers, a copy of the last stands in front and a copy of the first behind, so
    // turning can go on at both ends. The first real page is therefore index 1, and at 640 points
    // a page the offset starts at -640.
    EXPECT_EQ(view->getPages(), (std::vector<std::string>{"9603", "9601", "9602", "9603", "9601"}));
    EXPECT_FLOAT_EQ(offsetOf(view), -640);
    EXPECT_EQ(currentId(view), "9601");
    // Copies get no dot: three offers make three dots, 30 points apart and centred on 0.
    EXPECT_EQ(dotsOf(view), (std::vector<float>{-30, 0, 30}));
    EXPECT_FLOAT_EQ(view->getMarker()->getPositionX(), -30);
    EXPECT_FALSE(view->getBgNode()->isVisible());
    EXPECT_TRUE(view->isTurning());

    // The first wait passes the ten-second mark that starts the turn, the second lets the move
    // finish at page index 2, which is 2 * -640 = -1280.
    settle(10.1f);
    settle(0.6f);
    EXPECT_EQ(currentId(view), "9602");
    EXPECT_FLOAT_EQ(offsetOf(view), -1280);
    EXPECT_FLOAT_EQ(view->getMarker()->getPositionX(), 0);
    view->removeFromParent();
}

TEST_F(CarouselTest, SwipingPastTheFirstPageLandsOnTheCopyThenJumpsToTheLastOffer) {
    threeSales();
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    swipe(view, 30);
    // The current offer and the marker change as soon as the finger lifts; only the pages' offset
    // follows later.
    EXPECT_EQ(currentId(view), "9603");
    EXPECT_FLOAT_EQ(view->getMarker()->getPositionX(), 30) << "the marker on the third dot";
    settle(0.1f);
    // The view is to end on the real page of 9603, index 3, so 3 * -640 = -1920. After 0.1 s it
    // must not be there yet; after 0.3 s in all the jump is done.
    EXPECT_NE(offsetOf(view), -1920) << "the jump waits 0.2 s";
    settle(0.2f);
    EXPECT_FLOAT_EQ(offsetOf(view), -1920);
    view->removeFromParent();
}

TEST_F(CarouselTest, ShortDragsStayAndLongerOnesTurn) {
    threeSales();
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);

    // A drag inside the dead zone does not move the pages.
    Node* area = view->getScrollContainer();
    const Vec2 centre = area->convertToWorldSpace(Vec2(320, 110));
    Touch touch;
    touch.setTouchInfo(1, centre, true);
    ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
    // Ten points still belong to the dead zone. From eleven on the pages move by the full distance
    // and not just by the excess: -640 - 11 = -651.
    touch.setTouchInfo(1, centre + Vec2(-10, 0), false);
    view->onTouchMoved(&touch, nullptr);
    EXPECT_FLOAT_EQ(offsetOf(view), -640);
    touch.setTouchInfo(1, centre + Vec2(-11, 0), false);
    view->onTouchMoved(&touch, nullptr);
    EXPECT_FLOAT_EQ(offsetOf(view), -651) << "past the dead zone the pages follow the finger";
    view->onTouchEnded(&touch, nullptr);
    // Eleven points are too few to turn, so the pages return to the first offer before the cases
    // start.
    settle(0.5f);

    const struct {
        float move;
        const char* shown;
    } cases[] = {{-20, "9601"}, {-21, "9602"}, {21, "9601"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        swipe(view, c.move);
        settle(0.5f);
        EXPECT_EQ(currentId(view), c.shown);
    }
    view->removeFromParent();
}

TEST_F(CarouselTest, MonthCardsNotHeldFollowTheSales) {
    data()->goldExchange.clear();
    sale("9605", 5);
    sale("9609", 9);
    addOffer({{"id", "9500"}, {"type", "5"}, {"dollar", "4.99"}});
    // This offer and the next three carry a popup of 20 or 30, above the 9 of the best valid sale.
    // If one of them slipped through the filter, it would show up at the front of the list.
    HVRGoldExchangeItem* ended = sale("9610", 20);
    ended->end = kNow;  // ends now: gone
    HVRGoldExchangeItem* bought = sale("9611", 20);
    bought->bought = true;
    sale("9612", 20, "close");
    addOffer({{"id", "9613"}, {"type", "2"}, {"popup", "30"}})->end = kNow + 100;
    // Sales come by falling popup and the month card after them, although 9500 is the lowest id.
    EXPECT_EQ(GoldExchangeAdvertisingView::qualifyingOffers(), (std::vector<std::string>{"9609", "9605", "9500"}));
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    // The card is last in the list, so its copy stands in front and that of 9609 behind.
    EXPECT_EQ(view->getPages(), (std::vector<std::string>{"9500", "9609", "9605", "9500", "9609"}));

    // A card that can be taken today is held: it leaves the carousel.
    Dictionary* fields = Dictionary::create();
    fields->setObject(String::create("9500"), "itemId");
    fields->setObject(String::create("30"), "count");
    fields->setObject(String::create("1"), "available");
    data()->monthCards["9500"] = HVRMonthCardInfo::create(fields);
    // Only the static list is asked again here; the open view is not told of the change.
    EXPECT_EQ(GoldExchangeAdvertisingView::qualifyingOffers(), (std::vector<std::string>{"9609", "9605"}));
    view->removeFromParent();
}

TEST_F(CarouselTest, NoOfferShowsTheEmptyPageAndOneOfferDoesNotTurn) {
    data()->goldExchange.clear();
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getPages().empty());
    EXPECT_EQ(view->getTitleLabel()->getString(), HVRRecordHelpers::text("101242"));
    EXPECT_TRUE(view->getBgNode()->isVisible());
    // The empty page still has one dot, although the page list is empty.
    EXPECT_EQ(dotsOf(view).size(), 1u);
    EXPECT_FALSE(view->isTurning());
    EXPECT_EQ(view->getLightHolder()->getChildrenCount(), 0u);
    // Drops the calls made so far, so that a payClicked found below could only come from the
    // press.
    takeCalls();
    view->onClickCostBtn();
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty());
    view->removeFromParent();

    sale("9601", 9);
    view = open();
    // A single offer gets no copies, so there is nothing to turn to and its one dot sits at 0.
    EXPECT_EQ(view->getPages(), (std::vector<std::string>{"9601"}));
    EXPECT_EQ(dotsOf(view), (std::vector<float>{0}));
    EXPECT_FALSE(view->isTurning());
    EXPECT_FALSE(view->getBgNode()->isVisible());
    view->removeFromParent();
}

TEST_F(CarouselTest, BuyButtonsStartThePurchaseUnlessTheSaleWasBought) {
    data()->goldExchange.clear();
    HVRGoldExchangeItem* offer = sale("9601", 9);
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    // Panel and view work from the same offer record, so one change to it further down reaches
    // both buttons.
    GoldExchangeAdvertisingCommCell* panel = GoldExchangeAdvertisingCommCell::create(offer);
    ASSERT_NE(panel, nullptr);
    takeCalls();
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto* buy : {+[](GoldExchangeAdvertisingView* v, GoldExchangeAdvertisingCommCell*) { v->onClickCostBtn(); },
                      +[](GoldExchangeAdvertisingView*, GoldExchangeAdvertisingCommCell* p) { p->onClickCostBtn(); }}) {
        useChannel("tstore");
        buy(view, panel);
        EXPECT_EQ(callsNamed(takeCalls(), "payClicked").size(), 1u);
        EXPECT_EQ(pay()->lastPaymentFrom(), "GoldExchangeView");
    }
    useChannel("tstore");

    // Neither view nor panel is rebuilt after this change, so the flag has to be looked up when
    // the button is pressed.
    offer->saleBought = true;
    view->onClickCostBtn();
    panel->onClickCostBtn();
    EXPECT_TRUE(callsNamed(takeCalls(), "payClicked").empty()) << "a one-time sale is not sold twice";
    view->removeFromParent();
}

TEST_F(CarouselTest, APurchaseKeepsThePageAndAShorterListClampsIt) {
    data()->goldExchange.clear();
    sale("9601", 9);
    HVRGoldExchangeItem* second = sale("9602", 5);
    HVRGoldExchangeItem* third = sale("9603", 1);
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    swipe(view, -40);
    settle(0.5f);
    ASSERT_EQ(currentId(view), "9602");
    // The payment's return reads the offers again. With the list unchanged, the second offer stays
    // in place at -1280 and the view does not go back to the first page.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPayReturn);
    EXPECT_FLOAT_EQ(offsetOf(view), -1280);
    EXPECT_EQ(currentId(view), "9602");

    swipe(view, -40);
    settle(0.5f);
    swipe(view, -40);
    // The first of these swipes settles on 9603 at index 3, the second goes on to index 4, the
    // copy of 9601. A wait of 0.15 s is enough to arrive there, 4 * -640 = -2560, but ends before
    // the 0.2 s jump to the real page.
    settle(0.15f);
    ASSERT_FLOAT_EQ(offsetOf(view), -2560) << "on the copy of the first offer";
    second->bought = true;
    third->bought = true;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPayReturn);
    // Two bought sales leave a list of one page. The old index 4 would point past its end, so the
    // view has to fall back to index 0 with offset 0.
    EXPECT_EQ(view->getPages(), (std::vector<std::string>{"9601"}));
    EXPECT_FLOAT_EQ(offsetOf(view), 0);
    EXPECT_EQ(currentId(view), "9601");
    view->removeFromParent();
}

TEST_F(CarouselTest, AFailedPaymentShowsTheStoreErrorOnceLater) {
    data()->goldExchange.clear();
    sale("9601", 9);
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    const size_t before = notices.asked.size();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPayFailed);
    // Nothing may be shown after 0.2 s, exactly one message after 0.4 s, and no second one during
    // the following second, which shows that the delayed call does not repeat.
    settle(0.2f);
    EXPECT_EQ(notices.asked.size(), before);
    settle(0.2f);
    EXPECT_EQ(notices.asked.size(), before + 1);
    settle(1.0f);
    EXPECT_EQ(notices.asked.size(), before + 1);
    view->removeFromParent();
}

TEST_F(CarouselTest, PanelsFollowTheOffersPicture) {
    // The picture's name picks the panel. Of these five only "throne" and "lover" get the special
    // one; "halloween" gets the common one in spite of the special panel's class name.
    const struct {
        const char* popupImage;
        const char* panel;
    } cases[] = {{"throne", "GoldExchangeHallweenCell"}, {"lover", "GoldExchangeHallweenCell"},
                 {"halloween", "GoldExchangeAdvertisingCommCell"}, {"1", "GoldExchangeAdvertisingCommCell"},
                 {"ActivitiesCoin", "GoldExchangeAdvertisingCommCell"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popupImage);
        GoldExchangeAdvertisingCell* cell = GoldExchangeAdvertisingCell::create(sale("9601", 9, c.popupImage));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getPanel(), nullptr);
        // The panel is held through a common type, so its description is what tells the classes
        // apart.
        EXPECT_EQ(cell->getPanel()->getDescription(), c.panel);
        EXPECT_FLOAT_EQ(cell->getPanel()->getPositionY(), -40);
        EXPECT_GT(cell->getCostBtnRect().size.width, 0);
    }
    EXPECT_EQ(GoldExchangeHallweenCell::layoutFor("throne"), "GoldAdvertisingThroneCell");
    EXPECT_EQ(GoldExchangeHallweenCell::layoutFor("silent"), "GoldAdvertisingChristmasEveCell");
    EXPECT_EQ(GoldExchangeHallweenCell::layoutFor("halloween"), "");

    // A page whose id is gone shows no panel.
    GoldExchangeAdvertisingCell* empty = GoldExchangeAdvertisingCell::create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPanel(), nullptr);
    // Without a panel there is no button, and the empty rectangle leaves nothing to press.
    EXPECT_EQ(empty->getCostBtnRect().size.width, 0);
}

TEST_F(CarouselTest, CountdownsShowTheCurrentCycleAndAnEndedOfferClosesTheDialogs) {
    HVRGoldExchangeItem& offer = *addOffer({{"id", "9700"}, {"type", "3"}});
    // time is the length of a cycle in hours, and what is shown is the rest of the current one: 30
    // h left with cycles of 24 h gives 6 h, and exactly 24 h gives 0. With 0 or a negative time
    // there is no cycle and the whole rest is shown. An offer already past its end keeps its
    // negative value, -10.
    const struct {
        int end;
        int time;
        int shown;
    } cases[] = {{kNow + 30 * 3600, 24, 6 * 3600}, {kNow + 30 * 3600, 0, 30 * 3600}, {kNow + 24 * 3600, 24, 0},
                 {kNow - 10, 24, -10}, {kNow + 3600, -5, 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end - kNow);
        offer.end = c.end;
        offer.time = c.time;
        EXPECT_EQ(GoldExchangeOfferPanel::remainingOfCycle(offer, kNow), c.shown);
    }

    HVRGoldExchangeItem* running = sale("9601", 9);
    running->time = 24;
    running->end = kNow + 30 * 3600;
    GoldExchangeAdvertisingCommCell* panel = GoldExchangeAdvertisingCommCell::create(running);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTimeLabel()->getString(), "06:00:00");
    // This dialog is only there to be closed, so that the null check at the end has something to
    // prove.
    HVRDialogController::getInstance()->openDialog("GoldExchangeView", nullptr, false, false);
    ASSERT_NE(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
    running->end = kNow;
    // The frame handler is called by hand, as the panel is not in the scene. An end equal to now
    // already counts as ended.
    panel->onEnterFrame();
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr) << "an ended offer closes every dialog";
}

TEST_F(CarouselTest, TheMoreAreaOpensTheContentsListAndStopsTheTurning) {
    data()->goldExchange.clear();
    sale("9601", 9);
    // A second sale is needed because a single offer does not turn, and the check that turning
    // stops would then prove nothing.
    sale("9602", 5);
    GoldExchangeAdvertisingView* view = open();
    ASSERT_NE(view, nullptr);
    HVRGoldExchangeItem* offer = data()->goldExchange["9601"].get();
    GoldExchangeAdvertisingCommCell* panel = GoldExchangeAdvertisingCommCell::create(offer);
    Director::getInstance()->getRunningScene()->addChild(panel);
    const Vec2 inside = panel->convertToWorldSpace(Vec2(100, 30));
    const struct {
        float move;
        bool opens;
    } cases[] = {{11, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        // Clears the dialog of the case before, which would otherwise be taken for a newly opened
        // one.
        HVRDialogController::getInstance()->removeAllDialog();
        Touch touch;
        touch.setTouchInfo(1, inside, true);
        ASSERT_TRUE(panel->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(1, inside + Vec2(c.move, 0), false);
        panel->onTouchEnded(&touch, nullptr);
        // The cast gives null both for no dialog and for one of another class, so either reads as
        // not opened.
        auto* list = dynamic_cast<GoldExchangeMoreListView*>(HVRDialogController::getInstance()->getCurrentDialog());
        EXPECT_EQ(list != nullptr, c.opens);
        if (list) {
            EXPECT_EQ(list->getOfferId(), 9601);
        }
    }
    EXPECT_FALSE(view->isTurning());
    // This notification is what sets the stopped carousel turning again.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGoldExchangeAdvertisingScroll);
    EXPECT_TRUE(view->isTurning());

    // The panel keeps using the same record, so the next tap meets an offer without items,
    // although the finger does not move at all.
    offer->item.clear();
    HVRDialogController::getInstance()->removeAllDialog();
    Touch touch;
    touch.setTouchInfo(1, inside, true);
    panel->onTouchBegan(&touch, nullptr);
    panel->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr) << "an offer without items lists nothing";
    panel->removeFromParent();
    view->removeFromParent();
}

}  // namespace
