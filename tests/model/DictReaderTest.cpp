/*
 * Pins down how single values are read out of a dictionary into typed fields: what counts as
 * present, as a number or as a container, and what happens to the field otherwise. Most tests run
 * a table of cases, putting one value under the key k of a new dictionary and calling one or more
 * readers on it. Fields often start with a marker such as 99, which tells a refused read from one
 * that stored 0. Numbers in exponent form also go through the text helpers of HVRRecordHelpers,
 * which agree with the dictionary readers except past the float range.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

using R = HVRDictReader;
using DictReaderTest = RecordsTest;

// The two readers of an optional key: present at all, or present with a value that is no container.
TEST_F(DictReaderTest, OptionalKeysReadByPresenceOrByValue) {
    // The two flags part only for containers: a dictionary or array under the key makes
    // readIfPresent store 0 or an empty text, while readIfValue leaves the field alone. An empty
    // text is still a value, so both store 0 for it.
    struct Case {
        const char* name;
        Ref* value;           // null: the key is missing
        bool setIfPresent;    // readIfPresent sets the field
        bool setIfValue;      // readIfValue sets the field
        int number;           // what a set int field holds
        std::string text;     // what a set text field holds
    } cases[] = {
        {"missing", nullptr, false, false, 0, ""},
        {"text", String::create("42"), true, true, 42, "42"},
        {"empty text", String::create(""), true, true, 0, ""},
        {"integer object", Integer::create(-7), true, true, -7, "-7"},
        {"dictionary", Dictionary::create(), true, false, 0, ""},
        {"array", Array::create(), true, false, 0, ""},
    };
    for (const Case& c : cases) {
        Dictionary* d = Dictionary::create();
        if (c.value) d->setObject(c.value, "k");
        // 99 and "kept" match no case's result, so an untouched field can be told from one set to
        // 0 or to an empty text.
        int presentNumber = 99, valueNumber = 99;
        std::string presentText = "kept", valueText = "kept";
        EXPECT_EQ(R::readIfPresent(d, "k", presentNumber), c.setIfPresent) << c.name;
        EXPECT_EQ(R::readIfValue(d, "k", valueNumber), c.setIfValue) << c.name;
        R::readIfPresent(d, "k", presentText);
        R::readIfValue(d, "k", valueText);
        EXPECT_EQ(presentNumber, c.setIfPresent ? c.number : 99) << c.name;
        EXPECT_EQ(valueNumber, c.setIfValue ? c.number : 99) << c.name;
        EXPECT_EQ(presentText, c.setIfPresent ? c.text : "kept") << c.name;
        EXPECT_EQ(valueText, c.setIfValue ? c.text : "kept") << c.name;
    }

    // The other field types convert as their getters do; a null dictionary sets nothing.
    Dictionary* d = makeDict({{"big", "9000000000"}, {"half", "2.5"}, {"off", "0"}});
    // Each field starts at a value the read must change. 9000000000 is past the 32-bit range, so a
    // read by way of int would not give it back, and 2.5 is exact in both double and float, which
    // lets EXPECT_EQ compare without a tolerance.
    int64_t big = 0;
    double half = 0;
    float halfFloat = 0;
    bool off = true;
    EXPECT_TRUE(R::readIfValue(d, "big", big));
    EXPECT_TRUE(R::readIfPresent(d, "half", half));
    EXPECT_TRUE(R::readIfPresent(d, "half", halfFloat));
    EXPECT_TRUE(R::readIfValue(d, "off", off));
    EXPECT_EQ(big, 9000000000);
    EXPECT_EQ(half, 2.5);
    EXPECT_EQ(halfFloat, 2.5f);
    EXPECT_FALSE(off);
    EXPECT_FALSE(R::readIfPresent(nullptr, "big", big));
    EXPECT_EQ(big, 9000000000);
}

// The container readers: the presence forms answer null where the key is missing or holds another
// kind; the others answer an empty container there.
TEST_F(DictReaderTest, ContainersReadByPresenceOrAsEmpty) {
    Dictionary* inner = makeDict({{"a", "1"}});
    Array* list = Array::create();
    list->addObject(String::create("x"));
    struct Case {
        const char* name;
        Ref* value;  // null: the key is missing
        bool isDict;
        bool isArray;
    } cases[] = {
        {"missing", nullptr, false, false},
        {"text", String::create("1"), false, false},
        {"empty text", String::create(""), false, false},
        {"integer object", Integer::create(3), false, false},
        {"dictionary", inner, true, false},
        {"empty dictionary", Dictionary::create(), true, false},
        {"array", list, false, true},
        {"empty array", Array::create(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* d = Dictionary::create();
        if (c.value) d->setObject(c.value, "k");
        // Compared by pointer: a found container is the very object stored in the dictionary, not
        // a copy, so a change made through it would show there. An empty container counts as
        // found.
        EXPECT_EQ(R::findDict(d, "k"), c.isDict ? c.value : nullptr);
        EXPECT_EQ(R::findArray(d, "k"), c.isArray ? c.value : nullptr);
        Dictionary* dict = R::getDict(d, "k");
        Array* array = R::getArray(d, "k");
        // getDict and getArray must not answer null for any case; the assertions stop the test
        // here because the count calls below would dereference it.
        ASSERT_NE(dict, nullptr);
        ASSERT_NE(array, nullptr);
        if (c.isDict) EXPECT_EQ(dict, c.value);
        else EXPECT_EQ(dict->count(), 0u);
        if (c.isArray) EXPECT_EQ(array, c.value);
        else EXPECT_EQ(array->count(), 0u);
    }
    EXPECT_EQ(R::findDict(nullptr, "k"), nullptr);
    EXPECT_EQ(R::findArray(nullptr, "k"), nullptr);
    // The result can be used without a null check even when the dictionary itself is null.
    EXPECT_EQ(R::getArray(nullptr, "k")->count(), 0u);
}

// A number under a key: numeric objects that are finite, and texts that are whole decimal numbers.
TEST_F(DictReaderTest, NumbersAreFiniteValuesOrWholeDecimalTexts) {
    // The rows of 308 and 309 nines sit on either side of the largest double, about 1.8e308: 308
    // nines are just under 1e308 and finite, 309 nines are just under 1e309 and overflow. Such an
    // overflow counts as no number, as 1e999 does.
    const struct {
        std::string text;
        bool number;
    } texts[] = {
        {"12", true},   {"-3", true},   {"+7", true},   {"0", true},     {"1.5e3", true}, {"-.5", true},
        {"", false},    {"-", false},   {"+", false},   {"12a", false},  {" 12", false},  {"12 ", false},
        {"nan", false}, {"inf", false}, {"0x1A", false}, {"1e999", false}, {"1.2.3", false},
        {std::string(308, '9'), true},  {"1" + std::string(308, '0'), true},  {std::string(309, '9'), false},
        {std::string(400, '9'), false},
    };
    for (const auto& c : texts) {
        // Only the first 12 characters and the length go into the trace, since some texts run to
        // 400 digits.
        SCOPED_TRACE(c.text.substr(0, 12) + " (" + std::to_string(c.text.size()) + ")");
        EXPECT_EQ(R::isDecimalText(c.text), c.number);
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(c.text), "k");
        EXPECT_EQ(R::hasNumber(d, "k"), c.number);
    }
    // Objects are judged by kind and value: a false flag counts as a number here, although
    // readIfWholeInt refuses a flag, and an infinite double does not count.
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(4), "i");
    d->setObject(Bool::create(false), "b");
    d->setObject(Double::create(std::numeric_limits<double>::infinity()), "inf");
    d->setObject(Float::create(1.5f), "f");
    d->setObject(Dictionary::create(), "dict");
    for (const auto& [key, number] : std::vector<std::pair<std::string, bool>>{
             {"i", true}, {"b", true}, {"inf", false}, {"f", true}, {"dict", false}, {"missing", false}})
        EXPECT_EQ(R::hasNumber(d, key), number) << key;
    EXPECT_FALSE(R::hasNumber(nullptr, "k"));
}

// The checked read: only a whole number within the field's range sets it; nothing is clamped or
// read by its leading digits.
TEST_F(DictReaderTest, WholeIntegersReadOnlyWithinTheFieldsRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // isInt and isInt64 differ where a whole number fits only the wider field: 2147483648 is
    // refused for int, not clamped to 2147483647, yet read as int64. Texts must be digits with at
    // most one sign, so 1e3 and 1.0 are refused though both are whole, while a Double of 3.0 is
    // taken by its value.
    struct Case {
        const char* name;
        Ref* value;  // null: the key is missing
        bool isInt;
        int intValue;
        bool isInt64;
        int64_t int64Value;
    } cases[] = {
        {"12", String::create("12"), true, 12, true, 12},
        {"-5", String::create("-5"), true, -5, true, -5},
        {"+7", String::create("+7"), true, 7, true, 7},
        {"007", String::create("007"), true, 7, true, 7},
        {"int's top", String::create("2147483647"), true, INT_MAX, true, INT_MAX},
        {"int's bottom", String::create("-2147483648"), true, INT_MIN, true, INT_MIN},
        {"past int's top", String::create("2147483648"), false, 0, true, 2147483648LL},
        {"99999999999", String::create("99999999999"), false, 0, true, 99999999999LL},
        {"past int64's top", String::create("9223372036854775808"), false, 0, false, 0},
        {"1e300", String::create("1e300"), false, 0, false, 0},
        {"1e3", String::create("1e3"), false, 0, false, 0},
        {"1.0", String::create("1.0"), false, 0, false, 0},
        {"empty", String::create(""), false, 0, false, 0},
        {"sign alone", String::create("-"), false, 0, false, 0},
        {"+-5", String::create("+-5"), false, 0, false, 0},
        {"leading blank", String::create(" 12"), false, 0, false, 0},
        {"trailing blank", String::create("12 "), false, 0, false, 0},
        {"12abc", String::create("12abc"), false, 0, false, 0},
        {"abc", String::create("abc"), false, 0, false, 0},
        {"0x10", String::create("0x10"), false, 0, false, 0},
        {"nan text", String::create("nan"), false, 0, false, 0},
        {"integer object", Integer::create(-7), true, -7, true, -7},
        {"whole double", Double::create(3.0), true, 3, true, 3},
        {"fraction", Double::create(2.5), false, 0, false, 0},
        {"double past int", Double::create(3e9), false, 0, true, 3000000000LL},
        {"double 2^63", Double::create(9223372036854775808.0), false, 0, false, 0},
        {"huge double", Double::create(1e300), false, 0, false, 0},
        {"not-a-number", Double::create(nan), false, 0, false, 0},
        {"whole float", Float::create(4.0f), true, 4, true, 4},
        {"flag", Bool::create(true), false, 0, false, 0},
        {"dictionary", Dictionary::create(), false, 0, false, 0},
        {"missing", nullptr, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* d = Dictionary::create();
        if (c.value) d->setObject(c.value, "k");
        int number = 99;
        // The double 2^63 is one above INT64_MAX. INT64_MAX itself rounds up to 2^63 when
        // converted to double, so a range check written as value <= INT64_MAX would let it through
        // and the cast would overflow.
        int64_t wide = 99;
        EXPECT_EQ(R::readIfWholeInt(d, "k", number), c.isInt);
        EXPECT_EQ(number, c.isInt ? c.intValue : 99) << "a refused value leaves the field";
        EXPECT_EQ(R::readIfWholeInt(d, "k", wide), c.isInt64);
        EXPECT_EQ(wide, c.isInt64 ? c.int64Value : 99);
    }
    int untouched = 5;
    EXPECT_FALSE(R::readIfWholeInt(nullptr, "k", untouched));
    EXPECT_EQ(untouched, 5);
}

// Checks the conversions from double to the integer fields, then the optional world times.
// Fractions are cut toward zero, so -2.9 gives -2, and not-a-number gives 0, where a plain cast
// would be undefined.
TEST_F(DictReaderTest, SmallConvertersClampAndTruncate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two results have different ranges: 3e9 is clamped to INT32_MAX but fits an unsigned
    // count, 5e9 is clamped in both, and a negative count becomes 0 instead of wrapping round.
    struct Case {
        double value;
        int truncated;
        uint32_t count;
    } cases[] = {
        {0, 0, 0u},
        {2.9, 2, 2u},
        {-2.9, -2, 0u},
        {3e9, INT32_MAX, 3000000000u},
        {5e9, INT32_MAX, UINT32_MAX},
        {-5e9, INT32_MIN, 0u},
        {nan, 0, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRRecordHelpers::truncToInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(HVRRecordHelpers::toUnsigned(c.value), c.count) << c.value;
    }

    // World times of optional keys: milliseconds on the world clock, 0 for 0; a missing key keeps the field.
    double time = 5;
    // The variable carries over from one check to the next: 5 survives the missing key, then the
    // text 0 has to overwrite it, so a missing time and a time of 0 stay distinct.
    EXPECT_FALSE(HVRRecordHelpers::readWorldTimeIfPresent(makeDict({}), "t", time));
    EXPECT_EQ(time, 5);
    EXPECT_TRUE(HVRRecordHelpers::readWorldTimeIfPresent(makeDict({{"t", "0"}}), "t", time));
    EXPECT_EQ(time, 0);
    EXPECT_TRUE(HVRRecordHelpers::readWorldTimeIfPresent(makeDict({{"t", "1700000000500"}}), "t", time));
    EXPECT_EQ(time, HVRRecordHelpers::worldTimeFromMs(1700000000500));
    EXPECT_GT(time, 0);
}

// A number the server quotes in exponent form reads as the same number sent as a value object:
// in range its value, out of range clamped as the readers clamp, never its leading digits. The
// text helpers of the records read texts the same way.
TEST_F(DictReaderTest, ExponentTextsReadAsTheNumberTheyAre) {
    // asInt and asInt64 part once a number outgrows 32 bits: 3e9 stops at INT32_MAX as int but is
    // exact as int64, and 1e19 stops at the top of both, INT64_MAX being about 9.22e18. A read of
    // the leading digits would give 3 and 1.
    const struct {
        const char* text;
        double number;
        int asInt;
        int64_t asInt64;
    } cases[] = {
        {"1e5", 1e5, 100000, 100000},
        {"1.5e3", 1.5e3, 1500, 1500},
        {"-1.5e3", -1.5e3, -1500, -1500},
        {"2.5e-1", 0.25, 0, 0},
        {"3e9", 3e9, INT32_MAX, 3000000000},
        {"1e19", 1e19, INT32_MAX, INT64_MAX},
        {"1e300", 1e300, INT32_MAX, INT64_MAX},
        {"-1e300", -1e300, INT32_MIN, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Dictionary* d = makeDict({{"text", c.text}, {"object", Double::create(c.number)}});
        EXPECT_TRUE(R::hasNumber(d, "text"));
        EXPECT_EQ(R::getInt(d, "text"), c.asInt);
        EXPECT_EQ(R::getInt(d, "object"), c.asInt);
        EXPECT_EQ(R::getInt64(d, "text"), c.asInt64);
        EXPECT_EQ(R::getInt64(d, "object"), c.asInt64);
        EXPECT_EQ(R::getDouble(d, "text"), c.number);
        // Unlike readIfWholeInt, readIfNumber takes exponent texts and clamps: 3e9 sets the field
        // to INT32_MAX and 2.5e-1 sets it to 0.
        int field = 7;
        EXPECT_TRUE(R::readIfNumber(d, "text", field));
        EXPECT_EQ(field, c.asInt);
        EXPECT_EQ(HVRRecordHelpers::parseInt(c.text), c.asInt);
        EXPECT_EQ(HVRRecordHelpers::parseSciNumber(c.text), c.number);
        // Leaves out 1e300 and -1e300: casting a double beyond the float range to float is
        // undefined behaviour. Floats past the range are checked after the loop.
        if (std::fabs(c.number) < 1e30) {
            EXPECT_EQ(HVRRecordHelpers::parseFloat(c.text), static_cast<float>(c.number));
        }
    }
    // Beyond the float range a float reads as the largest float, as a plain huge decimal does.
    Dictionary* floats = makeDict({{"exponent", "1e300"}, {"plain", "1" + std::string(300, '0')}, {"negative", "-1e300"}});
    EXPECT_EQ(R::getFloat(floats, "exponent"), FLT_MAX);
    EXPECT_EQ(R::getFloat(floats, "plain"), FLT_MAX);
    EXPECT_EQ(R::getFloat(floats, "negative"), -FLT_MAX);
    // parseFloat differs from getFloat here: past the float range it answers HUGE_VALF, which is
    // infinity on IEEE platforms, instead of FLT_MAX. parseSciNumber does clamp, to DBL_MAX.
    EXPECT_EQ(HVRRecordHelpers::parseFloat("1e300"), HUGE_VALF);
    EXPECT_EQ(HVRRecordHelpers::parseFloat("1.5e3"), 1500.0f);
    EXPECT_EQ(HVRRecordHelpers::parseSciNumber("1e400"), DBL_MAX);
    // Texts that are no decimal number read as 0 where the old reading took "inf", "nan" or hex.
    for (const char* text : {"inf", "nan", "0x10"}) {
        SCOPED_TRACE(text);
        Dictionary* d = makeDict({{"k", text}});
        // hasNumber is what tells these texts from a real 0; getInt and getDouble answer 0 for
        // both.
        EXPECT_FALSE(R::hasNumber(d, "k"));
        EXPECT_EQ(R::getInt(d, "k"), 0);
        EXPECT_EQ(R::getDouble(d, "k"), 0);
        EXPECT_EQ(HVRRecordHelpers::parseSciNumber(text), 0);
    }
}

// A stored amount is a number of at least 0; anything else answers -1 and is to change nothing.
TEST_F(DictReaderTest, AmountsAreNumbersOfAtLeastZero) {
    // -1 can serve as the refusal because no accepted amount is below 0, and a stored 0 stays a
    // valid amount. Fractions are cut, 2.9 to 2, and 1e300 clamps to INT64_MAX, but -1e300 is
    // refused rather than clamped.
    const struct {
        const char* name;
        Ref* value;  // null: missing
        int64_t amount;
    } cases[] = {
        {"missing", nullptr, -1},
        {"text", String::create("2500"), 2500},
        {"zero", String::create("0"), 0},
        {"negative", String::create("-5"), -1},
        {"negative exponent", String::create("-1e300"), -1},
        {"exponent", String::create("1e5"), 100000},
        {"huge exponent", String::create("1e300"), INT64_MAX},
        {"fraction", String::create("2.9"), 2},
        {"no number", String::create("abc"), -1},
        {"trailing text", String::create("12abc"), -1},
        {"empty", String::create(""), -1},
        {"integer object", Integer::create(40), 40},
        {"negative object", Integer::create(-3), -1},
        {"double object", Double::create(7.5), 7},
        {"not-a-number object", Double::create(std::numeric_limits<double>::quiet_NaN()), -1},
        {"dictionary", Dictionary::create(), -1},
    };
    for (const auto& c : cases) {
        Dictionary* d = Dictionary::create();
        if (c.value) d->setObject(c.value, "k");
        EXPECT_EQ(R::getAmount(d, "k"), c.amount) << c.name;
    }
    EXPECT_EQ(R::getAmount(nullptr, "k"), -1);
}

}  // namespace
