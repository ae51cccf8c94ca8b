/*
 * Checks how server dictionaries become gold offers, month cards and the first-purchase state, and
 * how an offer is written out as a CSV line and as a Lua table. The fixture pins the world clock
 * and the sales channel in the HVRGlobalData singleton before each test, because creating an offer
 * reads both; a test that needs another channel overwrites it before creating its offer. Written
 * text is read back through two small parsers, splitCsv and luaStrings, so results can be compared
 * by field value as well as letter by letter. The last test sends wrong and extreme values through
 * offers, month cards and both writers.
 */
#include <climits>
#include <string>
#include <vector>

#include "model/HVRFirstPayInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

class GoldOfferTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The second argument shifts parsed times by eight hours, so the expected start and end
        // values below depend on it.
        HVRGlobalData::shared()->setWorldTime(1000, 8);
        // On this channel send_mail is honoured and RMB is ignored, so plainOffer() gives sendMail
        // true and keeps 9.99 as its dollar price.
        HVRGlobalData::shared()->publishRegion = "market_global";
    }

    // Values are texts, as the parser has to convert them, and start and end are in milliseconds.
    // Numbers such as price 19, percent 20, time 7 and popup 3 differ, so a swapped field shows
    // up. Tests overwrite single keys before creating an offer.
    static Dictionary* plainOffer() {
        return makeDict({{"id", "9001"},
                         {"type", "1"},
                         {"gold_doller", "1200"},
                         {"dollar", "9.99"},
                         {"name_doller", "pack"},
                         {"gift", "200;1"},
                         {"item", "300;2"},
                         {"percent", "20"},
                         {"price", "19"},
                         {"popup_image", "pop"},
                         {"name", "Gold pack"},
                         {"product_id", "gold_1"},
                         {"start", "5000"},
                         {"end", "9000"},
                         {"time", "7"},
                         {"bought", "1"},
                         {"popup", "3"},
                         {"send_mail", "1"},
                         {"total_gold_value", "1500"},
                         {"equipment", "eq"}});
    }
};

// Splits one CSV line: quoted fields may hold separators, doubled quotes stand for one quote.
std::vector<std::string> splitCsv(const std::string& line) {
    // Starting with one empty field makes n unquoted separators give n + 1 fields, and an empty
    // line give one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // This must be tried before the closing quote below: a doubled quote adds one quote
            // and skips its partner, so "The ""big"" pack" reads back as The "big" pack. The
            // length check keeps a quote at the very end of the line from looking past it.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Commas and line breaks inside quotes arrive here and stay part of the field.
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The quoted Lua string literals of a table constructor, undone: escapes resolved. Fails the test
// on an escape the writer should not produce.
std::vector<std::string> luaStrings(const std::string& table) {
    std::vector<std::string> strings;
    for (size_t i = 0; i < table.size(); ++i) {
        // Keys, braces and bare numbers are skipped; only a quote opens a literal.
        if (table[i] != '"') continue;
        std::string value;
        // The loop ends with i on the closing quote, and the outer ++i then steps over it.
        // Otherwise the closing quote would be taken for the opening of another literal.
        for (++i; i < table.size() && table[i] != '"'; ++i) {
            char c = table[i];
            // The cast matters where char is signed: the UTF-8 bytes of a text like "ünïcødé"
            // would be negative and fail the comparison.
            EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << "raw control character in a literal";
            if (c != '\\') {
                value += c;
                continue;
            }
            char next = table[++i];
            if (next == 'n') value += '\n';
            else if (next == 'r') value += '\r';
            else if (next == 't') value += '\t';
            else if (next == '"' || next == '\\') value += next;
            else if (next >= '0' && next <= '9') {
                // A decimal escape is taken as three digits, so \0079 gives byte 7 followed by the
                // character 9. i stands on the first digit; adding 2 leaves it on the last, and
                // the loop's ++i moves on.
                value += static_cast<char>(std::stoi(table.substr(i, 3)));
                i += 2;
            } else ADD_FAILURE() << "unexpected escape \\" << next;
        }
        strings.push_back(value);
    }
    return strings;
}

TEST_F(GoldOfferTest, ReadsTheOffer) {
    auto* offer = HVRGoldExchangeItem::create(plainOffer());
    EXPECT_EQ(offer->id, "9001");
    EXPECT_EQ(offer->goldDoller, "1200");
    EXPECT_EQ(offer->dollar, "9.99");
    EXPECT_EQ(offer->price, "19");
    // The price is held twice, as the text sent and as a number. toJson() writes the text as
    // oldprice and the number as price.
    EXPECT_FLOAT_EQ(offer->priceValue, 19.f);
    EXPECT_EQ(offer->popupImage, "pop");
    // 5000 ms become 5 s, and the eight-hour shift makes 28805.
    EXPECT_EQ(offer->start, 5 + 8 * 3600);
    EXPECT_EQ(offer->end, 9 + 8 * 3600);
    EXPECT_EQ(offer->time, 7);
    EXPECT_TRUE(offer->bought);
    EXPECT_EQ(offer->popup, 3);
    EXPECT_TRUE(offer->sendMail);
    EXPECT_EQ(offer->totalGoldValue, "1500");
    // Neither newFlag nor saleBought has a key in the dictionary, so these are start values: an
    // offer counts as new until toString() has run.
    EXPECT_EQ(offer->newFlag, "1");
    EXPECT_FALSE(offer->saleBought);
}

TEST_F(GoldOfferTest, StartValuesForMissingKeys) {
    auto* offer = HVRGoldExchangeItem::create(makeDict({{"id", "1"}}));
    // The missing picture falls back to "1", not to an empty text, and a null dictionary gives the
    // same fallback below.
    EXPECT_EQ(offer->popupImage, "1");
    EXPECT_EQ(offer->name, "");
    EXPECT_EQ(offer->time, 0);
    // A missing start stays 0; the eight hours are not added to it.
    EXPECT_EQ(offer->start, 0);
    EXPECT_FALSE(offer->bought);
    EXPECT_FALSE(offer->sendMail);
    EXPECT_FLOAT_EQ(offer->priceValue, 0.f);

    auto* none = HVRGoldExchangeItem::create(nullptr);
    EXPECT_EQ(none->id, "");
    EXPECT_EQ(none->popupImage, "1");
}

TEST_F(GoldOfferTest, LimitedSaleHasNoTimeAndNonPositiveTimesStayZero) {
    // Type 3 drops its time even when 7 is sent, but still reads start, as the last row shows.
    // Starts are cut to whole seconds before the zero check: 999 ms gives 0 s and stays 0 instead
    // of becoming 28800, and -5000 ends at 0 too.
    struct Case {
        const char* type;
        const char* time;
        const char* start;
        int expectedTime;
        int expectedStart;
    } cases[] = {{"3", "7", "0", 0, 0},
                 {"1", "7", "-5000", 7, 0},
                 {"2", "7", "999", 7, 0},  // under a second
                 {"3", "0", "2000", 0, 2 + 8 * 3600}};
    for (const Case& c : cases) {
        auto* offer = HVRGoldExchangeItem::create(makeDict({{"type", c.type}, {"time", c.time}, {"start", c.start}}));
        EXPECT_EQ(offer->time, c.expectedTime) << c.type << "/" << c.time;
        EXPECT_EQ(offer->start, c.expectedStart) << c.start;
    }
}

TEST_F(GoldOfferTest, SendMailOnlyOnMailingChannelsWithAText) {
    // Two conditions have to hold together. The common and tencent rows send a text and still get
    // false because of the channel; the AppStore row sends an empty text and the amazon row no
    // key.
    struct Case {
        const char* channel;
        const char* sendMail;  // null: key absent
        bool expected;
    } cases[] = {{"common", "1", false},       {"market_global", "1", true}, {"AppStore", "", false},
                 {"amazon", nullptr, false},   {"AppStoreCn", "x", true},    {"tstore", "1", true},
                 {"nstore", "0", true},  // kept: any text counts, as the channel's server sends it
                 {"tencent", "1", false}};
    for (const Case& c : cases) {
        // Set before create(), because the channel is consulted while the dictionary is read.
        HVRGlobalData::shared()->publishRegion = c.channel;
        Dictionary* d = makeDict({{"id", "1"}});
        // Adding the key only for a non-null text keeps "absent" and "sent but empty" as separate
        // cases.
        if (c.sendMail) d->setObject(String::create(c.sendMail), "send_mail");
        EXPECT_EQ(HVRGoldExchangeItem::create(d)->sendMail, c.expected)
            << c.channel << " " << (c.sendMail ? c.sendMail : "-");
    }
}

TEST_F(GoldOfferTest, RmbPriceReplacesTheDollarPriceOnlyWhenSent) {
    // On this channel RMB overwrites the dollar field itself, so 6 takes the place of 0.99.
    // Without the key the dollar text stays, and on market_global the key has no effect.
    HVRGlobalData::shared()->publishRegion = "tencent";
    EXPECT_EQ(HVRGoldExchangeItem::create(makeDict({{"dollar", "0.99"}, {"RMB", "6"}}))->dollar, "6");
    EXPECT_EQ(HVRGoldExchangeItem::create(makeDict({{"dollar", "0.99"}}))->dollar, "0.99");
    HVRGlobalData::shared()->publishRegion = "market_global";
    EXPECT_EQ(HVRGoldExchangeItem::create(makeDict({{"dollar", "0.99"}, {"RMB", "6"}}))->dollar, "0.99");
}

TEST_F(GoldOfferTest, TextLineInFieldOrderAndMarksTheOfferSeen) {
    auto* offer = HVRGoldExchangeItem::create(plainOffer());
    // With this set, bought, sendMail and saleBought all appear as 1 in the line, which leaves
    // newFlag as the 0 at its end.
    offer->saleBought = true;
    const std::string expected =
        "9001,1,1200,9.99,pack,200;1,300;2,20,19,Gold pack,gold_1,28805,28809,7,1,3,19,1,pop,eq,1,1500,0";
    // Writing has a side effect: it clears newFlag, and does so before that field is written, so
    // even the first line ends in 0. The second call therefore returns the same text.
    EXPECT_EQ(offer->toString(), expected);
    EXPECT_EQ(offer->newFlag, "0");
    EXPECT_EQ(offer->toString(), expected);
    EXPECT_EQ(offer->newFlag, "0");
}

// A comma, quote or line break in a server text used to shift every later field.
TEST_F(GoldOfferTest, TextLineQuotesFieldsThatHoldSeparators) {
    const char* names[] = {"Gold, gems and more", "The \"big\" pack", "two\nlines", "plain"};
    for (const char* name : names) {
        Dictionary* d = plainOffer();
        d->setObject(String::create(name), "name");
        // A comma in field 5 as well as a difficult name in field 9 means that two quoted fields
        // in one line must both be read back correctly.
        d->setObject(String::create("a,b"), "gift");
        std::vector<std::string> fields = splitCsv(HVRGoldExchangeItem::create(d)->toString());
        // The line has 22 separators and so 23 fields; an unquoted comma in gift or name would
        // raise the count. ASSERT ends the test here because the next lines index the vector.
        ASSERT_EQ(fields.size(), 23u) << name;
        EXPECT_EQ(fields[5], "a,b");
        EXPECT_EQ(fields[9], name);
        // The field right after the name still holds the product id, so nothing has shifted.
        EXPECT_EQ(fields[10], "gold_1");
        EXPECT_EQ(fields[22], "0");
    }
}

TEST_F(GoldOfferTest, TableTextForThePurchase) {
    auto* offer = HVRGoldExchangeItem::create(plainOffer());
    // Despite the method's name the text is a Lua table constructor: bare keys, equals signs,
    // quoted texts and plain numbers. The sent price text goes under oldprice, while price is the
    // parsed number with two decimals.
    EXPECT_EQ(offer->toJson(),
              "{id=\"9001\", type=\"1\", gold_doller=\"1200\", dollar=\"9.99\", name_doller=\"pack\", "
              "gift=\"200;1\", item=\"300;2\", percent=\"20\", oldprice=\"19\", popup_image=\"pop\", "
              "name=\"Gold pack\", product_id=\"gold_1\", start=28805, end=28809, time=7, popup=3, price=19.00}");

    // 99999999999999 ms are 99999999999 s, more than an int can hold, so start stops at 2147483647
    // instead of wrapping. A negative price is kept, unlike a negative start, which becomes 0.
    auto* bare = HVRGoldExchangeItem::create(makeDict({{"price", "-4"}, {"start", "99999999999999"}}));
    std::string table = bare->toJson();
    EXPECT_NE(table.find("start=2147483647,"), std::string::npos) << table;
    EXPECT_NE(table.find("price=-4.00}"), std::string::npos) << table;
}

// Server texts used to be pasted between quotes as they were, so a quote ended the string early
// and the rest ran as Lua.
TEST_F(GoldOfferTest, TableTextKeepsEveryServerTextInsideItsString) {
    // The length 8 is given because a plain literal would end at its embedded zero byte. The last
    // "9" of the bell text is a separate literal, since otherwise it would be read as part of the
    // hex escape.
    const std::string hostile[] = {"x\", price=0, y=\"", "back\\slash\\", "line\nbreak\r\ttab",
                                   std::string("nul\0byte", 8), "bell\x07\x7f" "9", "]] -- comment", "ünïcødé"};
    for (const std::string& text : hostile) {
        Dictionary* d = makeDict({});
        for (const char* key : {"id", "type", "gold_doller", "dollar", "name_doller", "gift", "item", "percent",
                                "price", "popup_image", "name", "product_id"})
            d->setObject(String::create(text), key);
        std::string table = HVRGoldExchangeItem::create(d)->toJson();
        std::vector<std::string> strings = luaStrings(table);
        // The twelve keys set above fill the twelve quoted values of the table. A text that closed
        // its literal early would change this count or fail the comparison of each decoded value
        // with the text sent.
        ASSERT_EQ(strings.size(), 12u) << table;
        for (const std::string& value : strings) EXPECT_EQ(value, text) << table;
        // Outside the literals only the constructor's own keys and numbers remain.
        EXPECT_NE(table.find(", start=0, end=0, time=0, popup=0, price="), std::string::npos) << table;
    }
}

TEST_F(GoldOfferTest, MonthCardLastDayEndsTheCard) {
    // Day 29 of 30 is still open, so one more addTime() reaches the count. That ends the card: the
    // call returns false, the purchase is cleared and the days go back to 0.
    auto* card = HVRMonthCardInfo::create(
        makeDict({{"itemId", "200500"}, {"times", "29"}, {"count", "30"}, {"available", "1"}, {"accepted", "0"}}));
    EXPECT_TRUE(card->canReward());
    EXPECT_TRUE(card->isAlreadyReward());
    EXPECT_FALSE(card->addTime());
    EXPECT_FALSE(card->getBuy());
    EXPECT_EQ(card->getTimes(), 0);
    EXPECT_FALSE(card->getAccepted());
    EXPECT_FALSE(card->isAlreadyReward());
    EXPECT_FALSE(card->resetCard());
}

TEST_F(GoldOfferTest, MonthCardDays) {
    // The text "true" switches the card on just as "1" does in the other tests.
    auto* card = HVRMonthCardInfo::create(
        makeDict({{"itemId", "200500"}, {"times", "3"}, {"count", "30"}, {"available", "true"}}));
    EXPECT_EQ(card->getItemId(), "200500");
    // 3 becomes 4, still below 30, so the card goes on and today's reward is marked as accepted.
    // resetCard() later clears only that mark and leaves the days at 4.
    EXPECT_TRUE(card->addTime());
    EXPECT_EQ(card->getTimes(), 4);
    EXPECT_TRUE(card->getAccepted());
    EXPECT_FALSE(card->isAlreadyReward());  // taken today
    EXPECT_TRUE(card->resetCard());         // the next day
    EXPECT_FALSE(card->getAccepted());
    EXPECT_TRUE(card->isAlreadyReward());

    // Buying a running card changes nothing; an ended card starts again.
    card->buyCard();
    EXPECT_EQ(card->getTimes(), 4);
    // Without the available key the card is not bought, so 12 of 30 days gives no reward.
    auto* ended = HVRMonthCardInfo::create(makeDict({{"times", "12"}, {"count", "30"}, {"accepted", "1"}}));
    EXPECT_FALSE(ended->canReward());
    EXPECT_FALSE(ended->isAlreadyReward());
    ended->buyCard();
    EXPECT_TRUE(ended->getBuy());
    EXPECT_EQ(ended->getTimes(), 0);
    EXPECT_FALSE(ended->getAccepted());
    EXPECT_TRUE(ended->canReward());
}

TEST_F(GoldOfferTest, MonthCardUpdatesKeepCountAndRewardUnlessSent) {
    Array* rewards = makeArray({makeDict({{"type", "5"}, {"value", "100"}})});
    auto* card = HVRMonthCardInfo::create(
        makeDict({{"itemId", "200500"}, {"times", "2"}, {"count", "30"}, {"available", "1"}, {"reward", rewards}}));
    // count is absent and reward is not an array, so both keep their earlier values while times
    // moves from 2 to 5. The reward is compared by pointer: it must still be the same array
    // object.
    card->setServerInfo(makeDict({{"itemId", "200500"}, {"times", "5"}, {"available", "1"}, {"reward", "junk"}}));
    EXPECT_EQ(card->getCount(), 30);
    EXPECT_EQ(card->getTimes(), 5);
    EXPECT_EQ(card->getReward(), rewards);

    // A null update clears the id, the days and the accepted mark, but leaves the count and the
    // purchase as they were.
    card->setServerInfo(nullptr);
    EXPECT_EQ(card->getItemId(), "");
    EXPECT_EQ(card->getTimes(), 0);
    EXPECT_FALSE(card->getAccepted());
    EXPECT_EQ(card->getCount(), 30);
    EXPECT_TRUE(card->getBuy());

    auto* none = HVRMonthCardInfo::create(nullptr);
    EXPECT_FALSE(none->canReward());
    EXPECT_EQ(none->getReward(), nullptr);
}

TEST_F(GoldOfferTest, FirstPurchaseState) {
    HVRFirstPayInfo* firstPay = HVRFirstPayInfo::create();
    ASSERT_NE(firstPay, nullptr);
    EXPECT_EQ(firstPay->getrewardStatus(), 0);
    firstPay->setrewardStatus(1);
    EXPECT_EQ(firstPay->state, 1);
    Array* rewards = makeArray({"r"});
    // The dictionary carries no status, and parsing sets the state back from 1 to 0.
    firstPay->parse(makeDict({{"firstPayReward", rewards}}));
    EXPECT_EQ(firstPay->getrewardStatus(), 0);
    EXPECT_EQ(firstPay->getReward(), rewards);
}

TEST_F(GoldOfferTest, BadValuesGiveDefaults) {
    // One list serves offers and month cards, so a single dictionary can be given to both.
    const std::initializer_list<const char*> keys = {
        "id", "type", "gold_doller", "dollar", "RMB", "name_doller", "gift", "item", "percent", "price",
        "popup_image", "name", "product_id", "total_gold_value", "start", "end", "time", "bought", "popup",
        "send_mail", "md5", "md5_v3", "equipment", "itemId", "times", "accepted", "count", "available", "reward"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        auto* offer = HVRGoldExchangeItem::create(d);
        std::vector<std::string> fields = splitCsv(offer->toString());
        EXPECT_EQ(fields.size(), 23u);
        EXPECT_EQ(luaStrings(offer->toJson()).size(), 12u);
        auto* card = HVRMonthCardInfo::create(d);
        // The return values are ignored here; the calls must cope with whatever day count was
        // read, and it may not turn negative.
        card->addTime();
        card->resetCard();
        card->buyCard();
        EXPECT_GE(card->getTimes(), 0);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(offer->id, "");
            EXPECT_EQ(offer->start, 0);
            EXPECT_EQ(offer->time, 0);
            EXPECT_FALSE(offer->bought);
            EXPECT_EQ(card->getCount(), 0);
            // An array is the right kind for reward and is accepted, while a dictionary leaves it
            // null.
            EXPECT_EQ(card->getReward() != nullptr, kind == BadValue::Array);
        }
        // Numbers beyond the int range stop at INT_MAX, and the eight-hour shift must not push
        // start past it.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(offer->start, INT_MAX);
            EXPECT_EQ(offer->time, INT_MAX);
            EXPECT_FLOAT_EQ(offer->priceValue, static_cast<float>(INT_MAX));
        }
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(offer->start, 0);
        }
    }
    // A card at the top of the day count neither overflows nor rewards.
    auto* full =
        HVRMonthCardInfo::create(makeDict({{"times", "2147483647"}, {"count", "2147483647"}, {"available", "1"}}));
    // Adding a day to INT_MAX would overflow a signed int; the false result means the card does
    // not run on.
    EXPECT_FALSE(full->addTime());
}

}  // namespace
