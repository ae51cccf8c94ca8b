// The travelling merchant's view against the development server: the refresh prompts by the
// stored cost and the day's key, the key written once a refresh went out, an error reply that
// leaves the view working, the rows of an odd number of offers and the day's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRGameController.h"
#include "merchant/MerchantFixture.h"
#include "model/HVRClock.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/MerchantCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives the merchant dialog against the development server and checks what it shows and what it
// sends. A test first sets the server's reply and, where a prompt depends on them, the values in
// UserDefault; then it opens the dialog, acts on it and lets settle() wait for the replies. The
// dialog, its cells and the item controller share the offers in merchantItems and the mark
// merchantBuyIndex, which counts rows from 1 and is 0 when no purchase is under way. Tests that
// open a dialog per case remove it before the next one.
class MerchantDialogTest : public MerchantFixture {
protected:
    // Offers without the best one; the best offer 200100 x 2 of colour 4.
    static json reply(int cost, const json& offers) {
        return {{"goldCost", std::to_string(cost)},
                {"bestItem", {{"goodsId", "200100;2"}, {"price", "300"}, {"priceType", "5"}, {"color", "4"}}},
                {"hotItem", offers}};
    }
    static json threeOffers() { return json::array({offer(0, 1000), offer(3, 1000), offer(200200, 1)}); }
    // The reply has to be in place before the dialog is added, because opening it fetches the
    // offers. Null is returned rather than asserted, since gtest's ASSERT macros need a void
    // function; callers assert on the result.
    HVRMerchantDlg* open(const json& first) {
        server.setReply("hot.item.v2.get", first);
        HVRMerchantDlg* dialog = HVRMerchantDlg::create();
        if (!dialog) return nullptr;
        dialogs()->addDialogInView(dialog, true);
        settle();
        return dialog;
    }
    // The day's key is the time at which the day ends, printed without decimals: tomorrowTime, not
    // the current date. A changed day end therefore gives another key.
    static std::string today() {
        char text[32];
        std::snprintf(text, sizeof text, "%.f", HVRGlobalData::shared()->tomorrowTime);
        return text;
    }
    int refreshes() const { return static_cast<int>(framesOf("hot.item.refresh").size()); }
    // Null when the topmost dialog is of another type, such as the merchant itself when nothing
    // was asked.
    static HVRYesNoDlg* question() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    static std::string messageOf(HVRYesNoDlg* dialog) {
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
};

// The same stored 100 and cost 150 refresh at once with the day's key and ask without it. With the
// key, going from 100 to 200 or from 0 to 150 asks, while an unchanged 200 does not. A listed best
// offer asks even when the refresh is free.
TEST_F(MerchantDialogTest, TheRefreshAsksByTheStoredCostAndTheBestOffer) {
    struct Case {
        const char* name;
        bool todaysKey;
        int storedCost, cost;
        bool bestListed;
        const char* asks;  ///< the prompt's text; empty: the refresh goes out at once
        const char* gold;  ///< the prompt's price
    } cases[] = {
        {"100 then 150 goes at once", true, 100, 150, false, "", ""},
        {"100 then 200 asks with 200", true, 100, 200, false, "Refresh for gold?", "200"},
        {"200 then 200 goes at once", true, 200, 200, false, "", ""},
        {"free then 150 asks", true, 0, 150, false, "Refresh for gold?", "150"},
        {"a free refresh goes at once", true, 0, 0, false, "", ""},
        {"the best offer listed at cost 0 still tells", true, 100, 0, true, "The best offer is here", ""},
        {"the best offer listed at cost 150 asks with the price", true, 100, 150, true, "The best offer is here", "150"},
        {"without the day's key a paid refresh asks", false, 100, 150, false, "Refresh for gold?", "150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault* store = UserDefault::getInstance();
        store->setStringForKey(HVRMerchantDlg::kFreshKey, c.todaysKey ? today() : "");
        store->setIntegerForKey(HVRMerchantDlg::kFreshCostKey, c.storedCost);
        json offers = threeOffers();
        if (c.bestListed) offers.push_back(offer(200100, 2, 300, 5, 4));
        HVRMerchantDlg* dialog = open(reply(c.cost, offers));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isLoaded());
        EXPECT_EQ(dialog->getRefreshCost(), c.cost);
        server.setReply("hot.item.refresh", reply(c.cost, threeOffers()));
        const int before = refreshes();
        dialog->onRefreshClick();
        settle();
        HVRYesNoDlg* asked = question();
        EXPECT_EQ(messageOf(asked), c.asks);
        EXPECT_EQ(refreshes(), before + (*c.asks ? 0 : 1));
        // At cost 0 the best offer's prompt has no price to check. The search is for a part of the
        // text, so the label may carry more than the number.
        if (*c.gold) {
            ASSERT_NE(asked, nullptr);
            ASSERT_NE(asked->getGoldNumLabel(), nullptr);
            EXPECT_NE(asked->getGoldNumLabel()->getString().find(c.gold), std::string::npos)
                << asked->getGoldNumLabel()->getString();
        }
        if (*c.asks) {
            asked->keyPressedBtnOk();
            settle();
            EXPECT_EQ(refreshes(), before + 1) << "OK refreshes";
        }
        EXPECT_FALSE(dialog->isPending());
        dialogs()->removeAllDialog();
        pumpFrames(3);
    }
}

// Both cases reach the prompt, as the key is absent and the cost is 150. They differ in the gold
// at the time of OK: 1000 covers 150, while 100 does not, and then no request is sent and no key
// written.
TEST_F(MerchantDialogTest, TheDaysKeyIsWrittenOnceTheRefreshWentOut) {
    struct Case {
        const char* name;
        int gold;
        bool written;
        bool storeNotice;
    } cases[] = {
        {"enough gold: sent and marked", 1000, true, false},
        {"too little gold: the go-to-store notice, nothing sent, no mark", 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::getInstance()->setStringForKey(HVRMerchantDlg::kFreshKey, "");
        UserDefault::getInstance()->setIntegerForKey(HVRMerchantDlg::kFreshCostKey, 100);
        data()->playerInfo.gold = c.gold;
        HVRMerchantDlg* dialog = open(reply(150, threeOffers()));
        ASSERT_NE(dialog, nullptr);
        const int before = refreshes();
        dialog->onRefreshClick();
        // Has to be fatal: question() is dereferenced below and would be null without the prompt.
        ASSERT_EQ(messageOf(question()), "Refresh for gold?");
        EXPECT_EQ(stored(HVRMerchantDlg::kFreshKey), "") << "not before OK";
        question()->keyPressedBtnOk();
        settle();
        EXPECT_EQ(refreshes(), before + (c.written ? 1 : 0));
        EXPECT_EQ(stored(HVRMerchantDlg::kFreshKey), c.written ? today() : "");
        // The refresh prompt is gone after OK, so a Yes/No dialog on top now is the go-to-store
        // notice.
        EXPECT_EQ(question() != nullptr, c.storeNotice);
        dialogs()->removeAllDialog();
        pumpFrames(3);
    }
}

// With the day's key and 100 stored, a cost of 150 needs no prompt, so each refresh click below
// sends its request directly. The failed refresh must release the pending flag, the animation mark
// and the wait view, or the view would stay busy after the error.
TEST_F(MerchantDialogTest, AfterAnErrorReplyRefreshAndBuyWorkAgain) {
    UserDefault::getInstance()->setStringForKey(HVRMerchantDlg::kFreshKey, today());
    UserDefault::getInstance()->setIntegerForKey(HVRMerchantDlg::kFreshCostKey, 100);
    HVRMerchantDlg* dialog = open(reply(150, json::array({offer(200200, 1)})));
    ASSERT_NE(dialog, nullptr);
    server.setReply("hot.item.refresh", {{"errorCode", "104940"}});
    dialog->onRefreshClick();
    settle();
    EXPECT_FALSE(dialog->isPending());
    EXPECT_FALSE(tools()->getMerchante_animation()) << "the refresh animation's mark is cleared";
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr) << "the spinner is gone";
    EXPECT_EQ(offerIds(), (std::vector<int>{200200})) << "an error keeps the offers";
    EXPECT_EQ(dialog->getOfferCount(), 1);

    // A refresh goes out again and its reply is shown; the one cell shown ends the animation.
    server.setReply("hot.item.refresh", reply(150, json::array({offer(200100, 5)})));
    const int before = refreshes();
    dialog->onRefreshClick();
    settle();
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(offerIds(), (std::vector<int>{200100}));
    // Gives the cell's animation time to run out; settle() waits only for the replies and three
    // frames more.
    pumpFrames(48);
    EXPECT_FALSE(tools()->getMerchante_animation()) << "the shown cells' animations end the mark";

    // A buy of a shown cell opens the confirmation.
    std::vector<MerchantCell*> cells = dialog->shownCells();
    ASSERT_EQ(cells.size(), 1u);
    Node* button = cells[0]->getMember("m_buyBtnSpr1");
    ASSERT_NE(button, nullptr);
    const Size size = button->getContentSize();
    Touch touch;
    // The touch takes world coordinates, so the middle of the button is converted from the
    // button's own space. Press and release use the same point, which makes this a tap and not a
    // drag.
    touch.setTouchInfo(0, button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
    ASSERT_TRUE(cells[0]->onTouchBegan(&touch, nullptr));
    cells[0]->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(cells[0]->isConfirmOpen());
    EXPECT_NE(dynamic_cast<HVRStoreBuyConfirmDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

// A cell that comes into view while a purchase waits for its reply leaves that purchase its row:
// the reply reaches the buying cell and updates its offer.
TEST_F(MerchantDialogTest, ACellScrolledIntoViewKeepsTheRowOfAWaitingPurchase) {
    HVRMerchantDlg* dialog = open(reply(0, json::array({offer(200100, 2), offer(200200, 1)})));
    ASSERT_NE(dialog, nullptr);
    std::vector<MerchantCell*> cells = dialog->shownCells();
    ASSERT_EQ(cells.size(), 2u);
    // The order of shownCells() is not relied on. Data index 0 is 200100, whose order_num 5 sorts
    // before the 7 of 200200.
    MerchantCell* buying = cells[0]->getDataIndex() == 0 ? cells[0] : cells[1];
    MerchantCell* other = buying == cells[0] ? cells[1] : cells[0];
    json sold = offer(200100, 2);
    sold["num"] = "0";
    server.setReply("hot.item.v2.buy", {{"hotItem", sold}});
    // Starts the purchase directly, without the touch and the confirmation. No settle() follows,
    // so the reply is still outstanding while the other cell leaves and returns.
    buying->onBuyTool1(nullptr);
    ASSERT_EQ(tools()->merchantBuyIndex, 1);
    // Scrolled out of view and back before the reply comes.
    HVRSafeObject<MerchantCell> keep(other);
    // The parent must be read before the removal, which clears it. The safe object above holds the
    // cell, which could otherwise be freed once its parent lets go.
    Node* holder = other->getParent();
    other->removeFromParent();
    holder->addChild(other);
    // The mark is one value for all cells. Entering the view must neither clear it nor replace it
    // with the other cell's row, 2, or the reply would update no offer or the wrong one.
    EXPECT_EQ(tools()->merchantBuyIndex, 1);
    settle();
    EXPECT_TRUE(buying->isBought()) << "the purchase's callback";
    EXPECT_EQ(tools()->merchantItems[0].num, 0) << "the bought offer took the reply";
    EXPECT_EQ(tools()->merchantBuyIndex, 0);
}

// Two offers share a row and the count rounds up: 5 offers make 3 rows, the last one half filled,
// and 0 offers make none.
TEST_F(MerchantDialogTest, OddNumbersOfOffersShowEveryOfferInHalfFilledRows) {
    struct Case {
        int offers;
        int rows;
    } cases[] = {{5, 3}, {4, 2}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offers);
        json offers = json::array();
        for (int i = 0; i < c.offers; ++i) offers.push_back(offer(200100, i + 1));
        HVRMerchantDlg* dialog = open(reply(0, offers));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), c.rows);
        // The rows in view at the top, then at the bottom of the list.
        std::set<int> shown;
        // shownCells() covers the rows in view, so the indexes are gathered at two scroll
        // positions; the set drops those seen twice.
        for (MerchantCell* cell : dialog->shownCells()) shown.insert(cell->getDataIndex());
        dialog->getTable()->setContentOffset(dialog->getTable()->maxContainerOffset());
        for (MerchantCell* cell : dialog->shownCells()) shown.insert(cell->getDataIndex());
        std::set<int> all;
        for (int i = 0; i < c.offers; ++i) all.insert(i);
        EXPECT_EQ(shown, all);
        dialogs()->removeAllDialog();
        pumpFrames(3);
    }
}

TEST_F(MerchantDialogTest, AnOfferCellShowsItsStruckPriceOnlyForGoldAndTakesOnlyTapsOnStock) {
    json nails = offer(200100, 2, 50, 5, 0);  // no "price_hot": the database's 40 x 2
    json plank = offer(200200, 1, 70, 5, 0);  // neither
    json wood = offer(0, 1000, 60, 0, 0);     // priced in wood
    // A struck price is sent here, yet it must stay hidden because the offer is priced in currency
    // 0 and not in gold.
    wood["price_hot"] = "90";
    json soldOut = offer(200200, 3, 70, 5, 0);
    soldOut["num"] = "0";
    HVRMerchantDlg* dialog = open(reply(0, json::array({nails, plank, wood, soldOut})));
    ASSERT_NE(dialog, nullptr);
    // Keyed by data index because the offers are sorted for display and need not keep the order
    // sent. The ordered map also makes begin() the offer at index 0, the nails with order_num 5.
    std::map<int, MerchantCell*> byIndex;
    for (MerchantCell* cell : dialog->shownCells()) byIndex[cell->getDataIndex()] = cell;
    ASSERT_EQ(byIndex.size(), 4u);
    struct Case {
        const char* name;
        int itemId, amount;
        bool struck;
        const char* hot;
    } cases[] = {
        {"an item without price_hot: the database's price_hot x amount", 200100, 2, true, "80"},
        {"an item with neither: the price alone, at y 0", 200200, 1, false, ""},
        {"a resource priced in wood never strikes a price", 0, 1000, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MerchantCell* cell = nullptr;
        for (const auto& entry : byIndex) {
            const MerchantToolInfo& o = tools()->merchantItems[static_cast<size_t>(entry.first)];
            if (o.itemId == c.itemId && o.itemNum == c.amount) cell = entry.second;
        }
        ASSERT_NE(cell, nullptr);
        auto* hot = dynamic_cast<HVRLabel*>(cell->getMember("m_hotpriceLabel1"));
        ASSERT_NE(hot, nullptr);
        EXPECT_EQ(hot->isVisible(), c.struck);
        EXPECT_EQ(cell->getMember("m_hotLineSpr1")->isVisible(), c.struck);
        if (c.struck) {
            EXPECT_EQ(hot->getString(), c.hot);
        } else {
            EXPECT_EQ(cell->getMember("m_priceLabel1")->getPositionY(), 0);
        }
    }
    // Taps: a drag of 11 points on the buy button buys nothing; a sold-out offer takes no press.
    auto pressOn = [](MerchantCell* cell, float dragX) {
        Node* button = cell->getMember("m_buyBtnSpr1");
        const Size size = button->getContentSize();
        const Vec2 at = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        const bool taken = cell->onTouchBegan(&touch, nullptr);
        // Read between press and release, while an accepted press still has the button enlarged to
        // 1.2. A refused press leaves it at 1 and gets no release below.
        const float scale = button->getScale();
        touch.setTouchInfo(0, at + Vec2(dragX, 0), false);
        if (taken) cell->onTouchEnded(&touch, nullptr);
        return std::make_pair(taken, scale);
    };
    MerchantCell* sold = nullptr;
    for (const auto& entry : byIndex)
        if (tools()->merchantItems[static_cast<size_t>(entry.first)].num < 1) sold = entry.second;
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(pressOn(sold, 0), std::make_pair(false, 1.0f));
    MerchantCell* first = byIndex.begin()->second;
    // The drag goes first: once a tap has opened the confirmation, isConfirmOpen() could no longer
    // show that the drag did nothing. The limit is inclusive, so 10 points count as a tap and 11
    // do not.
    EXPECT_EQ(pressOn(first, 11), std::make_pair(true, 1.2f));
    EXPECT_FALSE(first->isConfirmOpen()) << "a drag is no tap";
    EXPECT_EQ(pressOn(first, 10), std::make_pair(true, 1.2f));
    EXPECT_TRUE(first->isConfirmOpen()) << "10 points is still a tap";
}

TEST_F(MerchantDialogTest, TheDayEndClosesAnOpenConfirmationAndStopsTheCountdown) {
    HVRMerchantDlg* dialog = open(reply(0, threeOffers()));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isTimerRunning());
    // Opened without a cell, and held by the safe object so that getParent() can still be asked
    // after the merchant dialog has closed it.
    HVRSafeObject<HVRStoreBuyConfirmDlg> confirm =
        HVRStoreBuyConfirmDlg::show("", "Nails", "", 50, 1, nullptr, Vec2::ZERO, HVRStoreBuyConfirmDlg::kGold, 0);
    ASSERT_NE(confirm, nullptr);
    tools()->merchantBuyIndex = 1;
    // The day's end passes (its reply would come with the next day's request).
    server.setSilent("hot.item.v2.get", true);
    // SetUp puts the day's end at kNow + 3600, so this is one second past it.
    HVRClock::setDeviceTime(kNow + 3601);
    step(1.0f, 2);
    EXPECT_EQ(confirm->getParent(), nullptr) << "the confirmation closed";
    EXPECT_FALSE(dialog->isTimerRunning());
    // The next day's request stays unanswered, so the mark was cleared by the day's end itself and
    // not by a new list of offers.
    EXPECT_EQ(tools()->merchantBuyIndex, 0);
    EXPECT_EQ(dialog->getParent() != nullptr, true) << "the merchant stays";
}

}  // namespace
