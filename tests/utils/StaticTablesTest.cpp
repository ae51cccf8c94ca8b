/*
 * Checks the constant tables and the small look-up functions over them. Sizes, first and last
 * entries and spellings are pinned, because a shifted or missing entry would still compile. The
 * look-ups are tried with known and unknown keys, and the number suffixes at the edges of their
 * ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>

#include "Ext/HVRStaticTables.h"
#include "Ext/HVRUtf8Utils.h"

using namespace HVRStaticTables;
using engine::Color3B;

namespace {

// Taking the array by reference lets the compiler deduce N, so the whole declared size is walked.
// The null check is an ASSERT because building a std::string from a null pointer is undefined; it
// leaves this helper only, and the calling test goes on with the next table.
template <size_t N>
void expectAllFilled(const char* const (&table)[N], const char* what) {
    for (size_t i = 0; i < N; ++i) {
        ASSERT_NE(table[i], nullptr) << what << " " << i;
        EXPECT_NE(std::string(table[i]), "") << what << " " << i;
    }
}

TEST(StaticTablesTest, EveryTableIsFilledToItsSize) {
    // A table with fewer initialisers than its size would leave null entries at its end.
    expectAllFilled(kAnalyticsScreens, "screen");
    expectAllFilled(kBigNumberSuffixesLatin, "latin suffix");
    expectAllFilled(kBigNumberSuffixesChinese, "chinese suffix");
    expectAllFilled(flags, "flag");
    expectAllFilled(kMagnitudeSuffixesCommon, "common suffix");
    expectAllFilled(kSharedItemIds, "item id");
    expectAllFilled(kSharedTextKeys, "text key");
    EXPECT_EQ(kMagnitudeSuffixes[kMagnitudeSuffixCount - 1], 'E');
    EXPECT_EQ(kAnalyticsScreens[kAnalyticsScreenCount - 1], std::string("OthPTroop_Info"));
    EXPECT_EQ(flags[kFlagCount - 1], std::string("Knight"));
    EXPECT_EQ(kBigNumberSuffixesLatin[kBigNumberSuffixCount - 1], std::string("hhhhh"));
    EXPECT_EQ(kBigNumberSuffixesChinese[kBigNumberSuffixCount - 1], std::string("赫赫赫赫赫"));
}

TEST(StaticTablesTest, AnalyticsScreenNamesAreDistinctAndKeepTheirSpelling) {
    std::set<std::string> names(std::begin(kAnalyticsScreens), std::end(kAnalyticsScreens));
    // A set drops duplicates, so its size equals the table's count only if the names are all
    // different.
    EXPECT_EQ(names.size(), kAnalyticsScreenCount);
    for (const char* name : {"Ptroop_Recall", "Pcity_Addbkmk", "PTroop", "PCity", "PCity_Enter", "BlockFnctnl"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(kAnalyticsScreens[0], std::string("BlockFnctnl"));
    EXPECT_EQ(std::string(kTimingKeySeparator), "@#$!~4r");
}

TEST(StaticTablesTest, PaletteHoldsBothCityTintTables) {
    EXPECT_EQ(cityTints()[0], Color3B(125, 118, 114));
    EXPECT_EQ(cityTints()[18], Color3B(7, 216, 219));
    EXPECT_EQ(cityBlinkTints()[0], Color3B(64, 59, 56));
    EXPECT_EQ(cityBlinkTints()[18], Color3B(1, 144, 147));
    // The last palette entry is also the last blink tint, which ties the end of that table to the
    // end of the palette.
    EXPECT_EQ(kPalette[kPaletteSize - 1], Color3B(1, 144, 147));
    EXPECT_EQ(kBrownColor, Color3B(119, 33, 0));
    EXPECT_EQ(kBlackColor, Color3B(0, 0, 0));
    EXPECT_EQ(kSize128x64, engine::Size(128, 64));
}

// Keys without an entry give a null pointer, not an empty text, so callers have to test the result
// before using it.
TEST(StaticTablesTest, KeyedLookUps) {
    EXPECT_STREQ(marchActionTextKey("camp"), "108618");
    EXPECT_STREQ(marchActionTextKey("return"), "108572");
    EXPECT_EQ(marchActionTextKey("attack"), nullptr);
    EXPECT_STREQ(offsetByNumber(303), "223,38");
    EXPECT_STREQ(offsetByNumber(309), "214,45");
    EXPECT_EQ(offsetByNumber(305), nullptr);
    EXPECT_STREQ(paymentChannel(2), "skrill,Skrill");
    EXPECT_EQ(paymentChannel(0), nullptr);
    EXPECT_STREQ(productPrice("zuanshi_8"), "0.99");
    EXPECT_STREQ(productPrice("zuanshi_6"), "24.99");
    EXPECT_EQ(productPrice("zuanshi_7"), nullptr);
}

TEST(StaticTablesTest, BigNumberSuffixes) {
    // The index counts the full groups of three digits: 1e9 has three and gives "G", 1.5e297 has
    // 99 and gives the last entry. Values below 1000, negative ones included, get the blank.
    // Nothing is rounded up, so 999999 stays at "K". Past the tables the index is -1 and the
    // suffix is empty.
    struct Case {
        double value;
        const char* latin;
        const char* chinese;
    } cases[] = {
        {-5, " ", " "},
        {0, " ", " "},
        {999, " ", " "},
        {999.99, " ", " "},
        {1000, "K", "千"},
        {999999, "K", "千"},
        {1e6, "M", "百万"},
        {1e9, "G", "十亿"},
        {1e12, "T", "钛"},
        {1e15, "a", "锕"},
        {1.5e81, "aa", "锕锕"},
        {1.5e297, "hhhhh", "赫赫赫赫赫"},
        {2e300, "", ""},  // past the tables
        {HUGE_VAL, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(bigNumberSuffix(c.value, false), c.latin) << c.value;
        EXPECT_STREQ(bigNumberSuffix(c.value, true), c.chinese) << c.value;
    }
    EXPECT_EQ(bigNumberSuffixIndex(1e9), 3);
    EXPECT_EQ(bigNumberSuffixIndex(2e300), -1);
    // Past the blank, every Chinese suffix is whole characters of three bytes.
    for (size_t i = 1; i < kBigNumberSuffixCount; ++i) {
        const std::string suffix = kBigNumberSuffixesChinese[i];
        EXPECT_EQ(HVRUtf8Utils::strlen(suffix) * 3, suffix.size()) << suffix;
    }
}

TEST(StaticTablesTest, LocalisationFiles) {
    // The two constants are joined without a separator, so the folder has to keep its trailing
    // slash.
    EXPECT_EQ(std::string(kLocalFolder) + kDatabaseFileName, "local/database.local.xml");
    EXPECT_STREQ(kAnalyticsDefaultCategory, "System");
    EXPECT_STREQ(kScreenNone, "none");
    EXPECT_STREQ(kScreenWorld, "screen_world");
}

}  // namespace
