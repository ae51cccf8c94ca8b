#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Ext/HVRUtf8Utils.h"

namespace {

// "中文字": three characters of three bytes each.
const std::string kChinese = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";
// "Привет" minus one letter: five Cyrillic letters of two bytes each.
const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5";
// U+1F600, four bytes.
const std::string kEmoji = "\xF0\x9F\x98\x80";

// A copy of the bytes in a heap block of exactly their size, without a terminating NUL, so that
// AddressSanitizer reports any read past the end.
std::unique_ptr<char[]> exactCopy(const std::string& bytes) {
    std::unique_ptr<char[]> copy(new char[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

TEST(Utf8Test, CharacterLengthsOfWellFormedText) {
    struct Case {
        std::string text;
        size_t length;
    } cases[] = {
        {"a", 1}, {"\x7F", 1}, {"\xC3\xA9", 2}, {kChinese, 3}, {kEmoji, 4}, {"\xF4\x8F\xBF\xBF", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRUtf8Utils::fetch_utf_length(c.text.c_str()), c.length) << c.text;
        EXPECT_EQ(HVRUtf8Utils::fetch_utf_length(c.text.data(), c.text.size()), c.length) << c.text;
    }
    EXPECT_EQ(HVRUtf8Utils::fetch_utf_length(""), 0u);
    EXPECT_EQ(HVRUtf8Utils::fetch_utf_length(nullptr), 0u);
    EXPECT_EQ(HVRUtf8Utils::fetch_utf_length("abc", 0), 0u);
}

TEST(Utf8Test, InvalidBytesCountAsOneByteCharacters) {
    struct Case {
        const char* what;
        std::string text;
        size_t characters;
    } cases[] = {
        {"stray continuation", "\x80" "a", 2},
        {"continuations only", "\xBF\xBF\xBF", 3},
        {"lead without continuation", "\xC3" "a", 2},
        {"three-byte lead cut by ASCII", "\xE4\xB8" "a", 3},
        {"overlong two-byte", "\xC0\x80", 2},
        {"overlong three-byte", "\xE0\x80\x80", 3},
        {"surrogate", "\xED\xA0\x80", 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 4},
        {"not a lead", "\xF8\x88\x80\x80\x80", 5},
        {"valid after invalid", "\xFF" + kChinese, 4},
        {"valid before a cut sequence", kChinese + "\xE4\xB8", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRUtf8Utils::strlen(c.text), c.characters) << c.what;
        EXPECT_EQ(HVRUtf8Utils::strlen(c.text.c_str()), c.characters) << c.what;
    }
}

TEST(Utf8Test, NeverReadsPastTheEnd) {
    // Each text ends inside a sequence; walking it with the bounded reader must stop at its last
    // byte (AddressSanitizer watches the exact block).
    struct Case {
        std::string text;
        size_t characters;
    } cases[] = {
        {"\xE4", 1}, {"\xE4\xB8", 2}, {"\xF0\x9F\x98", 3}, {kChinese.substr(0, 8), 4}, {"ab" + kEmoji.substr(0, 3), 5},
    };
    for (const Case& c : cases) {
        auto bytes = exactCopy(c.text);
        size_t characters = 0;
        for (size_t offset = 0; offset < c.text.size(); ++characters) {
            size_t length = HVRUtf8Utils::fetch_utf_length(bytes.get() + offset, c.text.size() - offset);
            ASSERT_GE(length, 1u);
            offset += length;
            ASSERT_LE(offset, c.text.size());
        }
        EXPECT_EQ(characters, c.characters);
        EXPECT_EQ(HVRUtf8Utils::strlen(c.text), c.characters);
        EXPECT_EQ(HVRUtf8Utils::utf8sub(c.text, 0, 100), c.text);
    }
    // The NUL-terminated reader stops at the terminator inside a sequence.
    const char cut[] = {'\xE4', '\xB8', '\0', '\xAD'};
    EXPECT_EQ(HVRUtf8Utils::fetch_utf_length(cut), 1u);
    EXPECT_EQ(HVRUtf8Utils::strlen(cut), 2u);
    EXPECT_EQ(HVRUtf8Utils::utf8sub(cut, 1, 5), "\xB8");
}

TEST(Utf8Test, CountsCharacters) {
    EXPECT_EQ(HVRUtf8Utils::strlen(kCyrillic), 5u);
    EXPECT_EQ(HVRUtf8Utils::strlen(kCyrillic.c_str()), 5u);
    EXPECT_EQ(HVRUtf8Utils::strlen("abc" + kChinese + kEmoji), 7u);
    EXPECT_EQ(HVRUtf8Utils::strlen(static_cast<const char*>(nullptr)), 0u);
    EXPECT_EQ(HVRUtf8Utils::strlen(std::string()), 0u);
}

TEST(Utf8Test, SubstringsKeepSequencesWhole) {
    const std::string mixed = "a" + kChinese + "b" + kEmoji;  // a 中 文 字 b 😀
    struct Case {
        int start;
        int count;
        std::string expected;
    } cases[] = {
        {0, 1, "a"},
        {1, 1, kChinese.substr(0, 3)},
        {1, 3, kChinese},
        {2, 2, kChinese.substr(3)},
        {4, 2, "b" + kEmoji},
        {5, 1, kEmoji},
        {5, 10, kEmoji},  // cut to what remains
        {6, 1, ""},
        {100, 1, ""},
        {0, 0, ""},
        {0, -3, ""},
        {-2, 2, "a" + kChinese.substr(0, 3)},  // a negative start counts as 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRUtf8Utils::utf8sub(mixed, c.start, c.count), c.expected) << c.start << "," << c.count;
        EXPECT_EQ(HVRUtf8Utils::utf8sub(mixed.c_str(), c.start, c.count), c.expected) << c.start << "," << c.count;
    }
    EXPECT_EQ(HVRUtf8Utils::utf8sub(static_cast<const char*>(nullptr), 0, 3), "");

    // An invalid byte is one character of its own and the valid sequence after it stays whole.
    const std::string broken = "\xE4\xB8" + kEmoji;
    EXPECT_EQ(HVRUtf8Utils::utf8sub(broken, 0, 1), "\xE4");
    EXPECT_EQ(HVRUtf8Utils::utf8sub(broken, 2, 1), kEmoji);

    // Results are independent texts, not a shared buffer.
    std::string first = HVRUtf8Utils::utf8sub(mixed, 0, 1);
    std::string second = HVRUtf8Utils::utf8sub(mixed, 4, 1);
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, "b");

    // Longer than the old 8,192-byte buffer.
    std::string longText;
    for (int i = 0; i < 4000; ++i) longText += kChinese;
    EXPECT_EQ(HVRUtf8Utils::utf8sub(longText, 1, 11999).size(), 11999u * 3);
}

TEST(Utf8Test, HexDumps) {
    const unsigned char bytes[] = {0x00, 0x0F, 0xA0, 0xFF};
    EXPECT_EQ(HVRUtf8Utils::byteToHexStr(bytes, sizeof(bytes)), " 00 0F A0 FF");
    EXPECT_EQ(HVRUtf8Utils::byteToHexStr(bytes, 0), "");
    EXPECT_EQ(HVRUtf8Utils::byteToHexStr("Az\xE4"), " 41 7A E4");
    EXPECT_EQ(HVRUtf8Utils::byteToHexStr(static_cast<const char*>(nullptr)), "");
}

}  // namespace
