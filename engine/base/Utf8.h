#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Whether the bytes are well-formed UTF-8: shortest forms only, no surrogates (U+D800..U+DFFF),
// nothing above U+10FFFF. The empty text is valid.
bool isValidUtf8(const std::string& text);
bool isValidUtf8(const char* text, size_t length);

// The code points of the text. Each byte that does not start a well-formed sequence gives one
// U+FFFD, so any byte string decodes without reading past its end.
std::u32string utf8ToUtf32(const std::string& text);

// The sequence at the start of text (length > 0): its length when it is a well-formed character
// (wellFormed true); otherwise the length of its longest start that could begin a well-formed
// character, at least 1 (wellFormed false): the bytes a decoder replaces by one U+FFFD under the
// Unicode "maximal subpart" practice that Java's and the web's decoders follow.
size_t utf8SequenceAt(const char* text, size_t length, bool& wellFormed);

// Characters of the text: well-formed sequences and maximal subparts (utf8SequenceAt) count one each.
size_t utf8CharacterCount(const std::string& text);
// Byte length of the last character: the well-formed sequence that ends the text, else its last
// byte; 0 for the empty text.
size_t utf8LastCharacterLength(const std::string& text);

// Appends the UTF-8 form of one code point; code points that cannot be encoded give U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

// The UTF-16 form of the text (as Java strings hold it); what is not well-formed gives U+FFFD for
// each maximal subpart (utf8SequenceAt), as Java's own decoder does. NUL stays a code unit.
std::u16string utf8ToUtf16(const std::string& text);
// The UTF-8 form of UTF-16 code units; a surrogate without its partner gives U+FFFD.
std::string utf16ToUtf8(const char16_t* units, size_t length);

}  // namespace engine
