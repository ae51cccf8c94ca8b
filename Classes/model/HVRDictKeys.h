#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine.h"

// A reader's keys, for taking their values from a server dictionary in one walk over its entries:
// for a record that reads many keys of which the server sends few (a mail reads some forty, and
// most mails carry four or five), each key the dictionary holds is found once in the reader's own
// table instead of each key the reader reads being searched for in the dictionary. A value lands
// at its key's place in the reader's list; HVRDictReader's to... conversions make of it what its
// get... readers make of the dictionary. Made once per reader (a function-local static).
class HVRDictKeys {
public:
    // Every name of the list is set (a list shorter than its places leaves nulls).
    template <size_t N>
    static constexpr bool allNamed(const std::array<const char*, N>& names) {
        for (const char* name : names)
            if (!name) return false;
        return true;
    }

    // The keys at their places in the list; each name once.
    template <size_t N>
    explicit HVRDictKeys(const std::array<const char*, N>& names) : HVRDictKeys(names.data(), N) {}
    HVRDictKeys(const char* const* names, size_t count);

    size_t size() const { return m_count; }
    // The place of a key in the list; -1 for a key the reader does not read.
    int placeOf(std::string_view key) const;
    // The dictionary's value of each key into values[place] (size() of them): null for the keys
    // it lacks, and all null for a null dictionary.
    void find(const engine::Dictionary* dict, const engine::Ref** values) const;

private:
    static uint32_t hashOf(std::string_view key);

    struct Slot {
        std::string_view name;  ///< empty: a free slot
        int place = -1;
    };
    std::vector<Slot> m_slots;  ///< open addressing, linear probing; a power of two, at least 4 per key
    size_t m_count = 0;
};
