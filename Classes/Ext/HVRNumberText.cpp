#include "Ext/HVRNumberText.h"

#include <cstdint>

namespace {

std::string grouped(bool negative, const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 2);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string CC_CMDITOA(int n) {
    // The magnitude in 64 bits: the smallest int has no positive counterpart in int.
    const int64_t value = n;
    return grouped(value < 0, std::to_string(value < 0 ? -value : value));
}

std::string CC_CMDITOAL(long n) {
    // The magnitude as unsigned: the smallest long has no positive counterpart in long.
    const unsigned long magnitude = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    return grouped(n < 0, std::to_string(magnitude));
}
