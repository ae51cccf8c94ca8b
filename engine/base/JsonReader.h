#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Dictionary;

// Where and why a text was refused.
struct JsonReadError {
    size_t offset = 0;    ///< byte of the text where reading stopped
    std::string message;  ///< what was wrong there
};

// The JSON object of a text (RFC 8259) as engine values: objects become dictionaries, arrays
// arrays, and every scalar a string: strings their text, numbers their literal text as written,
// true and false "true" and "false". Nulls are left out, as keys and as elements. A key given
// twice keeps the place of its first occurrence and its last value (left out when that is null).
// Text is kept exact: ill-formed UTF-8 and \u escapes of lone surrogates become U+FFFD (one per
// maximal ill-formed sequence, as Java's decoder does), \u0000 is a NUL byte, raw control
// characters inside strings are kept.
// Null, with the error when asked for, unless the text is one JSON object between blanks whose
// containers nest at most maxDepth levels (the object itself is level 1).
// Any thread: nothing is autoreleased. The result carries one reference its caller owns; a tree
// built on another thread is handed to the main thread whole, and the builder does not touch it
// after the hand-over.
Dictionary* readJsonObject(const char* text, size_t length, int maxDepth, JsonReadError* error = nullptr);

}  // namespace engine
