#include <string>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// A tree as compact text: {"k":v,...} and [v,...] with every string quoted as it is held (bytes
// below 0x20 as \xNN), so a value that is not a string stands out as <other>.
std::string show(const Ref* value) {
    if (auto* text = dynamic_cast<const String*>(value)) {
        std::string out = "\"";
        for (unsigned char c : text->getString()) {
            if (c < 0x20) {
                const char digits[] = "0123456789abcdef";
                out += "\\x";
                out += digits[c >> 4];
                out += digits[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    }
    if (auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        std::string out = "{";
        for (const Dictionary::Entry& entry : *dictionary) {
            if (out.size() > 1) out += ",";
            out += entry.first + ":" + show(entry.second);
        }
        return out + "}";
    }
    if (auto* array = dynamic_cast<const Array*>(value)) {
        std::string out = "[";
        for (const Ref* element : *array) {
            if (out.size() > 1) out += ",";
            out += show(element);
        }
        return out + "]";
    }
    return "<other>";
}

// The text read and shown; "refused: <message>" when it is refused.
std::string readAndShow(const std::string& text, int maxDepth = 64) {
    JsonReadError error;
    Dictionary* tree = readJsonObject(text.data(), text.size(), maxDepth, &error);
    if (!tree) return "refused: " + error.message;
    std::string shown = show(tree);
    tree->release();
    return shown;
}

std::string nested(int levels) {
    std::string text = "{\"a\":";
    for (int i = 1; i < levels; ++i) text += "[";
    text += "1";
    for (int i = 1; i < levels; ++i) text += "]";
    return text + "}";
}

using JsonReaderTest = EngineTest;

TEST_F(JsonReaderTest, ValuesBecomeEngineObjectsWithEveryScalarAsItsText) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"{}", "{}"},
        {" \t\r\n{ } \n", "{}"},
        {R"({"cmd":"init","params":{"n":17,"r":-1.50,"e":1E+3,"z":0,"big":123456789012345678901234}})",
         R"({cmd:"init",params:{n:"17",r:"-1.50",e:"1E+3",z:"0",big:"123456789012345678901234"}})"},
        {R"({"t":true,"f":false,"n":null,"s":""})", R"({t:"true",f:"false",s:""})"},
        {R"({"list":[1,null,"a",{"b":false},[],[[]]]})", R"({list:["1","a",{b:"false"},[],[[]]]})"},
        // A repeated key keeps its first place and its last value; a last null leaves it out.
        {R"({"a":1,"b":2,"a":3})", R"({a:"3",b:"2"})"},
        {R"({"a":null,"b":2,"a":3})", R"({a:"3",b:"2"})"},
        {R"({"a":1,"b":2,"a":null})", R"({b:"2"})"},
        // Escapes, surrogate pairs, NUL and lone surrogates.
        {R"({"s":"q\"b\\s\/n\nt\tr\rb\bf\f"})", "{s:\"q\"b\\s/n\\x0at\\x09r\\x0db\\x08f\\x0c\"}"},
        {R"({"s":"A\ud83d\ude00B\u00e9\u0000z"})", "{s:\"A\xF0\x9F\x98\x80" "B\xC3\xA9\\x00z\"}"},
        {R"({"s":"\ud800x\udc00\ud800\u0041"})", "{s:\"\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD" "A\"}"},
        // Raw text: well-formed UTF-8 as it is, control characters kept, ill-formed bytes U+FFFD
        // once per maximal ill-formed sequence.
        {"{\"s\":\"A\xF0\x9F\x98\x80" "B\"}", "{s:\"A\xF0\x9F\x98\x80" "B\"}"},
        {"{\"s\":\"tab\there\"}", "{s:\"tab\\x09here\"}"},
        {"{\"s\":\"a\xE2\x82" "b\xC3(\xFF\xED\xA0\x80" "c\xF0\x9F\x98\"}",
         "{s:\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD\"}"},
        {"{\"k\xC0\":\"v\"}", "{k\xEF\xBF\xBD:\"v\"}"},
        // The deepest nesting allowed.
        {nested(64), "{a:" + std::string(63, '[') + "\"1\"" + std::string(63, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readAndShow(c.text), c.shown);
    }
}

// Strings are scanned eight bytes at a time: an escape, a quote, a multi-byte character or an
// ill-formed byte is read right at every place of a string and of its eight-byte words, in keys
// and in values, up to the string's end and the text's end.
TEST_F(JsonReaderTest, EveryPlaceOfAStringReadsItsSpecialBytes) {
    struct Special {
        const char* written;
        const char* read;
    };
    const Special specials[] = {{"\\n", "\n"}, {"\\\"", "\""}, {"\\u00e9", "\xC3\xA9"}, {"\xC3\xA9", "\xC3\xA9"},
                                {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, {"\xFF", "\xEF\xBF\xBD"}, {"\x7F", "\x7F"}};
    for (const Special& special : specials) {
        for (size_t length = 0; length <= 20; ++length) {
            for (size_t at = 0; at <= length; ++at) {
                const std::string before(at, 'a');
                const std::string after(length - at, 'b');
                const std::string written = before + special.written + after;
                const std::string read = before + special.read + after;
                const std::string text = "{\"" + written + "\":\"" + written + "\"}";
                SCOPED_TRACE(text);
                Dictionary* tree = readJsonObject(text.data(), text.size(), 8);
                ASSERT_NE(tree, nullptr);
                ASSERT_EQ(tree->count(), 1u);
                EXPECT_EQ(tree->begin()->first, read);
                auto* value = dynamic_cast<String*>(tree->objectForKey(read));
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(value->getString(), read);
                tree->release();
            }
        }
    }
}

// Objects up to and past the size searched without an index: every key read is found by a look-up,
// a key it lacks (of the same length, or a prefix) is not, and a repeated key of the same length
// as others keeps its first place and its last value.
TEST_F(JsonReaderTest, ObjectsAroundTheSmallSizeFindTheirKeysAndSettleRepeatedOnes) {
    for (size_t keys = 1; keys <= Dictionary::kLinearLimit + 2; ++keys) {
        for (const bool repeated : {false, true}) {
            std::string text = "{";
            std::string shown = "{";
            for (size_t i = 0; i < keys; ++i) {
                const std::string key = "k" + std::to_string(i % 10);
                text += (i ? ",\"" : "\"") + key + "\":\"" + std::to_string(i) + "\"";
                const std::string value = repeated && i == 0 ? "last" : std::to_string(i);
                shown += (i ? "," : "") + key + ":\"" + value + "\"";
            }
            if (repeated) text += ",\"k0\":\"last\"";
            text += "}";
            shown += "}";
            SCOPED_TRACE(text);
            EXPECT_EQ(readAndShow(text), shown);
            Dictionary* tree = readJsonObject(text.data(), text.size(), 8);
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(tree->count(), keys);
            for (size_t i = 0; i < keys; ++i) {
                auto* value = dynamic_cast<String*>(tree->objectForKey("k" + std::to_string(i)));
                ASSERT_NE(value, nullptr) << i;
                EXPECT_EQ(value->getString(), repeated && i == 0 ? "last" : std::to_string(i));
            }
            EXPECT_EQ(tree->objectForKey("kx"), nullptr);
            EXPECT_EQ(tree->objectForKey("k"), nullptr);
            EXPECT_EQ(tree->objectForKey("k00"), nullptr);
            tree->release();
        }
    }
}

TEST_F(JsonReaderTest, TextsThatAreNotOneObjectWithinTheDepthAreRefused) {
    const size_t pooled = AutoreleasePool::getInstance()->size();
    const std::string refused[] = {
        "", "   ", "[1]", "\"text\"", "17", "null", "{", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{\"a\":1 \"b\":2}",
        "{a:1}", "{'a':1}", "{\"a\":01}", "{\"a\":1.}", "{\"a\":.5}", "{\"a\":1e}", "{\"a\":-}", "{\"a\":+1}",
        "{\"a\":NaN}", "{\"a\":Infinity}", "{\"a\":tru}", "{\"a\":nul}", "{\"a\":\"open}", "{\"a\":\"\\x\"}",
        "{\"a\":\"\\u12G4\"}", "{\"a\":\"\\u12\"}", "{\"a\":[1,2}", "{} {}", "{}x", "{\"a\":1}\x01",
        "\xEF\xBB\xBF{}", nested(65), nested(10000),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 40));
        JsonReadError error;
        EXPECT_EQ(readJsonObject(text.data(), text.size(), 64, &error), nullptr);
        EXPECT_FALSE(error.message.empty());
        EXPECT_LE(error.offset, text.size());
    }
    EXPECT_EQ(readAndShow(nested(3), 2), "refused: nested deeper than allowed");
    EXPECT_EQ(readAndShow(nested(2), 2), "{a:[\"1\"]}");
    EXPECT_EQ(readJsonObject(nullptr, 0, 64), nullptr);
    // Nothing read is left in the autorelease pool: the reader may run on any thread.
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), pooled);
}

// A tree built on another thread is handed to the main thread whole and used and released there;
// under AddressSanitizer any use after the hand-over by the builder, or a double release, shows.
TEST_F(JsonReaderTest, ATreeBuiltOnAnotherThreadIsHandedOverWholeAndReleasedOnTheMainThread) {
    std::string text = "{\"cmd\":\"init\",\"params\":{\"mails\":[";
    const int mails = static_cast<int>(ReleaseQueue::kLargeContainer) * 8;
    for (int i = 0; i < mails; ++i)
        text += (i ? "," : "") + std::string("{\"uid\":\"mail-") + std::to_string(i) + "\",\"title\":\"T\xC3\xA9\"}";
    text += "],\"broken\":[{\"x\":1}],\"n\":7}}";

    std::vector<Dictionary*> arrived;
    std::thread builder([&] {
        Dictionary* tree = readJsonObject(text.data(), text.size(), 64);
        // The builder's last touch: from here the main thread owns the tree.
        Director::getInstance()->getScheduler()->runOnMainThread([tree, &arrived] { arrived.push_back(tree); });
        // A refused text builds nothing to hand over; one dropped half-way frees what it built.
        std::string cut = text.substr(0, text.size() / 2);
        EXPECT_EQ(readJsonObject(cut.data(), cut.size(), 64), nullptr);
    });
    builder.join();
    step();
    ASSERT_EQ(arrived.size(), 1u);
    Dictionary* tree = arrived[0];
    ASSERT_NE(tree, nullptr);
    auto* params = dynamic_cast<Dictionary*>(tree->objectForKey("params"));
    ASSERT_NE(params, nullptr);
    auto* list = dynamic_cast<Array*>(params->objectForKey("mails"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), static_cast<size_t>(mails));
    auto* last = dynamic_cast<Dictionary*>(list->lastObject());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->valueForKey("uid")->getString(), "mail-" + std::to_string(mails - 1));
    EXPECT_EQ(last->valueForKey("title")->getString(), "T\xC3\xA9");
    // One mail is kept by the main thread; the rest of the tree goes, over a few frames.
    last->retain();
    tree->release();
    for (int frame = 0; frame < 10000 && ReleaseQueue::getInstance()->size() > 0; ++frame) step();
    EXPECT_EQ(ReleaseQueue::getInstance()->size(), 0u);
    EXPECT_EQ(last->getReferenceCount(), 1u);
    EXPECT_EQ(last->valueForKey("uid")->getString(), "mail-" + std::to_string(mails - 1));
    last->release();
}

// A tree's values come from blocks of its own; the blocks go back once the values are gone, the
// last kept one included.
TEST_F(JsonReaderTest, ATreesBlocksGoWithItsLastValue) {
    const size_t before = ValueArena::blockCount();
    std::string text = "{\"list\":[";
    for (int i = 0; i < 5000; ++i) text += (i ? "," : "") + std::string("{\"id\":\"") + std::to_string(i) + "\"}";
    text += "]}";
    Dictionary* tree = readJsonObject(text.data(), text.size(), 64);
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(ValueArena::blockCount(), before);
    auto* list = dynamic_cast<Array*>(tree->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    Ref* kept = list->objectAtIndex(4321);
    kept->retain();
    tree->release();
    ReleaseQueue::getInstance()->drainAll();
    EXPECT_GT(ValueArena::blockCount(), before);
    EXPECT_EQ(dynamic_cast<Dictionary*>(kept)->valueForKey("id")->getString(), "4321");
    kept->release();
    EXPECT_EQ(ValueArena::blockCount(), before);
    // Values made outside a reader come from the heap.
    String* plain = new String("plain");
    EXPECT_EQ(ValueArena::blockCount(), before);
    plain->release();
}

}  // namespace
