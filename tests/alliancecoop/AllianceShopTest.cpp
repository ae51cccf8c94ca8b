// The alliance shop: the goods each page lists, the rows of three, the offers with their checks
// and the shop right of the rank rows, the purchases and the stock they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancecoop/AllianceCoopFixture.h"
#include "command/PushBase.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Seven goods to stock at a main building of level 5 (the sixth on sale, above that level), one
// more of level 20, in "alliance_order"; rank 3 lacks the shop right, rank 4 has it.
const char* const kShopDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"rank\">\n"
    "    <ItemSpec id=\"7103\" allianceshop=\"0\" kick=\"1\"/>\n"
    "    <ItemSpec id=\"7104\" allianceshop=\"1\"/>\n"
    "  </Group>\n"
    "  <Group id=\"building\">\n"
    "    <ItemSpec id=\"400000\" name=\"n400000\" num=\"1\"/>\n"
    "  </Group>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"210001\" name=\"g1\" price_all=\"100\" lv=\"1\" alliance_order=\"1\"/>\n"
    "    <ItemSpec id=\"210002\" name=\"g2\" price_all=\"200\" lv=\"2\" alliance_order=\"2\"/>\n"
    "    <ItemSpec id=\"210003\" name=\"g3\" price_all=\"1500\" lv=\"5\" alliance_order=\"3\"/>\n"
    "    <ItemSpec id=\"210004\" name=\"g4\" price_all=\"40\" lv=\"3\" alliance_order=\"4\"/>\n"
    "    <ItemSpec id=\"210005\" name=\"g5\" price_all=\"50\" lv=\"4\" alliance_order=\"5\"/>\n"
    "    <ItemSpec id=\"210008\" name=\"g8\" price_all=\"60\" lv=\"20\" alliance_order=\"6\"/>\n"
    "    <ItemSpec id=\"210009\" name=\"g9\" price_all=\"10\" lv=\"30\" onsale=\"1\" alliance_order=\"7\"/>\n"
    "    <ItemSpec id=\"210006\" name=\"g6\" price_all=\"70\" lv=\"5\" alliance_order=\"8\"/>\n"
    "    <ItemSpec id=\"210007\" name=\"not for sale\" lv=\"1\"/>\n"
    "  </Group>\n"
    "</tables>\n";

// Sets up a shop in which the player's points match two prices exactly, so the tests can try the
// limit itself. Commands are answered by the test, and a purchase runs from selectGood() through
// the yes/no offer to its reply.
class AllianceShopTest : public AllianceCoopTest {
protected:
    void SetUp() override {
        AllianceCoopTest::SetUp();
        // Goods built from the previous tables would otherwise survive the loading of the new ones
        // below.
        HVRToolController::purgeData();
        const std::string texts = std::string(kAllianceTexts) + kCoopTexts + kShopTexts;
        loadLocalTables(texts.c_str(), kShopDatabase);
        // The shop rights are in the "rank" group of the tables just loaded, so this cannot come
        // earlier.
        manager()->loadRankRights();
        // Level 5 is the limit for the stock page: goods up to lv 5 appear, while 210008 with lv
        // 20 does not.
        putBuilding(400000, 0, 5, "main");
        HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
        alliance.rank = 4;
        // 200 is the price of 210002, and the 100 alliance points below are the price of 210001;
        // one point less and those offers would be refused.
        alliance.accPoint = 200;
        alliance.alliancepoint = 100;
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        data()->buildings.clear();
        HVRToolController::purgeData();
        AllianceCoopTest::TearDown();
    }
    static HVRAllianceInfo& own() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }
    // Returns the controller's own entry for the good. Its counter1 holds the alliance's stock,
    // which replies and pushes write to.
    static HVRToolInfo* good(int id) { return HVRToolController::getInstance()->getToolInfoById(id); }
    HVRAllianceShopDlg* open() {
        HVRAllianceShopDlg* shop = HVRAllianceShopDlg::create(0, 1);
        if (shop) dialogs()->addDialogInView(shop, true);
        return shop;
    }
    // Gives null if the table has no cell at that index, so callers that are unsure check it
    // first.
    static AllianceShopCell* row(HVRAllianceShopDlg* shop, ssize_t index) {
        return dynamic_cast<AllianceShopCell*>(shop->getTable()->cellAtIndex(index));
    }
    // Null unless the dialog on top is a yes/no one, which lets a test show that a refused choice
    // made no offer.
    HVRYesNoDlg* confirmation() const { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    // The stock the server reports, with an entry naming no item.
    static void stock(HVRAllianceShopDlg*, const json& goods) {
        // Answers the latest show command, so the shop must be open. The 100 points repeat the
        // value from SetUp and leave the balance as it was.
        answer(lastCommand("al.shop.show"), {{"goods", goods}, {"alliancePoint", 100}});
    }

    // Both offer texts take the good's name at {0}: g2 turns "Exchange {0}?" into "Exchange Bow?".
    static constexpr const char* kShopTexts =
        "g1=Axe\n"
        "g2=Bow\n"
        "g9=Cap\n"
        "102148=Buy\n"
        "115810=Contribution\n"
        "115815=Alliance points\n"
        "115816=Exchange {0}?\n"
        "115817=Stock {0}?\n"
        "115822=On sale\n"
        "115826=Too little contribution\n"
        "115827=Too few alliance points\n"
        "115828=Your rank may not stock the shop\n"
        "115830=Nothing here\n";
};

TEST_F(AllianceShopTest, EachPageListsItsGoodsInRowsOfThree) {
    HVRAllianceShopDlg* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), alliance_shop::kExchangePage) << "whatever it is created with";
    EXPECT_EQ(shop->getGoodsSource(), 2);
    EXPECT_EQ(sentCount("al.shop.show"), 1);
    // 210009 is on sale, so it is listed without any stock and despite its lv 30 against a main
    // building of 5.
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210009})) << "before the stock arrives only goods on sale";

    stock(shop, json::array({{{"goodsId", "210002"}, {"count", "1"}},
                             {{"goodsId", "999999"}, {"count", "4"}},
                             {{"goodsId", "210003"}, {"count", "3"}}}));
    // Sorted by alliance_order, here 2, 3 and 7. The 999999 in the reply is in no table and is
    // left out.
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210002, 210003, 210009}));
    EXPECT_EQ(shop->getPointLabel()->getString(), "Contribution");
    EXPECT_EQ(shop->getPointNumLabel()->getString(), "200");
    EXPECT_FALSE(shop->getBagButton()->isEnabled());
    AllianceShopCell* exchange = row(shop, 0);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->getNumText(1)->getString(), "3");
    EXPECT_EQ(exchange->getPriceText(1)->getString(), "1,500");
    // A good on sale shows this text in place of a number, so the background of the count is
    // hidden too.
    EXPECT_EQ(exchange->getNumText(2)->getString(), "On sale");
    EXPECT_FALSE(exchange->getCountBackground(2)->isVisible());
    EXPECT_TRUE(exchange->getCountBackground(1)->isVisible());

    shop->onClickStoreBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shop->getPage(), alliance_shop::kStockPage);
    // 210009 stands before 210006 because the order is alliance_order, 7 before 8, and not the id.
    // 210007 has no price and no order and is missing.
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210001, 210002, 210003, 210004, 210005, 210009, 210006}))
        << "the level 20 good waits for the main building";
    // Seven goods in rows of three: two full rows and a third with one good.
    EXPECT_EQ(shop->numberOfCellsInTableView(shop->getTable()), 3);
    // The stock page is paid for with the alliance's points, the exchange page with the player's
    // contribution of 200.
    EXPECT_EQ(shop->getPointNumLabel()->getString(), "100");
    AllianceShopCell* last = row(shop, 2);
    ASSERT_NE(last, nullptr);
    // The third row starts with the seventh good, 210006; its other two positions are empty and
    // must be hidden.
    EXPECT_TRUE(last->getUpNode(0)->isVisible());
    EXPECT_FALSE(last->getUpNode(1)->isVisible());
    EXPECT_FALSE(last->getUpNode(2)->isVisible());
    // Row 1 holds the fourth to sixth goods, 210004, 210005 and 210009, so the one on sale is at
    // position 2.
    EXPECT_EQ(row(shop, 1)->getNumText(2)->getString(), "On sale") << "on the stock page too";
    EXPECT_FALSE(row(shop, 1)->getNumText(0)->isVisible());
    // There are rows 0 to 2; an index past the end gets no height.
    EXPECT_EQ(shop->tableCellSizeForIndex(shop->getTable(), 3).height, 0);

    // The page of the button pressed stays as it is.
    shop->onClickStoreBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shop->getPage(), alliance_shop::kStockPage);
    shop->onClickBagBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210002, 210003, 210009}));
}

TEST_F(AllianceShopTest, AStockPurchaseNeedsTheRightAndThePoints) {
    HVRAllianceShopDlg* shop = open();
    ASSERT_NE(shop, nullptr);
    // An empty stock is enough here, as the stock page lists what can be bought in, not what is
    // there.
    stock(shop, json::array());
    shop->onClickStoreBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);

    own().rank = 3;
    removeHintCards();
    // The price of 100 could be paid, so the rank is the one thing that can refuse this choice.
    row(shop, 0)->selectGood(0);
    EXPECT_EQ(shownHintText(), "Your rank may not stock the shop");
    EXPECT_EQ(confirmation(), nullptr);

    // With the right given back, the next refusal has to come from the points.
    own().rank = 4;
    removeHintCards();
    row(shop, 0)->selectGood(1);  // 200 points, 100 held
    EXPECT_EQ(shownHintText(), "Too few alliance points");
    EXPECT_EQ(confirmation(), nullptr);

    row(shop, 0)->selectGood(0);  // exactly the 100 held
    HVRYesNoDlg* offer = confirmation();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMessageLabel()->getString(), "Stock Axe?");
    ASSERT_NE(offer->getYesCallback(), nullptr);
    offer->getYesCallback()->execute();
    // The request names the good and nothing else; neither price nor amount is sent.
    ASSERT_EQ(sentParams("al.shop.buy.al"), std::vector<json>({{{"goodsId", "210001"}}}));
    // The numbers arrive as strings and are still read: the new stock of 1 and the new balance of
    // 0, from 100 - 100.
    answer(lastCommand("al.shop.buy.al"), {{"goodsId", "210001"}, {"num", "1"}, {"alliancePoint", "0"}});
    EXPECT_EQ(own().alliancepoint, 0);
    EXPECT_EQ(shop->getPointNumLabel()->getString(), "0");
    EXPECT_EQ(good(210001)->counter1, 1);
}

TEST_F(AllianceShopTest, AnExchangeThatEmptiesTheStockTakesTheGoodOffThePage) {
    HVRAllianceShopDlg* shop = open();
    ASSERT_NE(shop, nullptr);
    stock(shop, json::array({{{"goodsId", "210002"}, {"count", "1"}}, {{"goodsId", "210003"}, {"count", "3"}}}));
    ASSERT_EQ(shop->getGoods(), std::vector<int>({210002, 210003, 210009}));

    removeHintCards();
    row(shop, 0)->selectGood(1);  // 1,500 of contribution, 200 held
    EXPECT_EQ(shownHintText(), "Too little contribution");
    EXPECT_EQ(confirmation(), nullptr);

    row(shop, 0)->selectGood(0);  // exactly the 200 held
    HVRYesNoDlg* offer = confirmation();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMessageLabel()->getString(), "Exchange Bow?");
    offer->getYesCallback()->execute();
    // The callback was run without a click on the dialog, so the test removes the offer itself;
    // confirmation() would otherwise still find it later.
    dialogs()->removeDialog(offer);
    ASSERT_EQ(sentParams("al.shop.buy.usr"), std::vector<json>({{{"goodsId", "210002"}}}));
    answer(lastCommand("al.shop.buy.usr"), {{"goodsId", "210002"}, {"point", "0"}, {"goods", {{"itemId", "210002"}, {"count", "1"}}}});
    EXPECT_EQ(own().accPoint, 0);
    // The stock was 1 and one piece was taken. At 0 the good is no longer listed, unlike 210009,
    // whose sale needs no stock.
    EXPECT_EQ(good(210002)->counter1, 0);
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210003, 210009}));
    EXPECT_EQ(shop->getPointNumLabel()->getString(), "0");

    // A failed exchange leaves the list and the points.
    own().accPoint = 10;
    // Position 1 is now 210009, since 210002 has left the row. Its price of 10 is exactly what the
    // player holds.
    row(shop, 0)->selectGood(1);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getMessageLabel()->getString(), "Exchange Cap?");
    confirmation()->getYesCallback()->execute();
    answer(lastCommand("al.shop.buy.usr"), {{"errorCode", "E100001"}});
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210003, 210009}));
    // Nothing is taken off before the reply, so an error has nothing to give back.
    EXPECT_EQ(own().accPoint, 10);
}

TEST_F(AllianceShopTest, AStockPushReachesTheExchangePage) {
    HVRAllianceShopDlg* shop = open();
    ASSERT_NE(shop, nullptr);
    stock(shop, json::array({{{"goodsId", "210002"}, {"count", "1"}}}));
    ASSERT_EQ(shop->getGoods(), std::vector<int>({210002, 210009}));
    data()->initFinished = true;  // pushes pass once the login data is in
    // Goes in where pushes arrive, so the lookup of "al.shop.update" is tested along with its
    // effect on the stock.
    PushBase::handleResponse(
        dict({{"cmd", "al.shop.update"}, {"params", {{"allianceId", "a1"}, {"goodsId", "210001"}, {"num", "6"}}}}));
    EXPECT_EQ(good(210001)->counter1, 6);
    // Builds the list again from the stock counts, now that the push has written 6 to 210001.
    shop->refreshList();
    // 210001 was not in the reply to the opening; with stock it comes first, as its alliance_order
    // is 1.
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210001, 210002, 210009}));
    ASSERT_NE(row(shop, 0), nullptr);
    EXPECT_EQ(row(shop, 0)->getNumText(0)->getString(), "6");
}

TEST_F(AllianceShopTest, ATapThatSlidesMoreThanThirtyPointsBuysNothing) {
    HVRAllianceShopDlg* shop = open();
    ASSERT_NE(shop, nullptr);
    stock(shop, json::array({{{"goodsId", "210002"}, {"count", "1"}}}));
    AllianceShopCell* cell = row(shop, 0);
    ASSERT_NE(cell, nullptr);
    Node* area = cell->getHintNode(0);
    // Touches are given in world coordinates, so the point inside the good's area is converted
    // first.
    const Vec2 start = area->convertToWorldSpace(Vec2(40, 40));
    Touch touch;
    touch.setTouchInfo(0, start, true);
    ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
    EXPECT_FLOAT_EQ(cell->getFrame(0)->getScaleX(), AllianceShopCell::kPressedScale);
    // 31 is just over the limit of 30, so the press is given up while the finger is still down.
    touch.setTouchInfo(0, start + Vec2(31, 0), false);
    cell->onTouchMoved(&touch, nullptr);
    EXPECT_FLOAT_EQ(cell->getFrame(0)->getScaleX(), 1.0f) << "the frame returns once the slide passes 30";
    // Lifting the finger after that makes no offer.
    cell->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(confirmation(), nullptr);

    touch.setTouchInfo(0, start, true);
    ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
    // Exactly 30 still counts as a tap, and a vertical slide is measured like a horizontal one. No
    // move is reported here, so the end of the touch has to measure the distance itself.
    touch.setTouchInfo(0, start + Vec2(0, 30), false);
    cell->onTouchEnded(&touch, nullptr);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getMessageLabel()->getString(), "Exchange Bow?");

    // An empty position takes no touch.
    Touch empty;
    // The page lists two goods, 210002 and 210009, which leaves position 2 of the row without one.
    empty.setTouchInfo(0, cell->getHintNode(2)->convertToWorldSpace(Vec2(40, 40)), true);
    EXPECT_FALSE(cell->onTouchBegan(&empty, nullptr));
}

}  // namespace
