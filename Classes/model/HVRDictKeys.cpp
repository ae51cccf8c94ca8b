/*
 * Hashes a reader's key names into a table once, then looks up each entry of a dictionary there.
 * Filling and searching must probe alike: start at the hash under the mask, step by one, stop at
 * an empty name. Slots hold views, not copies, so the name texts must outlive the table.
 */
#include "model/HVRDictKeys.h"

using namespace engine;

HVRDictKeys::HVRDictKeys(const char* const* names, size_t count) : m_count(count) {
    // A power of two lets a mask replace the modulo: 5 names ask for 20 slots and get 32. At most
    // a quarter fills, which guarantees the empty slot that ends a probe.
    size_t size = 16;
    while (size < count * 4) size *= 2;
    m_slots.resize(size);
    const size_t mask = size - 1;
    for (size_t place = 0; place < count; ++place) {
        const std::string_view name = names[place] ? names[place] : "";
        // A repeated name keeps its first place; its later place stays null in every find.
        if (name.empty() || placeOf(name) >= 0) continue;
        size_t at = hashOf(name) & mask;
        while (!m_slots[at].name.empty()) at = (at + 1) & mask;
        m_slots[at] = Slot{name, static_cast<int>(place)};
    }
}

uint32_t HVRDictKeys::hashOf(std::string_view key) {
    // Of the length and the first, second, middle and last bytes, without a walk over the key: the
    // names of one reader differ there, and a slot's name is compared in full anyway.
    if (key.empty()) return 0;
    const auto byte = [&key](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(key[at])); };
    const size_t size = key.size();
    const uint32_t features = byte(0) | byte(size > 1 ? 1 : 0) << 8 | byte(size / 2) << 16 | byte(size - 1) << 24;
    uint32_t hash = (features ^ static_cast<uint32_t>(size) * 0x9E3779B1u) * 0x85EBCA6Bu;
    return hash ^ (hash >> 15);
}

int HVRDictKeys::placeOf(std::string_view key) const {
    if (key.empty()) return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hashOf(key) & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.name.empty()) return -1;
        if (slot.name == key) return slot.place;
    }
}

void HVRDictKeys::find(const Dictionary* dict, const Ref** values) const {
    for (size_t place = 0; place < m_count; ++place) values[place] = nullptr;
    if (!dict) return;
    for (const Dictionary::Entry& entry : *dict) {
        const int place = placeOf(entry.first);
        if (place >= 0) values[place] = entry.second;
    }
}
