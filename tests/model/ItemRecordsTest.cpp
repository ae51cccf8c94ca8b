/*
 * Checks the records built from item, merchant-offer and reward dictionaries: which key fills
 * which field, what an absent or malformed value turns into, and how counts, shown names and
 * new-goods marks follow later data from the server. Each test builds a dictionary of texts with
 * makeDict, creates a record from it and compares the fields. The tool controller and the
 * new-goods marks are shared between tests, so the fixture purges the controller and loads a small
 * text table before each one. Several tests mark or query the same item id, 200300, so the state
 * of its mark matters wherever it is checked.
 */
#include <climits>
#include <map>
#include <string>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRNewGoods.h"
#include "model/HVRToolInfo.h"
#include "model/MerchantToolInfo.h"
#include "model/RecordsFixture.h"
#include "model/ToolRewardInfo.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// item_n holds the {0} placeholder that ShownNames expects to see filled in, or left standing when
// the parameter does not qualify.
const char* const kItemTexts =
    "item_n=Speed up {0} min\n"
    "item_d=Shortens a queue\n";

class ItemRecordsTest : public RecordsTest {
protected:
    // ServerState expects item 200300 to be unmarked when it starts, although other tests mark the
    // same id, so shared state has to be dropped between tests.
    void SetUp() override {
        RecordsTest::SetUp();
        HVRToolController::purgeData();
        loadLocalTables(kItemTexts, nullptr);
    }


    // The instance is asked for at each use, so no test holds a pointer across a purge.
    static HVRToolController* tools() { return HVRToolController::getInstance(); }

    // An item of a type with a parameter text.
    static HVRToolInfo* item(int type, const char* para, int id = 200300) {
        // Numbers go in as text, the form the records read them from. The default id is the one
        // whose new-goods mark the tests look at.
        return HVRToolInfo::create(makeDict(
            {{"id", std::to_string(id)}, {"name", "item_n"}, {"type", std::to_string(type)}, {"para", para}}));
    }
};

TEST_F(ItemRecordsTest, DefinitionFromTheDatabase) {
    // Neighbouring keys such as price 120 and price_all 900, or the make parts 201, 202 and 203,
    // differ on purpose: a field that read the wrong one of them would fail here.
    HVRToolInfo* tool = HVRToolInfo::create(makeDict({
        {"id", "200300"},     {"name", "item_n"},        {"icon", "speed"},      {"description", "item_d"},
        {"page", "2"},        {"use", "1"},              {"order_num", "40"},    {"color", "3"},
        {"type", "3"},        {"type2", "5"},            {"price", "120"},       {"price_all", "900"},
        {"onsale", "1"},      {"lv", "4"},               {"sales", "10%"},       {"lv_limit", "6"},
        {"useall", "1"},      {"price_hot", "99"},       {"is_show", "1"},       {"is_gift", "1"},
        {"pages", "7"},       {"store_order", "8"},      {"alliance_order", "9"}, {"version", "1.2.0"},
        {"pagehot", "11"},    {"seriesId", "12"},        {"value", "13"},        {"make", "201|202|203"},
        {"para", "60;abc;"},
    }));
    EXPECT_EQ(tool->itemId, 200300);
    EXPECT_EQ(tool->name, "item_n");
    EXPECT_EQ(tool->icon, "speed");
    EXPECT_EQ(tool->des, "item_d");
    EXPECT_EQ(tool->page, 2);
    EXPECT_EQ(tool->use, 1);
    EXPECT_EQ(tool->orderNum, 40);
    EXPECT_EQ(tool->color, 3);
    EXPECT_EQ(tool->type, 3);
    EXPECT_EQ(tool->type2, 5);
    EXPECT_DOUBLE_EQ(tool->price, 120);
    EXPECT_DOUBLE_EQ(tool->priceAll, 900);
    EXPECT_EQ(tool->onsale, 1);
    EXPECT_EQ(tool->lv, 4);
    EXPECT_EQ(tool->sales, "10%");
    EXPECT_EQ(tool->lvLimit, 6);
    EXPECT_EQ(tool->useall, 1);
    EXPECT_EQ(tool->priceHot, 99);
    EXPECT_EQ(tool->isShow, 1);
    // The flag is stored inverted: is_gift 1 clears notGift, while 0 or an absent key leaves it
    // true.
    EXPECT_FALSE(tool->notGift);
    EXPECT_EQ(tool->pages, 7);
    EXPECT_EQ(tool->storeOrder, 8);
    EXPECT_EQ(tool->allianceOrder, 9);
    EXPECT_EQ(tool->version, "1.2.0");
    EXPECT_EQ(tool->pagehot, 11);
    EXPECT_EQ(tool->seriesId, 12);
    EXPECT_EQ(tool->value, 13);
    EXPECT_EQ(tool->make1, 201);
    EXPECT_EQ(tool->make2, 202);
    EXPECT_EQ(tool->make3, 203);
    // The parameter text is kept whole and is also split at ';' into a map whose keys start at 1.
    // The separator at the end of "60;abc;" adds no third entry.
    EXPECT_EQ(tool->para, "60;abc;");
    EXPECT_EQ(tool->paraMap, (std::map<int, std::string>{{1, "60"}, {2, "abc"}}));
    // A definition says nothing about what the player owns: count and uuid come later, through
    // SetInfoFromServer.
    EXPECT_EQ(tool->getCNT(), 0);
    EXPECT_EQ(tool->uuid, "");

    // Optional keys absent: their defaults.
    HVRToolInfo* bare = HVRToolInfo::create(makeDict({{"id", "1"}}));
    EXPECT_EQ(bare->isShow, 0);
    EXPECT_TRUE(bare->notGift);
    EXPECT_EQ(bare->pagehot, 0);
    // An absent value key means 1, not 0. A key that is present but holds no text gives 0, as
    // BadValuesGiveTheDefaults shows.
    EXPECT_EQ(bare->value, 1);
    EXPECT_EQ(bare->make1, -1);
    EXPECT_EQ(bare->make3, -1);
    EXPECT_TRUE(bare->paraMap.empty());
    // A null dictionary still yields a record, with the same -1 for its make parts.
    EXPECT_EQ(HVRToolInfo::create(nullptr)->make2, -1);

    struct Case {
        const char* make;
        int make1;
        int make2;
        int make3;
    };
    // Fewer than three parts set nothing, so "1|2" leaves all three at -1, and "||" counts as
    // having no parts. A fourth part is ignored. A part that is not a number reads as 0, and one
    // outside the int range stops at INT_MAX or INT_MIN.
    const Case cases[] = {{"1|2|3", 1, 2, 3}, {"1|2", -1, -1, -1}, {"1|2|3|4", 1, 2, 3}, {"a|b|c", 0, 0, 0},
                          {"||", -1, -1, -1}, {"", -1, -1, -1},    {"99999999999|-99999999999|0", INT_MAX, INT_MIN, 0}};
    for (const Case& c : cases) {
        HVRToolInfo* t = HVRToolInfo::create(makeDict({{"make", c.make}, {"is_gift", "0"}}));
        EXPECT_EQ(t->make1, c.make1) << c.make;
        EXPECT_EQ(t->make2, c.make2) << c.make;
        EXPECT_EQ(t->make3, c.make3) << c.make;
        EXPECT_TRUE(t->notGift);
    }
}

TEST_F(ItemRecordsTest, ServerState) {
    // "a;b" fills parameters 1 and 2 beforehand, so the updates below show which of them are
    // overwritten and which stay.
    HVRToolInfo* tool = item(4, "a;b");
    tool->SetInfoFromServer(makeDict({{"count", "3"}, {"uuid", "u1"}, {"para1", "x"}, {"para3", "z"}}), true);
    EXPECT_EQ(tool->getCNT(), 3);
    EXPECT_EQ(tool->uuid, "u1");
    // "para2" is missing: "para3" is not read; parameter 2 of the definition stays.
    EXPECT_EQ(tool->paraMap, (std::map<int, std::string>{{1, "x"}, {2, "b"}}));
    EXPECT_FALSE(tools()->isNewGoods(200300));  // silent: no new-goods mark

    // Passing false lets the rise from 3 to 5 mark the item as new. The three para keys have no
    // gap between them, so all of them are read.
    tool->SetInfoFromServer(makeDict({{"count", "5"}, {"para1", "y"}, {"para2", "w"}, {"para3", "v"}}), false);
    EXPECT_EQ(tool->getCNT(), 5);
    EXPECT_EQ(tool->uuid, "u1");  // no "uuid": kept
    EXPECT_EQ(tool->paraMap, (std::map<int, std::string>{{1, "y"}, {2, "w"}, {3, "v"}}));
    EXPECT_TRUE(tools()->isNewGoods(200300));

    // The count is always read; a silent negative count stores 0 too.
    tool->SetInfoFromServer(makeDict({{"count", "-4"}}), true);
    EXPECT_EQ(tool->getCNT(), 0);
    // An absent count reads as 0 instead of keeping the old number. The mark set by the count of 5
    // is gone at the end, as an item with none left is not shown as new.
    tool->SetInfoFromServer(makeDict({}), false);
    EXPECT_EQ(tool->getCNT(), 0);
    EXPECT_FALSE(tools()->isNewGoods(200300));
}

TEST_F(ItemRecordsTest, OwnedCountAndNewGoods) {
    struct Case {
        int before;
        bool markedBefore;
        int set;
        int count;
        bool marked;
    };
    // A rise marks the item (3 to 5), an equal count adds no mark (3 to 3), a smaller count above
    // 0 keeps a mark that was there (3 to 2), and a count of 0 clears it. Negative numbers are
    // stored as 0, so -2 acts like running out.
    const Case cases[] = {
        {3, false, 5, 5, true},  {3, false, 3, 3, false}, {3, true, 2, 2, true},  {3, true, -2, 0, false},
        {3, false, -2, 0, false}, {0, true, 0, 0, false}, {0, false, INT_MAX, INT_MAX, true},
    };
    for (const Case& c : cases) {
        HVRToolInfo* tool = item(1, "");
        // cnt is written directly because setCNT would itself touch the mark, and each row needs
        // its own starting state.
        tool->cnt = c.before;
        // The mark is forced both ways, since every row uses the same id and the result of the
        // previous row would otherwise carry over.
        if (c.markedBefore) tools()->addToNewGoodsList(200300);
        else tools()->removeFromNewGoodsList(200300);
        tool->setCNT(c.set);
        EXPECT_EQ(tool->getCNT(), c.count) << c.before << " -> " << c.set;
        EXPECT_EQ(tools()->isNewGoods(200300), c.marked) << c.before << " -> " << c.set;
    }
    // The marks are the data layer's: purged on their own, the controller reads the new ones.
    HVRNewGoods::purgeData();
    EXPECT_FALSE(tools()->isNewGoods(200300));
    tools()->addToNewGoodsList(200300);
    // A mark added through the controller must appear in the new shared set, so the controller
    // cannot hold on to the purged one.
    EXPECT_TRUE(HVRNewGoods::shared()->items.count(200300));
}

TEST_F(ItemRecordsTest, ShownNames) {
    struct Case {
        int type;
        const char* para;
        const char* name;
        const char* nameWithoutLv;
    };
    // Of the types tried, only 3 fills the placeholder; 4 and 7 show the raw text even with a
    // numeric parameter. The parameter has to consist of digits, so the minus sign in "-5" rules
    // it out just as the letter does. "99999999999" qualifies but is too large, so it stops at
    // INT_MAX and is then grouped.
    const Case cases[] = {
        {3, "5000", "Speed up 5,000 min", "Speed up 5,000 min"},
        {3, "60", "Speed up 60 min", "Speed up 60 min"},
        {3, "5a00", "Speed up {0} min", "Speed up {0} min"},  // a letter: the plain text
        {3, "", "Speed up {0} min", "Speed up {0} min"},
        {3, "-5", "Speed up {0} min", "Speed up {0} min"},
        {3, "99999999999", "Speed up 2,147,483,647 min", "Speed up 2,147,483,647 min"},
        {4, "5000", "Speed up {0} min", "Speed up {0} min"},
        {7, "5000", "Speed up {0} min", "Speed up {0} min"},
    };
    for (const Case& c : cases) {
        HVRToolInfo* tool = item(c.type, c.para);
        EXPECT_EQ(tool->getName(), c.name) << c.type << " " << c.para;
        EXPECT_EQ(tool->getNameWithoutLv(), c.nameWithoutLv) << c.type << " " << c.para;
    }
    // A name whose key is not in the text table shows as empty, not as the key itself.
    EXPECT_EQ(HVRToolInfo::create(makeDict({{"name", "missing"}}))->getName(), "");
}

TEST_F(ItemRecordsTest, DictionaryForTheLuaBridge) {
    HVRToolInfo* tool = HVRToolInfo::create(makeDict({{"id", "200300"}, {"name", "item_n"}, {"description", "item_d"}}));
    tool->setCNT(12);
    Dictionary* d = tool->toDic();
    ASSERT_NE(d, nullptr);
    // Exactly four entries go over, each a String object, so the count 12 travels as "12". name
    // and des carry the text keys, not the looked-up texts.
    EXPECT_EQ(d->count(), 4u);
    // The cast gives null both for a missing key and for an object of another class, so one check
    // covers both.
    for (const char* key : {"itemId", "cnt", "name", "des"})
        EXPECT_NE(dynamic_cast<String*>(d->objectForKey(key)), nullptr) << key;
    EXPECT_EQ(HVRDictReader::getString(d, "itemId"), "200300");
    EXPECT_EQ(HVRDictReader::getString(d, "cnt"), "12");
    EXPECT_EQ(HVRDictReader::getString(d, "name"), "item_n");
    EXPECT_EQ(HVRDictReader::getString(d, "des"), "item_d");
}

TEST_F(ItemRecordsTest, ThousandsSeparators) {
    struct Case {
        int value;
        const char* text;
    };
    // 999 gets no comma, 1000 gets the first, and 100,000 has a full leading group. The minus sign
    // must not count as a digit, or -999 would become "-,999". INT_MIN has no positive
    // counterpart, so the digits cannot come from negating the value as an int.
    const Case cases[] = {{0, "0"},         {999, "999"},         {-999, "-999"},          {1000, "1,000"},
                          {5000, "5,000"},  {100000, "100,000"},  {-1234567, "-1,234,567"}, {INT_MAX, "2,147,483,647"},
                          {INT_MIN, "-2,147,483,648"}};
    for (const Case& c : cases) EXPECT_EQ(CC_CMDITOA(c.value), c.text) << c.value;
}

TEST_F(ItemRecordsTest, MerchantOfferAndReward) {
    MerchantToolInfo* offer = MerchantToolInfo::create(makeDict({{"itemId", "200300"}, {"itemNum", "5"},
                                                                 {"price", "300"}, {"priceType", "2"}, {"num", "1"},
                                                                 {"color", "4"}, {"type", "0"}, {"price_hot", "250"}}));
    EXPECT_EQ(offer->itemId, 200300);
    EXPECT_EQ(offer->itemNum, 5);
    EXPECT_EQ(offer->price, 300);
    EXPECT_EQ(offer->priceType, 2);
    EXPECT_EQ(offer->num, 1);
    EXPECT_EQ(offer->color, 4);
    EXPECT_EQ(offer->type, 0);
    EXPECT_EQ(offer->priceHot, 250);
    // A second call reads the whole offer afresh: absent keys overwrite what was there, so price
    // falls from 300 to 0 and type goes from the 0 sent earlier to its default 1.
    offer->SetInfoFromServer(makeDict({{"itemId", "7"}}));
    EXPECT_EQ(offer->type, 1);  // not sent
    EXPECT_EQ(offer->priceHot, 0);
    EXPECT_EQ(offer->price, 0);

    struct Case {
        DictValue value;
        const char* type;
        int id;
        int count;
    };
    // Type 7 takes id and num from a nested dictionary, while types 0 and 1 take the value itself
    // as the count. A value of the wrong shape gives 0 for both fields.
    const Case cases[] = {
        {makeDict({{"id", "200"}, {"num", "3"}}), "7", 200, 3},
        {"5000", "0", 0, 5000},
        {"5000", "7", 0, 0},  // an item reward whose value is not a dictionary
        {makeDict({{"id", "200"}}), "2", 0, 0},
        {"99999999999", "1", 0, INT_MAX},
    };
    for (const Case& c : cases) {
        ToolRewardInfo* reward = ToolRewardInfo::create(makeDict({{"type", c.type}, {"value", c.value}}));
        EXPECT_EQ(reward->type, HVRDictReader::toInt(String::create(c.type)));
        EXPECT_EQ(reward->id, c.id) << c.type;
        EXPECT_EQ(reward->count, c.count) << c.type;
    }
}

TEST_F(ItemRecordsTest, BadValuesGiveTheDefaults) {
    // One dictionary carries keys of all three records, each with the same kind of bad value, so
    // it can be handed to every create call below.
    const std::initializer_list<const char*> keys = {
        "id", "name", "icon", "description", "type", "price", "is_show", "is_gift", "pages", "version", "pagehot",
        "value", "make", "para", "count", "uuid", "para1", "para2", "itemId", "itemNum", "priceType", "price_hot"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber, BadValue::HugeExponent}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRToolInfo* tool = HVRToolInfo::create(d);
        tool->SetInfoFromServer(d, false);
        // The results are dropped: these calls only have to get through the bad values.
        tool->getName();
        tool->getNameWithoutLv();
        tool->toDic();
        EXPECT_GE(tool->getCNT(), 0);
        MerchantToolInfo* offer = MerchantToolInfo::create(d);
        ToolRewardInfo* reward = ToolRewardInfo::create(d);
        // A dictionary or array is not a text, so numbers read as 0 and texts as empty. Because
        // the keys are present, value and the offer's type give 0 here, not the 1 they have when
        // absent.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(tool->itemId, 0);
            EXPECT_EQ(tool->name, "");
            EXPECT_EQ(tool->make1, -1);
            EXPECT_TRUE(tool->paraMap.count(1) && tool->paraMap.at(1).empty());  // "para1" present, not a text
            EXPECT_EQ(tool->value, 0);
            EXPECT_EQ(offer->type, 0);
            EXPECT_EQ(reward->count, 0);
        }
        // Too large a number has to stop at INT_MAX instead of wrapping to a small or negative
        // one.
        if (isHuge(kind)) {
            EXPECT_EQ(tool->itemId, INT_MAX);
            EXPECT_EQ(tool->getCNT(), INT_MAX);
            EXPECT_EQ(offer->priceHot, INT_MAX);
            EXPECT_EQ(reward->count, INT_MAX);  // not an item: "value" is the count
        }
        // A huge negative count ends at 0, the same floor that setCNT keeps.
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(tool->getCNT(), 0);
        }
    }
}

}  // namespace
