#pragma once

#include <cstdint>
#include <ctime>

// A pseudo-random source of its own, the lrand48 recurrence x' = (a x + c) mod 2^48 on a private
// state: seeded from the clock when made, seed() makes a run repeatable. Not shared between
// users, so one user's draws never shift another's.
class HVRRandomSource {
public:
    HVRRandomSource() { seed(static_cast<uint64_t>(std::time(nullptr))); }
    explicit HVRRandomSource(uint64_t value) { seed(value); }

    // As srand48: the seed's low 32 bits above the fixed low word 0x330E.
    void seed(uint64_t value) { m_state = ((static_cast<uint64_t>(static_cast<uint32_t>(value)) << 16) | 0x330E) & kMask; }

    // A non-negative 31-bit number, as lrand48.
    int32_t next() {
        m_state = (kMultiplier * m_state + kIncrement) & kMask;
        return static_cast<int32_t>(m_state >> 17);
    }
    // A number in 0 .. n - 1; 0 for n of 1 or less.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % n); }

private:
    static constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kMask = (1ULL << 48) - 1;
    uint64_t m_state = 0;
};
