// The item controller's merchant rules against the development server: the offers of
// "hot.item.v2.get" in their display order and the stored order, bad entries, and the purchase
// "hot.item.v2.buy" with its currency checks and its reply.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/ToolCommands.h"
#include "merchant/MerchantFixture.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Checks the item controller without the merchant dialog: how it reads and sorts the offers it
// fetches, when a purchase goes out and what its reply changes. fetch() fills merchantItems
// through the real command, after which buyMerchantTool() depends on the row named by
// merchantBuyIndex, counted from 1. The stored order and the controller's state outlive a single
// case, so the loops set anew what the next case depends on.
class MerchantRulesTest : public MerchantFixture {
protected:
    // The server's offers, fetched through the real command.
    void fetch(const json& reply) {
        server.setReply("hot.item.v2.get", reply);
        (new ToolMerchantGetCommand())->sendAndRelease();
        settle();
    }
    int buys() const { return static_cast<int>(framesOf("hot.item.v2.buy").size()); }
};

// The stored text lists id:amount pairs and is kept only while it fits the offers: "200100:5" does
// not match 200100 x 2, so that list is sorted again and rewritten. Sorting goes by place, here
// nails 5, wood 400, food 401. In the last case the text stays as it was despite its unreadable
// entry, and both equal offers survive.
TEST_F(MerchantRulesTest, OffersComeInTheirOrderOrTheStoredOne) {
    const json woodFoodNails = json::array({offer(0, 1000), offer(3, 1000), offer(200100, 2)});
    struct Case {
        const char* name;
        const char* storedBefore;  ///< "tool.merchante.save.index" before the reply
        // Reading stops at the first entry that is no object, so in the "wood" case the valid
        // offer after it is dropped as well.
        json offers;
        std::vector<int> ids;
        const char* storedAfter;
    } cases[] = {
        {"nothing stored: the item by its order_num, then wood (400) and food (401)", "", woodFoodNails,
         {200100, 0, 3}, "200100:2,0:1000,3:1000"},
        {"a stored order of the same three is kept and not saved again", "3:1000,200100:2,0:1000", woodFoodNails,
         {3, 200100, 0}, "3:1000,200100:2,0:1000"},
        {"one of two entries changed: sorted and rewritten", "0:1000,200100:5",
         json::array({offer(0, 1000), offer(200100, 2)}), {200100, 0}, "200100:2,0:1000"},
        {"one entry less than the offers: sorted and rewritten", "0:1000,3:1000", woodFoodNails, {200100, 0, 3},
         "200100:2,0:1000,3:1000"},
        {"resources by their places: stone 403, iron 402, other 404", "",
         json::array({offer(1, 10), offer(6, 10), offer(2, 10), offer(0, 10)}), {0, 2, 1, 6}, "0:10,2:10,1:10,6:10"},
        {"an entry that is no object ends the list", "", json::array({offer(3, 1000), "wood", offer(0, 1000)}), {3},
         "3:1000"},
        {"an offer listed twice with an unreadable entry keeps both", "0:1000,x:y",
         json::array({offer(0, 1000), offer(0, 1000)}), {0, 0}, "0:1000,x:y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::getInstance()->setStringForKey(HVRToolController::kMerchantOrderKey, c.storedBefore);
        fetch({{"hotItem", c.offers}, {"goldCost", "100"}, {"remainTimes", "2"}});
        EXPECT_EQ(offerIds(), c.ids);
        EXPECT_EQ(stored(HVRToolController::kMerchantOrderKey), c.storedAfter);
        EXPECT_EQ(tools()->merchantGoldCost, 100);
        EXPECT_EQ(tools()->getMerchanteLeftFreeTimes(), 2);
        for (const MerchantToolInfo& o : tools()->merchantItems) {
            // offer() sends no type, so the 0 is filled in on the controller's side.
            if (o.itemId <= 7) {
                EXPECT_EQ(o.type, 0) << "a resource offer is of type 0";
            }
        }
    }
}

TEST_F(MerchantRulesTest, TheBestOfferReadsItsGoodsIdAndAnErrorEmptiesTheOffers) {
    struct Case {
        const char* goodsId;
        int id, amount;
    } cases[] = {{"200100;2", 200100, 2}, {"200100", 0, 0}, {"a;b", 0, 0}, {"0;5000;7", 0, 5000}};
    // The id and the amount are the first two parts between semicolons. A single part gives 0 and
    // 0, as do parts that are no numbers, and a third part is ignored: "0;5000;7" is 5000 of item
    // 0. The price is kept even when the id cannot be read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        fetch({{"bestItem", {{"goodsId", c.goodsId}, {"price", "300"}, {"color", "4"}}},
               {"hotItem", json::array({offer(0, 1000)})}});
        EXPECT_EQ(tools()->bestItem.itemId, c.id);
        EXPECT_EQ(tools()->bestItem.itemNum, c.amount);
        EXPECT_EQ(tools()->bestItem.type, 1) << "type 1 when not sent";
        EXPECT_EQ(tools()->bestItem.price, 300);
    }
    // The controller's handler empties its offers on an error of its own reply.
    tools()->merchantBuyIndex = 2;
    Dictionary* error = Dictionary::create();
    error->setObject(String::create("E100001"), "errorCode");
    // Hands the error straight to the handler. The list still holds the wood offer of the last
    // fetch, so finding it empty proves the clearing.
    tools()->retMerchantItems(error);
    EXPECT_TRUE(tools()->merchantItems.empty());
    EXPECT_EQ(tools()->merchantBuyIndex, 0);
}

// Wood and gold are compared with what the player owns, and the limit is inclusive: 400 of 400 is
// sent, 500 is not. An index outside the list ends the purchase silently, with neither request nor
// notice.
TEST_F(MerchantRulesTest, APurchaseChecksTheResourcesItKnowsAndLeavesTheRestToTheServer) {
    data()->resources.wood = 400;
    data()->playerInfo.gold = 1000;
    struct Case {
        const char* name;
        int buyIndex;
        int price, priceType;
        bool sent;
        bool storeNotice;
    } cases[] = {
        {"index 0 buys nothing", 0, 10, 5, false, false},
        {"an index past the list buys nothing", 4, 10, 5, false, false},
        {"500 wood with 400 owned: the go-to-store notice", 1, 500, 0, false, true},
        {"400 wood with 400 owned", 1, 400, 0, true, false},
        {"gold beyond the player's", 1, 1001, 5, false, true},
        {"currency type 6 goes to the server unchecked", 1, 10, 6, true, false},
        {"currency type 7 goes to the server unchecked", 1, 10, 7, true, false},
        {"an item currency goes to the server unchecked", 1, 3, 200200, true, false},
    };
    fetch({{"hotItem", json::array({offer(0, 1000), offer(200100, 2)})}});
    server.setReply("hot.item.v2.buy", json::object());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's notice would otherwise be taken for this one's.
        dialogs()->removeAllDialog();
        const int before = buys();
        tools()->merchantBuyIndex = c.buyIndex;
        tools()->buyMerchantTool("200100", 2, c.price, c.priceType, nullptr, 1);
        settle();
        EXPECT_EQ(buys(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // The comparison is strict about types: the item id goes out as text, the other values
            // as numbers. paramsOf() has already dropped "cmdBaseTime".
            EXPECT_EQ(paramsOf(framesOf("hot.item.v2.buy").back()),
                      json({{"itemId", "200100"}, {"itemNum", 2}, {"price", c.price}, {"priceType", c.priceType}, {"num", 1}}));
        }
        EXPECT_EQ(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()) != nullptr, c.storeNotice);
    }
}

// Counts carry over from case to case. The first purchase takes 3 of the 10 planks, and the two
// later replies must leave the 7 planks, the stock of 0 and the single callback run as they are.
TEST_F(MerchantRulesTest, TheReplyTakesTheItemCurrencyUpdatesTheOfferAndCallsBack) {
    HVRToolInfo* plank = tools()->getToolInfoById(200200);
    plank->setCNT(10);
    fetch({{"hotItem", json::array({offer(200100, 2, 3, 200200, 2), offer(0, 1000, 50, 5)})}});
    ASSERT_EQ(offerIds(), (std::vector<int>{200100, 0}));
    int called = 0;
    struct Case {
        const char* name;
        int buyIndex;
        json reply;
        int planks;     ///< the currency item's count after the reply
        int stock;      ///< the first offer's "num" after the reply
        int calls;      ///< the callback's runs so far
        const char* hint;
    } cases[] = {
        {"the item offer priced 3 planks", 1,
         {{"hotItem", {{"itemId", "200100"}, {"itemNum", "2"}, {"num", "0"}, {"price", "3"}, {"priceType", "200200"}}},
          {"item", {{"itemId", "200100"}, {"count", "2"}}}},
         7, 0, 1, "Bought Nails x2"},
        {"a reply without hotItem changes no offer and calls nobody", 1, {{"remainGold", "900"}}, 7, 0, 1, ""},
        {"an error changes nothing", 1, {{"errorCode", "E100001"}}, 7, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeHintCards();
        server.setReply("hot.item.v2.buy", c.reply);
        // Set for each case, since a handled purchase puts it back to 0 and index 0 buys nothing.
        tools()->merchantBuyIndex = c.buyIndex;
        tools()->buyMerchantTool("200100", 2, 3, 200200, CallFuncO::create([&called](Ref*) { ++called; }, nullptr), 1);
        settle();
        EXPECT_EQ(plank->getCNT(), c.planks);
        EXPECT_EQ(tools()->merchantItems[0].num, c.stock);
        EXPECT_EQ(called, c.calls);
        EXPECT_EQ(shownHintText(), c.hint);
    }
    // Only the first reply carried "item", so its count of 2 still stands at the end.
    EXPECT_EQ(tools()->getToolInfoById(200100)->getCNT(), 2);
    // Selling out neither removes the offer nor changes the stored order.
    EXPECT_EQ(stored(HVRToolController::kMerchantOrderKey), "200100:2,0:1000");
}

}  // namespace
