#include "Ext/HVRNumberText.h"

#include <cstdint>

std::string CC_CMDITOA(int n) {
    // The magnitude in 64 bits: the smallest int has no positive counterpart in int.
    int64_t value = n;
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}
