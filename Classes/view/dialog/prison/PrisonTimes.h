#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The countdowns of the prison and clone views: server milliseconds to whole seconds and the share
// of a period that a bar shows.
namespace prison_times {

// Milliseconds / 1000 truncated toward zero, kept within int; not a number gives 0.
inline int64_t secondsOf(double milliseconds) {
    if (!std::isfinite(milliseconds)) return 0;
    const double seconds = std::trunc(milliseconds / 1000);
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int64_t>(seconds);
}

// left / total within 0 ... 1; a period of 0 (or less) is full while time is left and empty
// without.
inline float shareOf(int64_t left, int64_t total) {
    if (total <= 0) return left > 0 ? 1.0f : 0.0f;
    if (left <= 0) return 0.0f;
    return left >= total ? 1.0f : static_cast<float>(static_cast<double>(left) / static_cast<double>(total));
}

}  // namespace prison_times
