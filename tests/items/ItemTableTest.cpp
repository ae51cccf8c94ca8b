// The item table built from the game database: its lists and groups, the login data's and the
// pushes' counts, the count setter of every reward reply and the lookups the screens ask.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"

using namespace engine;

namespace {

// Ten items over the four bag pages and the store's lists, in this order in the database: on page
// 1, 200010 and 200012 share "order_num" 5 with 200010 first; 200045 is on page 3 as well; a key
// that is no number makes no record.
const char* const kTableDatabase = R"(<Database>
  <Group name="goods">
    <ItemSpec id="200010" name="n1" type="7" page="1" order_num="5" pages="1" store_order="3" price="12.5"/>
    <ItemSpec id="200011" name="n2" type="2" type2="3" page="1" order_num="1" pages="2" store_order="1" pagehot="4"/>
    <ItemSpec id="200012" name="n3" type="7" page="1" order_num="5" pages="1" store_order="3" price_all="30" alliance_order="2"/>
    <ItemSpec id="200013" name="n4" type="9" page="2" order_num="2" pages="3" make="5|1|2"/>
    <ItemSpec id="200014" name="n5" type="2" type2="1" page="4" order_num="1" pages="9" pagehot="2" make="9|1|1"/>
    <ItemSpec id="200015" name="n6" type="4" type2="1" page="7" order_num="0" price_all="10" alliance_order="1" make="1|2"/>
    <ItemSpec id="200045" name="n7" type="1" page="3" order_num="3"/>
    <ItemSpec id="200100" name="m0" type="1" page="0"/>
    <ItemSpec id="200101" name="m1" type="1" page="0"/>
    <ItemSpec id="200103" name="m3" type="1" page="0"/>
    <ItemSpec id="abc" name="x" type="1" page="1"/>
  </Group>
  <Group name="status">
    <ItemSpec id="501" group="301"/>
    <ItemSpec id="502" group="305"/>
    <ItemSpec id="503" group="450"/>
  </Group>
</Database>)";

// Each test gets item and equipment controllers rebuilt from kTableDatabase, so counts, new marks
// and rewards set by one test do not reach the next.
class ItemTableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old instances go before the tables load. The next getInstance() then makes its
        // records from this database, and not from whatever an earlier test had loaded.
        HVRToolController::purgeData();
        HVREquipmentController::purgeData();
        loadLocalTables("104956=A newer version is needed\n", kTableDatabase);
        log.observe(notice::kToolChange);
        // The notices are attached by pointer to a fixture member, so TearDown has to detach them
        // while the fixture still exists.
        HVRNotices::attach(&notices);
    }
    void TearDown() override {
        HVRNotices::detach(&notices);
        HVRToolController::purgeData();
        EngineTest::TearDown();
    }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // The cast gives null when the text's top level is not an object, and parse throws on
    // malformed JSON, so the callers pass one well-formed object each.
    static Dictionary* json(const std::string& text) {
        return dynamic_cast<Dictionary*>(jsonToValue(nlohmann::json::parse(text)));
    }

    PostLog log;
    RecordingNotices notices;
};

TEST_F(ItemTableTest, TheDatabaseFillsTheListsInOrder) {
    HVRToolController* t = tools();
    EXPECT_EQ(t->toolMap.size(), 10u) << "a key that is no number makes no record";
    EXPECT_EQ(t->pageList1, (std::vector<int>{200011, 200010, 200012})) << "equal order_num keeps database order";
    EXPECT_EQ(t->pageList2, (std::vector<int>{200013}));
    EXPECT_EQ(t->pageList3, (std::vector<int>{200045}));
    EXPECT_EQ(t->pageList4, (std::vector<int>{200014}));
    // The four pages follow one another, each in its own order, and 200045 comes once more at the
    // end. Code that sums over this list therefore meets 200045 twice.
    EXPECT_EQ(t->bagList, (std::vector<int>{200011, 200010, 200012, 200013, 200045, 200014, 200045}));
    EXPECT_EQ(t->giftList, (std::vector<int>{200010, 200012}));
    EXPECT_EQ(t->partsList, (std::vector<int>{200013}));
    ASSERT_EQ(HVREquipmentController::getInstance()->partDefs.size(), 1u) << "parts go to the equipment";
    EXPECT_EQ(t->typeMap[2], (std::vector<int>{200011, 200014}));
    // Sorted by alliance_order and not by database order: 200015 has 1 and 200012 has 2, although
    // 200012 stands first in the database. The hot list below does the same with pagehot, 2 before
    // 4.
    EXPECT_EQ(t->allianceList, (std::vector<int>{200015, 200012}));
    EXPECT_EQ(t->hotList, (std::vector<int>{200014, 200011}));
    EXPECT_EQ(t->mallList1, (std::vector<int>{200010, 200012}));
    EXPECT_EQ(t->mallList2, (std::vector<int>{200011}));
    EXPECT_EQ(t->mallList3, (std::vector<int>{200013}));
    // The items whose "pages" is not 1, 2 or 3: 200014 with 9, and the five without the attribute,
    // 200015, 200045, 200100, 200101 and 200103. With the four in the lists above that makes all
    // ten.
    EXPECT_EQ(t->mallListOther.size(), 6u);
    EXPECT_EQ(t->makeList, (std::vector<int>{200013, 200014})) << "a short make is -1 each";
    EXPECT_EQ(t->toolMap[200015]->make1, -1);
    // The key is the status group divided by 100 without the remainder: 301 and 305 both give 3,
    // 450 gives 4.
    EXPECT_EQ(t->statusGroupMap[3], (std::vector<int>{501, 502}));
    EXPECT_EQ(t->statusGroupMap[4], (std::vector<int>{503}));
    EXPECT_DOUBLE_EQ(t->toolMap[200010]->price, 12.5) << "prices are read as numbers with a fraction";
    EXPECT_DOUBLE_EQ(t->toolMap[200012]->priceAll, 30.0);
}

TEST_F(ItemTableTest, AddToolSetsTheServersTotal) {
    HVRToolInfo* item = tools()->getToolInfoById(200010);
    // A known start for the first row: two owned, no new mark, and a uuid that the empty one
    // passed below must not overwrite.
    item->setCNT(2);
    tools()->removeFromNewGoodsList(200010);
    item->uuid = "u-1";
    // The rows run on the same item, so each starts from the count the row before left: 2 to 5
    // marks it, 0 clears the mark, -3 is stored as 0, and the rise from 0 to 4 marks it again.
    const struct {
        int count;
        int stored;
        bool marked;
    } cases[] = {{5, 5, true}, {0, 0, false}, {-3, 0, false}, {4, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        log.names.clear();
        log.objects.clear();
        tools()->addTool(200010, c.count, "");
        EXPECT_EQ(item->getCNT(), c.stored);
        EXPECT_EQ(item->uuid, "u-1") << "an empty uuid keeps the stored one";
        EXPECT_EQ(tools()->isNewGoods(200010), c.marked);
        // Exactly one notice a call, even in the -3 row, where the stored count stays 0. The log
        // is cleared for each row so that earlier notices do not add up.
        EXPECT_EQ(log.objectsOf(notice::kToolChange), (std::vector<std::string>{"200010"}));
    }
}

TEST_F(ItemTableTest, PushesChangeOnlyKnownItems) {
    HVRToolController* t = tools();
    const size_t size = t->toolMap.size();
    t->pushAddTool(json(R"({"itemId": "299999", "count": "4"})"));
    EXPECT_EQ(log.count(notice::kToolChange), 0) << "an unknown id posts nothing";
    EXPECT_EQ(t->toolMap.size(), size) << "and makes no record";
    // No id, an id that is no number, and a count that is no number. The last one names a known
    // item, which is why the count of 200010 is checked afterwards.
    for (const char* bad : {R"({"count": "4"})", R"({"itemId": "x", "count": "4"})", R"({"itemId": "200010", "count": "many"})"})
        t->pushAddTool(json(bad));
    EXPECT_EQ(log.count(notice::kToolChange), 0);
    EXPECT_EQ(t->toolMap[200010]->getCNT(), 0);

    t->pushAddTool(json(R"({"itemId": "200010", "count": "3", "uuid": "u-9", "para1": "a", "para2": "b"})"));
    EXPECT_EQ(t->toolMap[200010]->getCNT(), 3);
    EXPECT_EQ(t->toolMap[200010]->uuid, "u-9");
    EXPECT_EQ(t->toolMap[200010]->paraMap[2], "b");
    EXPECT_TRUE(t->isNewGoods(200010));
    // The count in a delete push is what remains, not what is taken away: 3 owned and "1" pushed
    // leaves 1, where a subtraction would leave 2.
    t->pushDelTool(json(R"({"itemId": "200010", "count": "1"})"));
    EXPECT_EQ(t->toolMap[200010]->getCNT(), 1);
    EXPECT_EQ(log.count(notice::kToolChange), 2);

    // A lookup of an unknown id makes its record; a later push then updates it.
    EXPECT_EQ(t->getToolInfoById(299999)->getCNT(), 0);
    // getToolInfoById adds a record for an unknown id, so the checks that nothing was added read
    // toolMap's size and do not look the id up.
    EXPECT_EQ(t->toolMap.size(), size + 1);
    t->pushAddTool(json(R"({"itemId": "299999", "count": "4"})"));
    EXPECT_EQ(t->getToolInfoById(299999)->getCNT(), 4);
}

TEST_F(ItemTableTest, TheLoginDataSetsCountsWithoutMarks) {
    HVRToolController* t = tools();
    const size_t size = t->toolMap.size();
    // One good entry stands among an unknown id, an entry without an id, a count that is no number
    // and a plain string. Each bad one is passed over without stopping the entries or sections
    // after it.
    t->initToolData(json(R"({
        "items": [{"itemId": "200010", "count": "7", "uuid": "u-7"}, {"itemId": "299998", "count": "1"},
                  {"count": "3"}, {"itemId": "200011", "count": "lots"}, "not an entry"],
        "partArray": [{"itemId": "200013", "count": "2"}],
        "materialArray": {"itemId": "200014", "count": "9"}})"));
    EXPECT_EQ(t->toolMap[200010]->getCNT(), 7);
    EXPECT_EQ(t->toolMap[200010]->uuid, "u-7");
    EXPECT_FALSE(t->isNewGoods(200010)) << "login counts set no new mark";
    EXPECT_EQ(t->toolMap[200011]->getCNT(), 0) << "a count that is no number is skipped";
    EXPECT_EQ(t->toolMap[200013]->getCNT(), 2);
    EXPECT_EQ(t->toolMap[200014]->getCNT(), 0) << "a section that is no array is skipped";
    EXPECT_EQ(t->toolMap.size(), size) << "unknown ids make no record";
    // Ordered by the first number of "make", 9 for 200014 before 5 for 200013. Before the login
    // data the list was still in database order.
    EXPECT_EQ(t->makeList, (std::vector<int>{200014, 200013})) << "the workshop's products, highest first";

    // A reward's value is either a dictionary with an id and a "num", or the bare amount, as "500"
    // here. The second store entry has text where the list belongs and gets no rewards at all.
    t->initToolReward(json(R"({"store": [{"id": "200045", "reward": [{"type": "7", "value": {"id": "200010", "num": "3"}},
                                                               {"type": "0", "value": "500"}]},
                                         {"id": "200046", "reward": "none"}]})"));
    const auto* rewards = t->findToolRewards(200045);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0]->id, 200010);
    EXPECT_EQ((*rewards)[0]->count, 3);
    EXPECT_EQ((*rewards)[1]->count, 500);
    EXPECT_EQ(t->findToolRewards(200046), nullptr);

    t->initMerchanteInfo(json(R"({"isOpen": "1", "remainTimes": "3"})"));
    EXPECT_EQ(t->getMerchante_state(), 2);
    EXPECT_EQ(t->getMerchanteLeftFreeTimes(), 3);
    t->initMerchanteInfo(json(R"({"isOpen": "0"})"));
    EXPECT_EQ(t->getMerchante_state(), 2) << "a closed report keeps the state";
    // The report without "remainTimes" sets the free times to 0, although the state of the earlier
    // report stays.
    EXPECT_EQ(t->getMerchanteLeftFreeTimes(), 0);
}

// The login's item step a part a frame: the three sections in a row, the same counts whatever the
// part's size, the workshop's order after the last part only.
TEST_F(ItemTableTest, TheLoginItemsGoInPartsAcrossTheThreeSections) {
    const char* data = R"({
        "items": [{"itemId": "200010", "count": "7"}, {"itemId": "200011", "count": "1"}, {"itemId": "200012", "count": "4"}],
        "partArray": [{"itemId": "200013", "count": "2"}],
        "materialArray": [{"itemId": "200014", "count": "9"}, {"itemId": "200015", "count": "5"}]})";
    // Six entries in all, so a part of 4 takes the three items and the one part, then the two
    // materials. A size of 0 works like 1, and a part that ends exactly on the last entry needs no
    // further call.
    const struct {
        size_t part;
        int parts;
    } cases[] = {{1, 6}, {2, 3}, {3, 2}, {4, 2}, {6, 1}, {100, 1}, {0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // A new controller for each size, so the counts checked below can only come from this
        // row's parts.
        HVRToolController::purgeData();
        HVRToolController* t = tools();
        engine::Dictionary* login = json(data);
        // The caller keeps the position between calls and hands it back unchanged. It runs over
        // all three sections, not over one of them.
        size_t next = 0;
        // Starts at 1 because the call that returns true ends the loop without running its body.
        int parts = 1;
        while (!t->initToolDataPart(login, next, c.part)) {
            ++parts;
            ASSERT_LE(parts, 10) << "a part takes at least one entry";
        }
        EXPECT_EQ(parts, c.parts);
        for (const auto& [id, count] : std::vector<std::pair<int, int>>{
                 {200010, 7}, {200011, 1}, {200012, 4}, {200013, 2}, {200014, 9}, {200015, 5}})
            EXPECT_EQ(t->toolMap[id]->getCNT(), count) << id;
    }
}

TEST_F(ItemTableTest, CountsOverTheBagAndMaterials) {
    HVRToolController* t = tools();
    t->toolMap[200100]->setCNT(2);
    t->toolMap[200101]->setCNT(3);
    t->toolMap[200103]->setCNT(50);  // beyond the gap at 200102
    // The sum walks up from the given id while records follow one another: 2 + 3 = 5, then 200102
    // is missing and the 50 is not reached. Starting on the gap itself gives 0.
    EXPECT_EQ(t->getMateCntByType(200100), 5);
    EXPECT_EQ(t->getMateCntByType(200102), 0);

    EXPECT_EQ(t->getTotalCountInBag(), 0);
    t->toolMap[200011]->setCNT(1);
    t->toolMap[200045]->setCNT(1);
    EXPECT_EQ(t->getTotalCountInBag(), 3) << "200045 is listed twice";
    t->toolMap[200015]->setCNT(1);
    EXPECT_EQ(t->getTotalCountInBag(), 3) << "page 7 is in no bag list";

    // An owned speed-up matches by its type2, 3 for 200011. No item has type2 5, so that request
    // falls back to 200014, whose type2 is 1, once one is owned.
    EXPECT_EQ(t->getSPDItem(3), 200011);
    t->toolMap[200014]->setCNT(1);
    EXPECT_EQ(t->getSPDItem(5), 200014) << "the universal speed-up";
    EXPECT_EQ(t->getSPDItem(3), 200011) << "the lowest id";
    EXPECT_TRUE(t->isProtectTool(200015));
    // 200014 has type2 1 just like 200015, but its type is 2 and not 4, so type2 alone does not
    // make an item a protection.
    EXPECT_FALSE(t->isProtectTool(200014));
    EXPECT_FALSE(t->isProtectTool(299997));
}

TEST_F(ItemTableTest, NewerItemVersionsComparePartByPartAsNumbers) {
    const struct {
        const char* client;
        const char* item;
        bool newer;
    } cases[] = {
        {"1.1.0", "1.0.5", false}, {"1.1.0", "1.2", true},    {"1.1.0", "1.1", false}, {"1.1.0", "", false},
        {"1.1.0", "1.1.0.1", true}, {"1.1.0", "1.1.0.0", false}, {"1.9", "1.10", true}, {"1.10", "1.9.9", false},
        {"2.0", "10", true},        {"1.1.0", "1.1.x", false},  {"", "0.0.1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " against " + c.client);
        HVRGlobalData::shared()->clientVersion = c.client;
        notices.asked.clear();
        EXPECT_EQ(tools()->isNewVersionGoods(c.item), c.newer);
        // Asking has a side effect: a newer item shows one dialog, any other shows none. The check
        // stops the test on a mismatch because asked[0] is read next.
        ASSERT_EQ(notices.asked.size(), c.newer ? 1u : 0u);
        if (c.newer) {
            EXPECT_EQ(notices.asked[0].op, "showYesDialog");
            EXPECT_EQ(notices.asked[0].message, "A newer version is needed");
        }
    }
}

}  // namespace
