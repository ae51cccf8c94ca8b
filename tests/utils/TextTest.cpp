/*
 * Pins down the text helpers of HVRCommonUtils: splitting, replacing, reading points, cutting by
 * character, comparing versions and casting to a dictionary. Larger tests walk a table of cases
 * with non-fatal checks and stream the input into the message, so a failing row names itself and
 * does not hide the rows after it. The two splitters follow different rules, and their tables keep
 * them apart: one drops empty pieces and takes the separator as a set of characters, the other
 * keeps them and matches the separator whole. Two small adapters turn both results into string
 * vectors that compare with plain lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextTest : public EngineTest {};

// Starts from an empty vector on each call because splitString appends; a reused one would carry
// the pieces of one case into the next.
std::vector<std::string> piecesOf(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, separator, pieces);
    return pieces;
}

// The cast is unchecked, so this holds only for arrays whose elements are all String. The texts
// are copied out, so the result does not depend on how long the array lives.
std::vector<std::string> partsOf(Array* parts) {
    std::vector<std::string> texts;
    for (Ref* part : *parts) texts.push_back(static_cast<String*>(part)->getString());
    return texts;
}

using Texts = std::vector<std::string>;

TEST_F(TextTest, SplitStringDropsEmptyPieces) {
    struct Case {
        std::string text;
        std::string separator;
        Texts pieces;
    } cases[] = {
        {"1;2;3", ";", {"1", "2", "3"}},
        {"a,,b,", ",", {"a", "b"}},
        {",,a,b", ",", {"a", "b"}},
        {"", ";", {}},
        {";", ";", {}},
        {";;;", ";", {}},
        {"abc", ";", {"abc"}},
        {"1|2#3||4", "|#", {"1", "2", "3", "4"}},  // every separator character delimits
        {"|#a|#b|#", "|#", {"a", "b"}},
        {" a  b ", " ", {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(piecesOf(c.text, c.separator), c.pieces) << c.text;

    // Pieces are appended to what the vector holds.
    std::vector<std::string> pieces{"kept"};
    HVRCommonUtils::splitString("a;b", ";", pieces);
    EXPECT_EQ(pieces, (Texts{"kept", "a", "b"}));
}

TEST_F(TextTest, SplitKeepsEmptyParts) {
    struct Case {
        std::string text;
        std::string separator;
        Texts parts;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"abc", ",", {"abc"}},
        {"", ",", {""}},
        {",a,", ",", {"", "a", ""}},
        {"a||b|c", "||", {"a", "b|c"}},  // the whole separator, not its characters
    };
    for (const Case& c : cases) EXPECT_EQ(partsOf(HVRCommonUtils::split(c.text, c.separator)), c.parts) << c.text;
}

TEST_F(TextTest, ReplacingNeverRescansInsertedText) {
    EXPECT_EQ(HVRCommonUtils::replaceString("one\ntwo\nthree", "\n", " "), "one two three");
    // Each of the three letters becomes two, giving six. Searching again inside the inserted text
    // would find a new match every time and never finish.
    EXPECT_EQ(HVRCommonUtils::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(HVRCommonUtils::replaceString("abab", "ab", "b"), "bb");
    // An empty search text counts as no match, so the input comes back unchanged.
    EXPECT_EQ(HVRCommonUtils::replaceString("abc", "", "x"), "abc");
    EXPECT_EQ(HVRCommonUtils::replaceString("abc", "z", "x"), "abc");

    std::string text = "{0} and {0}";
    std::string& result = HVRCommonUtils::StringReplace(text, "{0}", "{0}{0}");
    // StringReplace edits its argument and returns a reference to that same string; equal
    // addresses show that no copy is handed back.
    EXPECT_EQ(&result, &text);
    EXPECT_EQ(text, "{0}{0} and {0}{0}");
}

TEST_F(TextTest, PointsFromText) {
    struct Case {
        std::string text;
        std::string separator;
        Vec2 point;
    } cases[] = {
        {"12.5,7", ",", Vec2(12.5f, 7)},
        {"-3,4,9", ",", Vec2(-3, 9)},    // first and last piece
        {"5", ",", Vec2(5, 5)},          // one piece is both
        {"x,2", ",", Vec2(0, 2)},        // not a number reads 0
        {",,", ",", Vec2(0, 0)},         // no pieces at all
        {"", ",", Vec2(0, 0)},
        {"1e2;0.25", ";", Vec2(100, 0.25f)},
    };
    // The fractions in the table, .5 and .25, are exact in binary, so the comparison needs no
    // tolerance.
    for (const Case& c : cases) EXPECT_EQ(HVRCommonUtils::getPointByString(c.text, c.separator), c.point) << c.text;
}

TEST_F(TextTest, SubstringsByCharacter) {
    // Three characters of three bytes each, so character n starts at byte 3n and the text from
    // character 1 is substr(3).
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";
    // Only two characters are left after the first, so a count of 5 is cut to them.
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8(chinese, 1, 5), chinese.substr(3));
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8(chinese, 0, 1), chinese.substr(0, 3));
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8(chinese, 3, 1), "");
    // A negative start gives an empty text here, unlike HVRUtf8Utils::utf8sub, which takes it as
    // 0.
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8(chinese, -1, 1), "");
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8("", 0, 1), "");
    EXPECT_EQ(HVRCommonUtils::subStrByUtf8("abc", 1, 1), "b");
}

TEST_F(TextTest, VersionsCompareAsNumbersWithThreeComponents) {
    struct Case {
        const char* wanted;
        const char* app;
        bool atLeast;
    } cases[] = {
        {"1.2.3", "1.10.0", true},  // 10 > 2 as numbers, not as text
        {"1.2.3", "1.2.3", true},
        {"1.2.3", "1.2.4", true},
        {"1.2.3", "2.0.0", true},
        {"1.2.10", "1.2.3", false},
        {"1.2.3", "1.2.2", false},
        {"1.2.3", "0.9.9", false},
        {"1.2.3", "1.2", false},     // not three components
        {"1.2", "1.2.3", false},
        {"1.2.3", "1.2.3.4", false},
        {"1.2.x", "1.2.3", false},   // not numeric
        {"1.2.3", "1.2.3b", false},
        {"", "1.2.3", false},
    };
    // The required version comes first, the app's second. A side that is not three numeric
    // components makes the answer false even where the numbers would do: 1.2.3 is refused against
    // a wanted 1.2.
    for (const Case& c : cases)
        EXPECT_EQ(HVRCommonUtils::checkVersion(c.wanted, c.app), c.atLeast) << c.wanted << " vs app " << c.app;
}

// Unlike checkVersion, this comparison takes versions of different lengths and reads a missing
// component as 0, so 1.2 equals 1.2.0. Rely on the sign of the result only, not on its size.
TEST_F(TextTest, CompareVersionStaysNumeric) {
    EXPECT_LT(HVRCommonUtils::compareVersion("1.2.3", "1.2.10"), 0);
    EXPECT_GT(HVRCommonUtils::compareVersion("1.10", "1.9.9"), 0);
    EXPECT_EQ(HVRCommonUtils::compareVersion("1.2", "1.2.0"), 0);
}

// Callers can use the result without a null check: null and an object of another type both give an
// empty dictionary, while a real dictionary comes back as the same object, not as a copy.
TEST_F(TextTest, CastDictNeverAnswersNull) {
    Dictionary* empty = HVRCommonUtils::castDict(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);

    Dictionary* fromText = HVRCommonUtils::castDict(String::create("not a dictionary"));
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(fromText->count(), 0u);

    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create("v"), "k");
    EXPECT_EQ(HVRCommonUtils::castDict(dict), dict);
}

}  // namespace
