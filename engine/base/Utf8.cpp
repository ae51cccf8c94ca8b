/*
 * Converts text between UTF-8, UTF-16 and code points, putting U+FFFD where the input is malformed
 * instead of failing. decodeOne() accepts or refuses one sequence and serves isValidUtf8() and
 * utf8ToUtf32(); utf8SequenceAt() also measures how long a broken sequence is, and utf8ToUtf16()
 * and the character functions step by it. The two ways count malformed input differently: the
 * cut-off sequence E2 82 gives two U+FFFD in utf8ToUtf32() but one in utf8ToUtf16().
 */
#include "base/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the well-formed sequence at text[pos]; 0 bytes when there is none.
size_t decodeOne(const unsigned char* text, size_t length, size_t pos, char32_t& codePoint) {
    unsigned char lead = text[pos];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t size;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;  // continuation byte, overlong two-byte lead, or beyond U+10FFFF
    }
    // The callers keep pos below length, so the subtraction cannot wrap; a sequence cut off by the
    // end of the text is refused before its bytes are read.
    if (length - pos < size) return 0;
    for (size_t i = 1; i < size; ++i) {
        unsigned char byte = text[pos + i];
        if ((byte & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // Catches what the lead byte alone does not show: E0 80 80 is an overlong 0, ED A0 80 is the
    // surrogate D800, F4 90 80 80 is 0x110000.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return size;
}

}  // namespace

bool isValidUtf8(const char* text, size_t length) {
    // A null pointer counts as the empty text, and is invalid with any other length.
    if (!text) return length == 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    char32_t codePoint;
    for (size_t pos = 0; pos < length;) {
        size_t size = decodeOne(bytes, length, pos, codePoint);
        if (size == 0) return false;
        pos += size;
    }
    return true;
}

bool isValidUtf8(const std::string& text) { return isValidUtf8(text.data(), text.size()); }

std::u32string utf8ToUtf32(const std::string& text) {
    std::u32string out;
    // One code point per byte is the most a text can give, so the output never reallocates.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint = kReplacement;
        size_t size = decodeOne(bytes, text.size(), pos, codePoint);
        out.push_back(size ? codePoint : kReplacement);
        pos += size ? size : 1;
    }
    return out;
}

size_t utf8SequenceAt(const char* text, size_t length, bool& wellFormed) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[0];
    wellFormed = true;
    if (lead < 0x80) return 1;
    size_t size;
    // The allowed range of the second byte; later bytes are 80..BF.
    unsigned char low = 0x80;
    // Narrowing the second byte for four leads refuses overlong forms, surrogates and values above
    // U+10FFFF at once, without building the value as decodeOne() does.
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        wellFormed = false;
        return 1;
    }
    for (size_t i = 1; i < size; ++i) {
        const unsigned char lowest = i == 1 ? low : 0x80;
        const unsigned char highest = i == 1 ? high : 0xBF;
        if (i >= length || bytes[i] < lowest || bytes[i] > highest) {
            wellFormed = false;
            // The i bytes before the bad one form the broken start; the bad byte itself is left
            // for the next call. F0 9F 41 returns 2, and 41 is then read as a character of its
            // own.
            return i;
        }
    }
    return size;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch like any other
    // code point of its size.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t pos = 0; pos < text.size();) {
        bool wellFormed = false;
        const size_t size = utf8SequenceAt(text.data() + pos, text.size() - pos, wellFormed);
        char32_t codePoint = kReplacement;
        // Both functions accept the same sequences, so the result needs no check here; a malformed
        // one leaves codePoint at U+FFFD.
        if (wellFormed) decodeOne(bytes, text.size(), pos, codePoint);
        pos += size;
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
        } else {
            // Above U+FFFF the remaining 20 bits are split over two surrogates: U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            codePoint -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* units, size_t length) {
    std::string out;
    if (!units) return out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t unit = units[i];
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // very end counts as lone.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate is encoded as U+FFFD by appendUtf8.
            appendUtf8(out, unit);
        }
    }
    return out;
}

size_t utf8CharacterCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        bool wellFormed = false;
        // The length is at least 1 even for a malformed byte, so the loop reaches the end.
        i += utf8SequenceAt(text.data() + i, text.size() - i, wellFormed);
    }
    return count;
}

size_t utf8LastCharacterLength(const std::string& text) {
    const size_t size = text.size();
    for (size_t back = 1; back <= 4 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(text[size - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: the start lies further back
        bool wellFormed = false;
        const size_t length = utf8SequenceAt(text.data() + size - back, back, wellFormed);
        // The sequence must reach exactly to the end of the text. For 41 80 the start found is 41
        // with length 1, not 2, so the stray 80 counts as the last character.
        return wellFormed && length == back ? back : 1;
    }
    // Reached when the text is empty or when the bytes looked at, four at most, are all
    // continuation bytes.
    return size ? 1 : 0;
}

}  // namespace engine
