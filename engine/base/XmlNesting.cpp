/*
 * Bounds the element depth of an XML text in one forward scan, without recursion. Each turn of the
 * loop jumps to the next '<', and what follows it raises the depth, lowers it or is skipped whole.
 * Tag names are not compared, so an end tag closes whatever is open. A construct cut off by the
 * end of the text ends the scan with true.
 */
#include "base/XmlNesting.h"

#include <cstring>

namespace engine {

namespace {

// The first occurrence of `pattern` in [p, end), or end.
const char* findText(const char* p, const char* end, const char* pattern) {
    size_t length = std::strlen(pattern);
    for (; static_cast<size_t>(end - p) >= length; ++p)
        if (std::memcmp(p, pattern, length) == 0) return p;
    return end;
}

bool startsWith(const char* p, const char* end, const char* prefix) {
    size_t length = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= length && std::memcmp(p, prefix, length) == 0;
}

}  // namespace

bool xmlNestingWithin(const char* p, const char* end, int limit) {
    int depth = 0;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (!p) return true;
        ++p;
        if (p >= end) return true;
        if (*p == '/') {
            // Surplus end tags stop at zero; a negative depth would let later elements nest past
            // the limit.
            if (depth > 0) --depth;
            ++p;
        } else if (*p == '?') {
            p = findText(p, end, "?>");
        } else if (startsWith(p, end, "!--")) {
            p = findText(p, end, "-->");
        } else if (startsWith(p, end, "![CDATA[")) {
            p = findText(p, end, "]]>");
        } else if (*p == '!') {
            // A document type declaration may hold an internal subset in brackets.
            int brackets = 0;
            for (; p < end && (brackets > 0 || *p != '>'); ++p) {
                if (*p == '[') ++brackets;
                if (*p == ']' && brackets > 0) --brackets;
            }
        } else {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            const char* q = p;
            for (; q < end; ++q) {
                if (quote) {
                    if (*q == quote) quote = 0;
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '>') {
                    break;
                }
            }
            if (q >= end) return true;
            // A self-closing tag opens no level. With limit 2, "<a><b/><c>" reaches 2 and passes,
            // while "<a><b><c>" reaches 3 and is refused.
            if (q[-1] != '/' && ++depth > limit) return false;
            p = q + 1;
        }
    }
    return true;
}

}  // namespace engine
