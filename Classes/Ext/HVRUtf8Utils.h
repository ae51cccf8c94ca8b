#pragma once

#include <cstddef>
#include <string>

// Character counts and cuts of UTF-8 text. A character is one well-formed UTF-8 sequence (shortest
// form, no surrogates, at most U+10FFFF, as the engine's decoder reads it); any byte that does not
// start one (a stray continuation byte, a sequence cut short by the end of the text or by a wrong
// byte) counts as a character of one byte. So a cut never splits a valid sequence and no read goes
// past the end. Texts given by pointer end at their NUL; std::string texts end at their size.
class HVRUtf8Utils {
public:
    // The byte length (1 to 4) of the character at `text`; 0 at the NUL or for a null pointer.
    static size_t fetch_utf_length(const char* text);
    // The same within the first `available` bytes; 0 when none is available.
    static size_t fetch_utf_length(const char* text, size_t available);

    // The number of characters (0 for a null pointer).
    static size_t strlen(const char* text);
    static size_t strlen(const std::string& text);

    // Up to `count` characters from character position `start`; negative values count as 0.
    static std::string utf8sub(const char* text, int start, int count);
    static std::string utf8sub(const std::string& text, int start, int count);

    // Each byte as a blank and two upper-case hexadecimal digits (" 4A 0F").
    static std::string byteToHexStr(const unsigned char* bytes, size_t length);
    static std::string byteToHexStr(const char* text);
};
