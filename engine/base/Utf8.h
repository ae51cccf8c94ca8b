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

// Appends the UTF-8 form of one code point; code points that cannot be encoded give U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
