/*
 * Checks HVRIniParser from table text to finished value: cutting lines into keys and values,
 * choosing a key's force variant, expanding line breaks and placeholders, and choosing the file to
 * read. getLang answers with the stored text, its escapes untouched, while getObjectByKey answers
 * with the expanded text, so comparing the two separates reading from expanding. Where cases run
 * under SCOPED_TRACE, a failure names its case. The force test also sets the global player force
 * and a stored setting before each lookup, because both outlive a single case.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class IniParserTest : public EngineTest {
protected:

    // Writes the table text into the test's folder and reads it back through the file path.
    HVRIniParser* load(const std::string& content) {
        // Each load overwrites the same file, so a test with several tables relies on initWithFile
        // having read the text before the next load.
        std::string path = writableDir + "table.ini";
        // The EXPECT form is needed because ASSERT returns without a value, which a function
        // returning a pointer cannot do. After a failure the test therefore goes on.
        EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(content, path));
        HVRIniParser* table = HVRIniParser::create();
        EXPECT_TRUE(table->initWithFile(path));
        return table;
    }
};

struct LineCase {
    const char* name;
    // A std::string rather than a C string, so that a NUL inside the text survives.
    std::string content;
    std::vector<std::pair<std::string, std::string>> present;  ///< key -> raw value
    // Keys that must answer "". An empty value answers the same, so the size is what shows that
    // nothing extra was stored.
    std::vector<std::string> absent;
    // The number of distinct keys, not of lines: "k=1" followed by "k=2" counts as 1.
    size_t size;
};

TEST_F(IniParserTest, LinesAreCutAtLineEndsAndTheFirstTwoEqualSigns) {
    // The NUL case gives its length, 8, because the constructor would otherwise stop at the first
    // NUL. The byte-order mark is a literal of its own because the "f" of "first" is a hex digit
    // and would be read as part of the \xBF escape.
    const std::vector<LineCase> cases = {
        {"CRLF ends a line once", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, {"a=1", "1\r"}, 2},
        {"lone CR", "a=1\rb=2\r", {{"a", "1"}, {"b", "2"}}, {}, 2},
        {"NUL ends a line", std::string("a=1\0b=2\0", 8), {{"a", "1"}, {"b", "2"}}, {}, 2},
        {"byte-order mark is stripped", "\xEF\xBB\xBF" "first=1\nsecond=2\n", {{"first", "1"}, {"second", "2"}},
         {"\xEF\xBB\xBF" "first"}, 2},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}, {}, 0},
        {"=x stores the empty key", "=x\n", {{"", "x"}}, {}, 1},
        {"x= stores an empty value", "x=\n", {{"x", ""}}, {}, 1},
        {"a=b=c keeps the second piece", "a=b=c\n", {{"a", "b"}}, {"b", "c"}, 1},
        {"a==c keeps the empty second piece", "a==c\n", {{"a", ""}}, {}, 1},
        {"a repeated key: the last wins", "k=1\nk=2\n", {{"k", "2"}}, {}, 1},
        {"blank-only lines are skipped", "  \n\t\n \t \n\n\nk=v\n", {{"k", "v"}}, {" ", "  "}, 1},
        {"lines without = are skipped", "just text\n;comment\n[section]\nk=v\n", {{"k", "v"}}, {"just text"}, 1},
        {"a semicolon line with = is a key", ";c=d\n", {{";c", "d"}}, {}, 1},
        {"blanks are kept", "key = value \n", {{"key ", " value "}}, {"key"}, 1},
        {"a blank line holding = is a line", " = \n", {{" ", " "}}, {}, 1},
        {"the last line needs no line end", "a=1\nlast=9", {{"a", "1"}, {"last", "9"}}, {}, 2},
        {"one line without any line end", "only=1", {{"only", "1"}}, {}, 1},
        {"backslash n stays raw while reading", "k=one\\ntwo\n", {{"k", "one\\ntwo"}}, {}, 1},
        {"UTF-8 texts are bytes", "115602=中文\n", {{"115602", "中文"}}, {}, 1},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        HVRIniParser* table = load(c.content);
        EXPECT_EQ(table->size(), c.size);
        // getLang is used because getObjectByKey would expand the raw backslash n and answers ""
        // for the empty key.
        for (const auto& [key, value] : c.present) EXPECT_EQ(table->getLang(key), value) << "key '" << key << "'";
        for (const std::string& key : c.absent) EXPECT_EQ(table->getLang(key), "") << "key '" << key << "'";
    }
}

TEST_F(IniParserTest, LookUpExpandsLineBreaksAndAnswersEmptyForMissingOrEmptyKeys) {
    // In the file, k holds one\ntwo\\n with real backslashes. The first \n becomes a line break;
    // of the two later backslashes the first stays and the second forms a break with the n, so a
    // backslash cannot escape another one.
    HVRIniParser* table = load("k=one\\ntwo\\\\n\n=empty key\nx=\n");
    EXPECT_EQ(table->getObjectByKey("k"), "one\ntwo\\\n");
    EXPECT_EQ(table->getObjectByKey("missing"), "");
    EXPECT_EQ(table->getObjectByKey("x"), "");
    // The empty key is stored but never looked up.
    EXPECT_EQ(table->getLang(""), "empty key");
    EXPECT_EQ(table->getObjectByKey(""), "");
    EXPECT_EQ(table->getObjectByKey("", std::vector<std::string>{"a"}), "");
}

TEST_F(IniParserTest, ForceVariantComesFromThePlayerOrTheStoredForce) {
    struct Case {
        int playerForce;
        int storedForce;  ///< "user_shili"; -1 leaves it unset
        std::string key;
        std::string expected;
    };
    // The key with "_" and the force added is tried first, then the plain key. The stored force
    // counts when the player's is 0: {0, 2} reads 500_2, but {3, 2} finds no 500_3 and falls back
    // to 500 without trying the stored 2. Asking for "500_2" under force 2 looks for 500_2_2, then
    // finds the key as given.
    const std::vector<Case> cases = {
        {2, -1, "500", "force two"},  {2, -1, "501", "only plain"}, {0, 2, "500", "force two"},
        {0, 2, "501", "only plain"},  {0, -1, "500", "plain"},      {0, 0, "500", "plain"},
        {3, -1, "500", "plain"},      {2, 3, "500", "force two"},   {3, 2, "500", "plain"},
        {2, -1, "500_2", "force two"}, {2, -1, "missing", ""},
        // A variant without its plain key, keys that hold "_" themselves, a force of two digits.
        {2, -1, "600", "variant only"}, {3, -1, "600", ""},       {2, -1, "a_b", "ab two"},
        {3, -1, "a_b", "ab"},           {2, -1, "a", ""},         {12, -1, "500", "force twelve"},
        {1, -1, "500", "plain"},
    };
    HVRIniParser* table = load(
        "500=plain\n500_2=force two\n501=only plain\n600_2=variant only\na_b=ab\na_b_2=ab two\n"
        "500_12=force twelve\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.playerForce << " stored " << c.storedForce << " key "
                                        << c.key);
        HVRGlobalData::shared()->setPlayerForce(c.playerForce);
        // Removing the setting keeps the value of an earlier case from leaking into one that wants
        // it unset.
        if (c.storedForce < 0)
            UserDefault::getInstance()->deleteValueForKey("user_shili");
        else
            UserDefault::getInstance()->setIntegerForKey("user_shili", c.storedForce);
        EXPECT_EQ(table->getLang(c.key), c.expected);
        EXPECT_EQ(table->getObjectByKey(c.key), c.expected);
        // An empty argument list must give the same text as the overload without arguments.
        EXPECT_EQ(table->getObjectByKey(c.key, std::vector<std::string>{}), c.expected);
    }

    // A variant that a later text adds applies to the key read before.
    HVRGlobalData::shared()->setPlayerForce(2);
    // parseText adds to the table instead of replacing it. Under force 2, "501" answered "only
    // plain" above, so an answer remembered from then would fail here.
    table->parseText("501_2=later two\n");
    EXPECT_EQ(table->getLang("501"), "later two");
}

TEST_F(IniParserTest, PlaceholdersAreFilledInOnePassOverTheStoredText) {
    struct Case {
        const char* key;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // With {"{1}", "b"}, filling one argument after the other would turn "{1} and {1}" into "b and
    // b"; a single pass gives "{1} and b". A placeholder without an argument stays as written, as
    // do those with a leading zero, a blank, a sign or no closing brace. The number in "huge" is
    // too large even for 64 bits and must stay too.
    const std::vector<Case> cases = {
        {"two", {"a", "b"}, "a and b"},
        {"two", {"a"}, "a and {1}"},
        {"two", {}, "{0} and {1}"},
        {"two", {"a", "b", "c"}, "a and b"},
        // An inserted argument is never read again: neither its placeholders nor its escapes.
        {"two", {"{1}", "b"}, "{1} and b"},
        {"two", {"x\\ny", "b"}, "x\\ny and b"},
        {"two", {"{0}", "{0}"}, "{0} and {0}"},
        {"reversed", {"a", "b"}, "b before a"},
        {"repeated", {"a"}, "a-a-a"},
        {"break", {"7"}, "Line 7\nnext"},
        {"odd", {"a", "b"}, "{01} { 0} {-1} {x} {0 a"},
        {"tail", {"a"}, "end {"},
        {"ten", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten/{11}"},
        {"huge", {"a"}, "{99999999999999999999}"},
        {"adjacent", {"a", "b"}, "ab{}"},
        {"empty", {"a"}, ""},
        {"missing", {"a"}, ""},
    };
    // The doubled backslash in "break" puts a backslash and an n into the file; a real line end
    // there would cut the entry in two.
    HVRIniParser* table = load(
        "two={0} and {1}\n"
        "reversed={1} before {0}\n"
        "repeated={0}-{0}-{0}\n"
        "break=Line {0}\\nnext\n"
        "odd={01} { 0} {-1} {x} {0 a\n"
        "tail=end {\n"
        "ten={10}/{11}\n"
        "huge={99999999999999999999}\n"
        "adjacent={0}{1}{}\n"
        "empty=\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table->getObjectByKey(c.key, c.arguments), c.expected);
    }
}

TEST_F(IniParserTest, ParseWithFileFallsBackToTheSecondPathAndHandsOverOneReference) {
    FileUtils* files = FileUtils::getInstance();
    std::string first = writableDir + "first.ini";
    std::string second = writableDir + "second.ini";
    std::string empty = writableDir + "empty.ini";
    ASSERT_TRUE(files->writeStringToFile("k=first\n", first));
    ASSERT_TRUE(files->writeStringToFile("k=second\n", second));
    ASSERT_TRUE(files->writeStringToFile("", empty));
    struct Case {
        std::string first, second, expected;  ///< expected "" means no table
    };
    // A first path that is missing, empty or a folder leads to the second; when neither gives a
    // table, the answer is null.
    const std::vector<Case> cases = {
        {first, second, "first"},
        {writableDir + "missing.ini", second, "second"},
        {empty, second, "second"},
        {writableDir, second, "second"},  // a folder is not a file
        {writableDir + "missing.ini", writableDir + "missing2.ini", ""},
        {empty, empty, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        HVRIniParser* table = HVRIniParser::parseWithFile(c.first, c.second);
        if (c.expected.empty()) {
            EXPECT_EQ(table, nullptr);
            // There is no table to look into or release in this case.
            continue;
        }
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getObjectByKey("k"), c.expected);
        // A count of 1 outside the autorelease pool means the caller owns the sole reference and
        // has to release it, as is done below.
        EXPECT_EQ(table->getReferenceCount(), 1u);
        EXPECT_FALSE(AutoreleasePool::getInstance()->contains(table));
        table->release();
    }
    // Paths are resolved through the search paths, as the packaged tables are.
    HVRIniParser* packaged = HVRIniParser::parseWithFile("local/text_en.ini", "");
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(packaged->getObjectByKey("confirm"), "OK");
    packaged->release();
}

TEST_F(IniParserTest, ReplaceAndSplitHelpers) {
    struct Replace {
        std::string text, from, to, expected;
    };
    // The search goes on behind the inserted text: "aaa" with "a" to "aa" gives six letters, where
    // searching the new text again would never end. An empty search text changes nothing.
    for (const Replace& c : std::vector<Replace>{{"aaa", "a", "aa", "aaaaaa"},
                                                  {"a\\nb\\n", "\\n", "\n", "a\nb\n"},
                                                  {"abc", "", "x", "abc"},
                                                  {"abab", "ab", "", ""},
                                                  {"xyz", "q", "r", "xyz"}}) {
        // stringReplace edits its argument in place, so it works on a copy and the message can
        // still show the original.
        std::string text = c.text;
        HVRIniParser::stringReplace(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text << " " << c.from << " -> " << c.to;
    }
    struct Split {
        std::string text, separator;
        std::vector<std::string> expected;
    };
    // A text with n separators gives n + 1 pieces, empty ones included, so "a==b" gives three and
    // an empty text gives one empty piece.
    for (const Split& c : std::vector<Split>{{"a=b=c", "=", {"a", "b", "c"}},
                                              {"=x", "=", {"", "x"}},
                                              {"x=", "=", {"x", ""}},
                                              {"a==b", "=", {"a", "", "b"}},
                                              {"plain", "=", {"plain"}},
                                              {"", "=", {""}},
                                              {"a::b", "::", {"a", "b"}}}) {
        // The piece already present shows that splitString appends to the vector without clearing
        // it.
        std::vector<std::string> pieces{"kept"};
        HVRIniParser::splitString(c.text, c.separator, pieces);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
    struct Number {
        int number;
        const char* text;
    };
    // INT_MIN is included because its positive counterpart does not fit an int, so a conversion
    // that negates first would overflow.
    for (const Number& c : {Number{0, "0"}, Number{7, "7"}, Number{12, "12"}, Number{-3, "-3"},
                            Number{INT_MAX, "2147483647"}, Number{INT_MIN, "-2147483648"}})
        EXPECT_EQ(HVRIniParser::NUMTOSTR(c.number), c.text);
}

}  // namespace
