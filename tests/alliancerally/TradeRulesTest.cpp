// The resource trade's rules: the market's limit and tax, each row's limits and the room the other
// rows leave, the after-tax texts, the rows by level, the buttons and the march it sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNetBridge.h"
#include "alliance/AllianceFixture.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceTradeDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Runs the trade dialog without a server: the tests set buildings, effects, stock and weights,
// then read the rows, texts and recorded requests. Rows are fetched by resource type, 0 wood, 1
// stone, 2 iron and 3 food, and not by their position on screen.
class TradeRulesTest : public AllianceTest {
protected:
    void SetUp() override {
        AllianceTest::SetUp();
        const std::string texts = std::string(kAllianceTexts) + kTradeTexts;
        loadLocalTables(texts.c_str(), kAllianceDatabase);
        // These are the main building levels that iron and stone need, 10 and 15. A level of 12
        // therefore gives iron but no stone.
        city()->buildingBase[2] = 10;
        city()->buildingBase[3] = 15;
        putBuilding(400000, 0, 20, "main");
        // The weights are indexed by resource type: one wood takes 10 of the load, and stone's 0
        // stands for a weight that isn't set.
        data()->resourcesWeight = {10, 0, 1, 1, 1, 1, 1};
        HVRResourceInfo& owned = data()->resources;
        // A stock of 5000 exceeds the load limits used here, so unless a test lowers it, the limit
        // decides and not the stock.
        owned.wood = 5000;
        owned.stone = 5000;
        owned.iron = 5000;
        owned.food = 5000;
        HVRWorldController::getInstance()->setOwnCityPoint(Vec2(600, 600));
    }
    void TearDown() override {
        // The dialogs go first, while the data they show still exists. The rest is shared state
        // that would otherwise reach the next test.
        dialogs()->removeAllDialog();
        HVRWorldController::getInstance()->marchs.clear();
        data()->buildings.clear();
        data()->effects.clear();
        data()->resourcesWeight = {};
        data()->resources = HVRResourceInfo();
        city()->buildingBase[2] = 0;
        city()->buildingBase[3] = 0;
        // The requests sent here tried to connect: that socket's late news must not reach the next test.
        HVRNetBridge::disconnect();
        AllianceTest::TearDown();
    }

    // The trade with an ally whose city is at the tile and level, on screen.
    HVRAllianceTradeDlg* openTrade(int allyLevel = 30) {
        HVRPlayerInfo* ally = autoreleasedOrNull(new HVRPlayerInfo(), true);
        ally->name = "Ally";
        // The ally's tile is 610 + 720600 + 1 = 721211, in the same row as the player's city and
        // ten tiles away; the march has to carry this index.
        ally->pointId = 610 + 600 * 1201 + 1;
        ally->mainCityLv = allyLevel;
        HVRAllianceTradeDlg* trade = HVRAllianceTradeDlg::create(ally);
        if (trade) dialogs()->addDialogInView(trade, true);
        return trade;
    }
    // Drags the row's slider to that share of its maximum.
    static void drag(HVRAllianceTradeCell* row, float share) {
        // A failed ASSERT in a helper leaves the helper alone, not the calling test, so callers
        // that use the row afterwards check it themselves.
        ASSERT_NE(row, nullptr);
        row->getSlider()->setValue(share);
    }
    static void setMarket(int limit, int tax) {
        // A reference is needed, as the limit and the tax are written into the stored building
        // itself.
        HVRFunBuildInfo& market = putBuilding(401000, 3, 4, "b-market");
        market.para1 = limit;
        market.para2 = tax;
    }

    static constexpr const char* kTradeTexts =
        "115072=Tax {0}\n"
        "115074=Load {0}\n"
        "115073=Trade with {0}\n"
        "115083=The ally's city is too low\n"
        "115088=Your city is too low\n"
        "108867=All {1} marches are out\n";
};

// Without a market the limit is 1000 and the tax 22. With one, its own figures apply; effect 140
// is added to the limit and effect 139 taken from the tax.
TEST_F(TradeRulesTest, TheMarketSetsTheLimitAndATaxKeptWithinAHundred) {
    struct Case {
        const char* name;
        bool market;
        int limit, tax;
        float effect140, effect139;
        int expectedLimit, expectedTax;
    };
    // In the second case 2000 + 500.7 is cut to 2500 and 30 - 5.5 = 24.5 to 24. The last two check
    // the bounds: 150 stops at 100, and 10 - 40 stops at 0 instead of turning into a bonus.
    const Case cases[] = {
        {"no market", false, 0, 0, 0, 0, 1000, 22},
        {"a market and its effects", true, 2000, 30, 500.7f, 5.5f, 2500, 24},
        {"a tax above a hundred", true, 2000, 150, 0, 0, 2000, 100},
        {"effects below no tax", true, 2000, 10, 0, 40, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing removes the market of the case before, and the main building with it, so that
        // one is put back at once.
        data()->buildings.clear();
        putBuilding(400000, 0, 20, "main");
        if (c.market) setMarket(c.limit, c.tax);
        // Both effects are written in each case, zeros included, so nothing carries over from the
        // previous one.
        data()->effects[140] = c.effect140;
        data()->effects[139] = c.effect139;
        HVRAllianceTradeDlg* trade = openTrade();
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(trade->getTaxPercent(), c.expectedTax);
        EXPECT_DOUBLE_EQ(manager()->tradeValues.capacity, c.expectedLimit);
        // The percentage is shared with the manager as a fraction, 24 becoming 0.24, and as a
        // double it is compared with a tolerance.
        EXPECT_DOUBLE_EQ(manager()->tradeValues.rate, c.expectedTax * 0.01);
        EXPECT_EQ(trade->getRateText()->getString(), "Tax " + std::to_string(c.expectedTax) + "%");
        EXPECT_EQ(trade->getLoadText()->getString(), "Load 0/" + std::to_string(c.expectedLimit));
        EXPECT_FALSE(trade->getTradeButton()->isEnabled()) << "nothing chosen";
        dialogs()->removeAllDialog();
    }
}

// The load is the sum of amount times weight over the rows. A row may take what its own maximum
// allows, but no more than the others leave free.
TEST_F(TradeRulesTest, AWeightCapsItsRowAndTheOtherRowsLeaveTheirRoom) {
    HVRAllianceTradeDlg* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    HVRAllianceTradeCell* wood = trade->getRow(0);
    HVRAllianceTradeCell* food = trade->getRow(3);
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(food, nullptr);

    drag(wood, 1);
    EXPECT_EQ(wood->getMaximum(), 100) << "weight 10 under a limit of 1000, whatever is owned";
    EXPECT_EQ(wood->getAmount(), 100);
    EXPECT_EQ(trade->getLoadText()->getString(), "Load 1000/1000");
    drag(food, 0.5f);
    EXPECT_EQ(food->getAmount(), 0) << "the wood fills the load";
    // Bringing the wood back to 0 frees the whole load for the food drag that follows.
    drag(wood, 0);

    // Food moved last; the wood's first move still finds only the room the food leaves.
    drag(food, 0.95f);
    EXPECT_EQ(food->getAmount(), 950);
    // Food holds 950 of 1000, which leaves 50, and at weight 10 that is room for 5 wood. The
    // slider's maximum stays 100, so 5 puts it at 0.05.
    drag(wood, 1);
    EXPECT_EQ(wood->getAmount(), 5);
    EXPECT_EQ(wood->getValueText()->getString(), "5");
    EXPECT_NEAR(wood->getSlider()->getValue(), 0.05f, 1e-4) << "pulled back to the room";
    EXPECT_EQ(trade->getLoadText()->getString(), "Load 1000/1000");
    // The 5 wood weigh 50, so a full drag of the food ends at 1000 - 50 = 950 again.
    drag(food, 1);
    EXPECT_EQ(food->getAmount(), 950) << "food's room is the limit less the wood";
}

// A row's maximum is the smaller of its room in the load and the stock, with a negative stock
// counted as 0. Stone has room for 1000 but nothing to send, and iron ends at its 30.
TEST_F(TradeRulesTest, AMissingWeightCountsOneAndAShortStockLimitsTheRow) {
    data()->resources.stone = -40;
    data()->resources.iron = 30;
    HVRAllianceTradeDlg* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    HVRAllianceTradeCell* stone = trade->getRow(1);
    HVRAllianceTradeCell* iron = trade->getRow(2);
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(iron, nullptr);
    drag(stone, 1);
    EXPECT_DOUBLE_EQ(stone->getWeight(), 1) << "a weight of 0 would divide by 0";
    EXPECT_EQ(stone->getLoadRoom(), 1000);
    EXPECT_EQ(stone->getMaximum(), 0) << "a negative stock is none";
    EXPECT_EQ(stone->getAmount(), 0);
    drag(iron, 1);
    EXPECT_EQ(iron->getMaximum(), 30);
    EXPECT_EQ(iron->getAmount(), 30);
    // A limit of 1000 with 1200 already loaded would give -200; the result is held at 0.
    EXPECT_EQ(alliance_trade::roomFor(1000, 1200, 1), 0) << "an overfull load leaves no room, not a huge one";
}

// The add and reduce buttons move a row by single units, and the trade button follows whether
// anything at all is chosen.
TEST_F(TradeRulesTest, TheAllyReceivesTheAmountLessTaxAndOneUnitEnablesTheTrade) {
    HVRAllianceTradeDlg* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    HVRAllianceTradeCell* food = trade->getRow(3);
    ASSERT_NE(food, nullptr);
    food->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(food->getAmount(), 1);
    EXPECT_TRUE(trade->getTradeButton()->isEnabled());
    // The count starts at 1 because one tap was made above; nine more make ten.
    for (int i = 1; i < 10; ++i) food->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(food->getAmount(), 10) << "each tap adds exactly one";
    // 10 less 22 % is 7.8, which is shown as 8; plainly cutting off the fraction would show 7.
    EXPECT_EQ(trade->getAfterTaxText(3)->getString(), "8") << "10 less 22 %";
    EXPECT_EQ(trade->getAfterTaxText(0)->getString(), "0");
    food->onReduceClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(food->getAmount(), 9);
    // Twelve taps from 9 are three more than needed, which shows that the amount stops at 0.
    for (int i = 0; i < 12; ++i) food->onReduceClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(food->getAmount(), 0);
    EXPECT_FALSE(trade->getTradeButton()->isEnabled());
}

// The player's level decides which rows exist, the ally's level which of them are covered. At 12
// the player has no stone row at all, whereas an ally at 12 leaves the row in place but unusable.
TEST_F(TradeRulesTest, RowsFollowThePlayersLevelAndCoversTheAllys) {
    struct Case {
        const char* name;
        int mainLevel, allyLevel;
        std::vector<int> types;
        float raised;
        const char* stoneCover;
    };
    // The types are in screen order: wood, food, iron, stone. A null cover means there is no stone
    // row to look at, an empty one that the row is there and open to trade.
    const Case cases[] = {
        {"below the iron level", 5, 30, {0, 3}, 166, nullptr},
        {"below the stone level", 12, 30, {0, 3, 2}, 83, nullptr},
        {"every resource", 20, 30, {0, 3, 2, 1}, 0, ""},
        {"an ally below the stone level", 20, 12, {0, 3, 2, 1}, 0, "The ally's city is too low"},
    };
    float allFour = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->buildings.clear();
        putBuilding(400000, 0, c.mainLevel, "main");
        HVRAllianceTradeDlg* trade = openTrade(c.allyLevel);
        ASSERT_NE(trade, nullptr);
        std::vector<int> types;
        for (Ref* row : *trade->getRows()) types.push_back(static_cast<HVRAllianceTradeCell*>(row)->getType());
        EXPECT_EQ(types, c.types);
        // A raise of 0 marks the cases with all four rows, and their node height becomes the base
        // for the comparison after the loop.
        if (c.raised == 0) allFour = trade->getFunNode(2)->getPositionY();
        if (c.stoneCover) {
            HVRAllianceTradeCell* stone = trade->getRow(1);
            EXPECT_EQ(stone->getCoverText()->getString(), c.stoneCover);
            EXPECT_EQ(stone->isTradeEnabled(), std::string(c.stoneCover).empty());
            EXPECT_EQ(stone->getCoverNode()->isVisible(), !std::string(c.stoneCover).empty());
        }
        dialogs()->removeAllDialog();
    }
    // The base is known only once the loop has reached a four-row case, so the two-row dialog is
    // opened again here. With iron and stone missing, the node sits 166 higher.
    data()->buildings.clear();
    putBuilding(400000, 0, 5, "main");
    HVRAllianceTradeDlg* two = openTrade();
    ASSERT_NE(two, nullptr);
    EXPECT_FLOAT_EQ(two->getFunNode(2)->getPositionY() - allFour, 166);
}

// A refused trade must keep the player's choice, so that the same click works as soon as a march
// is free.
TEST_F(TradeRulesTest, TheTradeMarchCarriesEveryRowAndAFullQueueSendsNothing) {
    HVRAllianceTradeDlg* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    // A tenth of food's maximum of 1000 is 100; together with one iron, two rows are filled and
    // two stay at 0.
    drag(trade->getRow(3), 0.1f);
    trade->getRow(2)->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);

    // One march already out of one allowed.
    auto* march = new HVRMarchInfo();
    march->uuid = "m-out";
    march->ownerType = 0;
    march->marchType = 1;
    HVRWorldController::getInstance()->marchs["m-out"] = march;
    // The release comes after the insertion, so that the map's entry keeps the march alive and
    // clearing the map lets it go.
    march->release();
    // Whatever was recorded while the dialog opened is dropped, so the lists below show this click
    // alone.
    clearSent();
    trade->onBtnTradeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(askedNotices(), std::vector<std::string>{"showYesDialog All 1 marches are out"});
    EXPECT_TRUE(trade->getTradeButton()->isEnabled());

    // With the march gone the queue has room again, and the amounts chosen before the refusal are
    // still set.
    HVRWorldController::getInstance()->marchs.clear();
    trade->onBtnTradeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"world.march"});
    Dictionary* params = sent().back()->getData();
    EXPECT_EQ(HVRDictReader::getInt(params, "point"), 610 + 600 * 1201 + 1);
    EXPECT_EQ(HVRDictReader::getInt(params, "type"), 3);
    EXPECT_EQ(HVRDictReader::getInt(params, "ownerFlag"), 1);
    std::vector<std::pair<int, int>> sentRows;
    for (Ref* entry : *static_cast<Array*>(params->objectForKey("res")))
        sentRows.emplace_back(HVRDictReader::getInt(static_cast<Dictionary*>(entry), "t"),
                              HVRDictReader::getInt(static_cast<Dictionary*>(entry), "v"));
    // Rows with 0 are sent too, as type and amount in screen order, so the list has four entries
    // though only food and iron were chosen.
    EXPECT_EQ(sentRows, (std::vector<std::pair<int, int>>{{0, 0}, {3, 100}, {2, 1}, {1, 0}}));
    EXPECT_EQ(trade->getFoodTraded(), 100);
    // The stock from before the trade is kept beside the amount sent, here 5000 and 100.
    EXPECT_EQ(trade->getFoodBeforeTrade(), 5000);
    // Once the march is sent the button is disabled, so a second click can't send the same trade
    // again.
    EXPECT_FALSE(trade->getTradeButton()->isEnabled());
}

}  // namespace
