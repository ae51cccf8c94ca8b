#pragma once

#include <string>

// A typed count: only its digits, read as a whole number cut to [0, limit] (no digits give 0), so
// a long entry never overflows.
namespace hvr_count {

inline std::string digitsOnly(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

inline int countOf(const std::string& text, int limit) {
    if (limit <= 0) return 0;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value >= limit) return limit;
    }
    return static_cast<int>(value);
}

}  // namespace hvr_count
