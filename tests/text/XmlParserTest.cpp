/*
 * Checks how HVRXMLParser turns a database text into an index of items by id and groups by name,
 * and what it does with text it cannot read. The fixture writes input files into the writable
 * folder and collects log lines, so that a test can tell a clean load from a reported failure.
 * Loading is all or nothing: a text with an error anywhere leaves an empty parser, whose lookups
 * still answer empty dictionaries. parseWithFile() builds on this by trying a second path and
 * gives null when both fail.
 */
#include <string>
#include <vector>

#include "Ext/HVRXMLParser.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class XmlParserTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this fixture and must be gone before the fixture is.
        setLogSink(nullptr);
        EngineTest::TearDown();
    }

    std::string write(const std::string& name, const std::string& content) {
        std::string path = writableDir + name;
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(content, path));
        return path;
    }

    std::string field(HVRXMLParser* database, const std::string& id, const std::string& attribute) {
        // Chained without null checks: an unknown id gives an empty dictionary and a missing
        // attribute an empty string.
        return database->getObjectByKey(id)->valueForKey(attribute)->getString();
    }

    std::string groupField(Dictionary* group, const std::string& id, const std::string& attribute) {
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(id));
        return item ? item->valueForKey(attribute)->getString() : "(none)";
    }

    std::vector<std::string> logged;
};

// Each odd part stands for a rule: the nested Child and the item without an id are not indexed, a
// Groups element is skipped whole, text and comments between elements are ignored, and id 1001
// occurs in two groups.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <!-- a comment before the first group is no node -->
  <Group name="goods">
    <ItemSpec id="1001" name="goods name" price="50"/>
    <ItemSpec id="1002" name="second" price="80">text content is not read<Child id="9"/></ItemSpec>
    <ItemSpec name="no id" price="1"/>
  </Group>
  <Groups name="skipped">
    <ItemSpec id="3001" name="in Groups"/>
  </Groups>
  some text between groups
  <Group kind="heroes" name="not the name">
    <Hero id="1001" name="hero name" lv="3"/>
    <Hero id="2001" v="first" v="second"/>
  </Group>
  <Group>
    <ItemSpec id="4001" name="in an unnamed group"/>
  </Group>
  <Group name="empty"/>
</Database>
)";

TEST_F(XmlParserTest, IndexesItemsByIdAndGroupsByTheirFirstAttribute) {
    HVRXMLParser* database = HVRXMLParser::create();
    ASSERT_TRUE(database->initWithFile(write("db.xml", kDatabase)));

    EXPECT_EQ(database->groupCount(), 3u);  // goods, heroes, empty
    // 1001 occurs twice but counts once; 3001, the child 9 and the item without an id are left
    // out.
    EXPECT_EQ(database->itemCount(), 4u);   // 1001, 1002, 2001, 4001
    EXPECT_EQ(field(database, "1002", "price"), "80");

    // The later of two items with one id wins the item index; each group keeps its own.
    EXPECT_EQ(field(database, "1001", "name"), "hero name");
    Dictionary* goods = database->getGroupByKey("goods");
    Dictionary* heroes = database->getGroupByKey("heroes");
    // The third item of this group has no id and is dropped here as well.
    ASSERT_EQ(goods->count(), 2u);
    ASSERT_EQ(heroes->count(), 2u);
    EXPECT_EQ(groupField(goods, "1001", "name"), "goods name");
    EXPECT_EQ(groupField(heroes, "1001", "name"), "hero name");
    // One object, two references: the item index and its group.
    EXPECT_EQ(heroes->objectForKey("2001"), database->getObjectByKey("2001"));

    // The group's name is its first attribute, whatever it is called.
    EXPECT_EQ(database->getGroupByKey("not the name")->count(), 0u);
    // A later attribute of the same name replaces an earlier one.
    EXPECT_EQ(field(database, "2001", "v"), "second");
    // Items of a group without attributes are still indexed.
    EXPECT_EQ(field(database, "4001", "name"), "in an unnamed group");
    EXPECT_EQ(database->getGroupByKey("empty")->count(), 0u);
    // Skipped elements and items without an id are no errors and leave no log line.
    EXPECT_TRUE(logged.empty());
}

TEST_F(XmlParserTest, MissingItemsAndGroupsAnswerEmptyDictionaries) {
    HVRXMLParser* database = HVRXMLParser::create();
    ASSERT_TRUE(database->initWithText(kDatabase));
    // 3001 stands in the skipped Groups element, 9 is a nested child, and "no id" is the value of
    // a name, not an id.
    for (const char* id : {"", "3001", "9", "no id", "missing"}) {
        Dictionary* item = database->getObjectByKey(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->count(), 0u) << id;
        EXPECT_EQ(item->valueForKey("name")->getString(), "") << id;
    }
    // "Group" is an element's tag and "skipped" names a Groups element; neither is a key of the
    // group index.
    for (const char* name : {"", "skipped", "Group", "missing"}) {
        Dictionary* group = database->getGroupByKey(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->count(), 0u) << name;
    }
}

TEST_F(XmlParserTest, MalformedTextGivesAnEmptyDatabaseAndALoggedError) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The NUL row passes its length, 57, because a string made from a bare literal would end at
    // the NUL: 26 characters before it, the NUL itself and 30 after it. The entity row names a
    // number far beyond the last Unicode code point, 10FFFF. The CDATA row has a blank in its end
    // mark, so the section never closes.
    const std::vector<Case> cases = {
        {"not XML", "this is not a database"},
        {"unclosed root", "<Database><Group name=\"g\"><I id=\"1\"/></Group>"},
        {"unclosed attribute", "<Database><Group name=\"g\"><I id=\"1/></Group></Database>"},
        {"unquoted attribute", "<Database><Group name=g></Group></Database>"},
        {"unclosed comment", "<Database><!-- <Group name=\"g\"><I id=\"1\"/></Group></Database>"},
        {"unclosed CDATA", "<Database><![CDATA[ ]] ></Database>"},
        {"unclosed declaration", "<?xml version=\"1.0\""},
        {"bad entity", "<Database><Group name=\"&#xFFFFFFFF;\"/></Database>"},
        {"a NUL inside", std::string("<Database><Group name=\"g\">\0<I id=\"1\"/></Group></Database>", 57)},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"only blanks", " \n\t "},
        {"deep nesting", std::string(200000, '<')},
        {"deeply nested elements", [] {
             // 100000 elements are opened and none is closed; the parser has to refuse this
             // without running out of stack.
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "<a>";
             return text;
         }()},
        {"deeply nested, closed", [] {
             // This text is well formed, so its depth of 20000 alone makes it fail. The '>' inside
             // the attribute value does not end the tag.
             std::string text = "<Database>";
             for (int i = 0; i < 20000; ++i) text += "<a x='>'>";
             for (int i = 0; i < 20000; ++i) text += "</a>";
             return text + "</Database>";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that each case has to log an error of its own.
        logged.clear();
        HVRXMLParser* database = HVRXMLParser::create();
        EXPECT_FALSE(database->initWithText(c.text));
        EXPECT_EQ(database->itemCount(), 0u);
        EXPECT_EQ(database->groupCount(), 0u);
        // Several cases hold a complete item 1 ahead of the error, and it must not be left behind
        // in the index.
        EXPECT_EQ(database->getObjectByKey("1")->count(), 0u);
        EXPECT_FALSE(logged.empty());
    }
}

TEST_F(XmlParserTest, EveryTruncationOfAGoodFileFailsCleanly) {
    std::string good = FileUtils::getInstance()->getStringFromFile("local/database.local.xml");
    ASSERT_FALSE(good.empty());
    size_t rootEnd = good.rfind("</Database>");
    ASSERT_NE(rootEnd, std::string::npos);
    // "</Database>" has 11 characters, so the longest cut lacks just the final '>' and the
    // shortest is an empty text.
    for (size_t length = 0; length < rootEnd + 11; ++length) {
        HVRXMLParser* database = HVRXMLParser::create();
        // ASSERT ends the test at the first bad length instead of reporting thousands of them.
        ASSERT_FALSE(database->initWithText(good.substr(0, length))) << "cut at " << length;
        ASSERT_EQ(database->itemCount(), 0u) << "cut at " << length;
    }
    HVRXMLParser* whole = HVRXMLParser::create();
    EXPECT_TRUE(whole->initWithText(good.substr(0, rootEnd + 11)));
    EXPECT_GT(whole->itemCount(), 0u);
}

TEST_F(XmlParserTest, ParseWithFileFallsBackToTheSecondPath) {
    std::string good = write("good.xml", "<R><Group name=\"g\"><I id=\"1\" v=\"good\"/></Group></R>");
    std::string other = write("other.xml", "<R><Group name=\"g\"><I id=\"1\" v=\"other\"/></Group></R>");
    std::string truncated = write("truncated.xml", "<R><Group name=\"g\"><I id=\"1\" v=\"trunc");
    // Item 1 is complete here, but the text ends in a second <R> instead of </R>, so the root
    // never closes and the file is refused.
    std::string malformed = write("malformed.xml", "<R><Group name=\"g\"><I id=\"1\" v=\"bad\"/></Group><R>");
    std::string empty = write("empty.xml", "");
    struct Case {
        std::string first, second, expected;  ///< expected "" means no database
    };
    const std::vector<Case> cases = {
        {good, other, "good"},
        {writableDir + "missing.xml", other, "other"},
        {empty, other, "other"},
        {truncated, other, "other"},
        {malformed, other, "other"},
        {truncated, malformed, ""},
        {writableDir + "missing.xml", empty, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        HVRXMLParser* database = HVRXMLParser::parseWithFile(c.first, c.second);
        if (c.expected.empty()) {
            // When both paths fail the answer is null, not an empty parser as after a failed
            // initWithText().
            EXPECT_EQ(database, nullptr);
            continue;
        }
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->itemCount(), 1u);
        EXPECT_EQ(field(database, "1", "v"), c.expected);
        // The caller gets the only reference, and no autorelease pool will drop it, so the
        // release() below is the caller's duty.
        EXPECT_EQ(database->getReferenceCount(), 1u);
        EXPECT_FALSE(AutoreleasePool::getInstance()->contains(database));
        database->release();
    }
}

}  // namespace
