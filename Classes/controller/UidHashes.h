#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The 64-bit hashes of a set of texts, a text held twice counted twice, in one open-addressed
// table (linear probing): an insert, an erase and a look-up make no allocation of their own. A hash
// found only says the text may be held; the caller confirms it against the texts themselves.
class UidHashes {
public:
    void insert(std::string_view text) {
        if ((m_size + 1) * 2 > m_slots.size()) rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        place(m_slots, hashOf(text));
        ++m_size;
    }

    // Forgets one occurrence of the text; nothing when none is held.
    void erase(std::string_view text) {
        if (m_slots.empty()) return;
        const uint64_t hash = hashOf(text);
        const size_t mask = m_slots.size() - 1;
        size_t hole = hash & mask;
        while (m_slots[hole] != hash) {
            if (m_slots[hole] == 0) return;
            hole = (hole + 1) & mask;
        }
        // Move back each later entry of the run that may stand in the hole, so no look-up stops early.
        for (size_t next = (hole + 1) & mask; m_slots[next] != 0; next = (next + 1) & mask) {
            const size_t home = m_slots[next] & mask;
            const bool homeAfterHole = ((home - hole) & mask) <= ((next - hole) & mask) && home != hole;
            if (homeAfterHole) continue;
            m_slots[hole] = m_slots[next];
            hole = next;
        }
        m_slots[hole] = 0;
        --m_size;
    }

    bool mayHold(std::string_view text) const {
        if (m_slots.empty()) return false;
        const uint64_t hash = hashOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask; m_slots[at] != 0; at = (at + 1) & mask)
            if (m_slots[at] == hash) return true;
        return false;
    }

    void clear() {
        m_slots.clear();
        m_size = 0;
    }
    size_t size() const { return m_size; }

private:
    // Never 0, which marks an empty slot.
    static uint64_t hashOf(std::string_view text) {
        const uint64_t hash = std::hash<std::string_view>{}(text);
        return hash ? hash : 1;
    }
    static void place(std::vector<uint64_t>& slots, uint64_t hash) {
        const size_t mask = slots.size() - 1;
        size_t at = hash & mask;
        while (slots[at] != 0) at = (at + 1) & mask;
        slots[at] = hash;
    }
    void rehash(size_t capacity) {
        std::vector<uint64_t> slots(capacity, 0);
        for (uint64_t hash : m_slots)
            if (hash) place(slots, hash);
        m_slots.swap(slots);
    }

    std::vector<uint64_t> m_slots;  ///< a power of two long, at most half full
    size_t m_size = 0;
};
