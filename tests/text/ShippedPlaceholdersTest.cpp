/*
 * Scans the C++ sources for calls that fill placeholders in a text and checks that the shipped
 * text tables still carry each of those placeholders. filledPlaceholders() walks a folder and
 * hands each source to addCalls(), which uses braceListSize() to count the arguments and records
 * the call sites in a Fills map. missingPlaceholders() then holds that map against one table. The
 * first test runs this chain over the real sources and tables, and the other two feed its halves
 * small made-up input, so that a scanner that finds nothing cannot pass unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The placeholder numbers the sources fill for each text key: text("key", {a, b}) fills {0} and
// {1}; textFromOne("key", {a, b}) fills {1} and {2}. Each call site is kept as "file:line".
using Fills = std::map<std::string, std::map<int, std::set<std::string>>>;

// The number of top-level items of the brace list that starts at text[open] ('{'); -1 when it
// does not close.
int braceListSize(const std::string& text, size_t open) {
    // Just the commas at depth 1 separate items. In {a, f(b, c), "x,y"} the comma inside f() is at
    // depth 2 and the one in the string is skipped, which leaves two commas and so three items.
    int depth = 0;
    int items = 0;
    // Tells {} with 0 items from {a} with 1, as neither has a comma.
    bool content = false;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // Runs to the closing quote, stepping over escaped characters, so that brackets and
            // commas inside a literal do not count.
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            content = true;
            continue;
        }
        if (c == '{' || c == '(' || c == '[') {
            // At the list's own opening brace the depth is still 0, so that brace is not taken for
            // content.
            if (depth == 1) content = true;
            ++depth;
            continue;
        }
        if (c == '}' || c == ')' || c == ']') {
            // One counter serves all three bracket kinds; it returns to 0 at the brace that closes
            // the list.
            if (--depth == 0) return content ? items + 1 : 0;
            continue;
        }
        if (depth == 1 && c == ',') ++items;
        if (depth == 1 && !std::isspace(static_cast<unsigned char>(c))) content = true;
    }
    return -1;
}

// The cast is needed because isalnum() is undefined for negative char values, which bytes beyond
// ASCII can give.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// May return text.size(), so the callers test the position before they read from it.
size_t skipSpaces(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Adds the fills of every call text("key", {...}) or textFromOne("key", {...}) in the source.
void addCalls(const std::string& source, const std::string& where, Fills& fills) {
    for (const std::string name : {"text(", "textFromOne("}) {
        const int first = name == "textFromOne(" ? 1 : 0;
        for (size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
            // Passes over longer names that end the same way, such as context(, but accepts
            // H::text(, since a colon is no word character.
            if (at > 0 && isWordChar(source[at - 1])) continue;
            size_t i = skipSpaces(source, at + name.size());
            // A call counts when its key is a string literal and a brace list follows; a key held
            // in a variable is passed over.
            if (i >= source.size() || source[i] != '"') continue;
            const size_t keyEnd = source.find('"', i + 1);
            if (keyEnd == std::string::npos) continue;
            const std::string key = source.substr(i + 1, keyEnd - i - 1);
            i = skipSpaces(source, keyEnd + 1);
            if (i >= source.size() || source[i] != ',') continue;
            i = skipSpaces(source, i + 1);
            if (i >= source.size() || source[i] != '{') continue;
            const int count = braceListSize(source, i);
            const long line = std::count(source.begin(), source.begin() + static_cast<long>(at), '\n') + 1;
            // An empty list gives 0 and an unclosed one -1, and in both cases the loop adds
            // nothing. Sites are a set, so two calls on one line count once.
            for (int n = first; n < first + count; ++n) fills[key][n].insert(where + ":" + std::to_string(line));
        }
    }
}

Fills filledPlaceholders(const fs::path& root) {
    Fills fills;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        const std::string extension = file.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        addCalls(buffer.str(), fs::relative(file.path(), root).string(), fills);
    }
    return fills;
}

// "key {n} (where)" for each filled placeholder a table's text of that key does not carry; keys
// the table lacks are not its concern.
std::vector<std::string> missingPlaceholders(const Fills& fills, const HVRIniParser& table) {
    // The map's order makes the result sorted by key and then by number, which the tests rely on
    // when they compare whole lists.
    std::vector<std::string> missing;
    for (const auto& [key, numbers] : fills) {
        const std::string* text = table.findText(key);
        if (!text) continue;
        for (const auto& [n, sites] : numbers)
            if (text->find("{" + std::to_string(n) + "}") == std::string::npos)
                missing.push_back(key + " {" + std::to_string(n) + "} (" + *sites.begin() + ")");
    }
    return missing;
}

class ShippedPlaceholdersTest : public EngineTest {};

TEST_F(ShippedPlaceholdersTest, EveryPlaceholderTheCodeFillsStandsInTheShippedTexts) {
    const fs::path source(HVR_SOURCE_DIR);
    const Fills fills = filledPlaceholders(source / "Classes");
    // Stops a run that found no calls, which would otherwise pass with nothing to check; at() on
    // the next line also needs the key.
    ASSERT_TRUE(fills.count("105324")) << "no filled text found under " << (source / "Classes");
    EXPECT_EQ(fills.at("105324").begin()->first, 1) << "the maintenance minutes are {1}";

    int tables = 0;
    int checkedKeys = 0;
    for (const auto& file : fs::directory_iterator(source / "Resources" / "local")) {
        const std::string name = file.path().filename().string();
        // rfind() with position 0 tests whether the name starts with "text_".
        if (name.rfind("text_", 0) != 0 || file.path().extension() != ".ini") continue;
        HVRIniParser* table = HVRIniParser::create();
        ASSERT_TRUE(table->initWithFile(file.path().string())) << name;
        ++tables;
        // Adds 1 for each key in each table, so a key that two tables carry counts twice.
        for (const auto& entry : fills) checkedKeys += table->findText(entry.first) != nullptr;
        for (const std::string& gap : missingPlaceholders(fills, *table)) ADD_FAILURE() << name << ": " << gap;
    }
    // These minimums fail the test when the folder holds too few tables or the tables share hardly
    // any key with the sources.
    EXPECT_GE(tables, 2);
    EXPECT_GE(checkedKeys, 5) << "the shipped texts carry the filled keys";
}

TEST_F(ShippedPlaceholdersTest, ATextThatLostItsPlaceholderIsFound) {
    Fills fills;
    fills["105324"][1].insert("push");
    fills["104100"][0].insert("a");
    fills["104100"][1].insert("b");
    // No table below has this key, so it must never be reported.
    fills["absent"][0].insert("c");
    struct Case {
        const char* table;
        std::vector<std::string> missing;
    };
    // In the second row 105324 still has a placeholder, but {0} does not make up for the lost {1}.
    const Case cases[] = {
        {"105324=In {1} minutes.\n104100=Use {0} to gain {1}.\n", {}},
        {"105324=In {0} minutes.\n104100=Use {0} to gain {1}.\n", {"105324 {1} (push)"}},
        {"105324=In minutes.\n104100=Use {0} to gain.\n", {"104100 {1} (b)", "105324 {1} (push)"}},
    };
    for (const Case& c : cases) {
        HVRIniParser* table = HVRIniParser::create();
        table->parseText(c.table);
        EXPECT_EQ(missingPlaceholders(fills, *table), c.missing) << c.table;
    }
}

TEST_F(ShippedPlaceholdersTest, CallSitesCountTheirArguments) {
    struct Case {
        const char* source;
        std::map<int, size_t> numbers;  ///< placeholder -> call sites
    };
    // The third row has its key on the next line and a nested g({1, 2}), which is one argument;
    // with h[3] that makes two.
    const Case cases[] = {
        {R"(H::text("k", {a, f(b, c), "x,y"});)", {{0, 1}, {1, 1}, {2, 1}}},
        {R"(textFromOne("k", {std::to_string(n)});)", {{1, 1}}},
        {"HVRRecordHelpers::text(\n    \"k\", {g({1, 2}), h[3]});", {{0, 1}, {1, 1}}},
        {R"(text("k", {});)", {}},
    };
    for (const Case& c : cases) {
        const fs::path folder = fs::path(writableDir) / "sources";
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the scan.
        std::ofstream(folder / "a.cpp") << c.source;
        const Fills fills = filledPlaceholders(folder);
        std::map<int, size_t> numbers;
        // A call with {} fills nothing and leaves no entry for "k", and at() would throw then.
        if (fills.count("k"))
            for (const auto& [n, sites] : fills.at("k")) numbers[n] = sites.size();
        EXPECT_EQ(numbers, c.numbers) << c.source;
    }
}

}  // namespace
