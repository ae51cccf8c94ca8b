#include "model/HVRDictKeys.h"

using namespace engine;

HVRDictKeys::HVRDictKeys(const char* const* names, size_t count) : m_count(count) {
    size_t size = 16;
    while (size < count * 4) size *= 2;
    m_slots.resize(size);
    const size_t mask = size - 1;
    for (size_t place = 0; place < count; ++place) {
        const std::string_view name = names[place] ? names[place] : "";
        if (name.empty() || placeOf(name) >= 0) continue;
        size_t at = hashOf(name) & mask;
        while (!m_slots[at].name.empty()) at = (at + 1) & mask;
        m_slots[at] = Slot{name, static_cast<int>(place)};
    }
}

uint32_t HVRDictKeys::hashOf(std::string_view key) {
    // FNV-1a: the keys are short.
    uint32_t hash = 2166136261u;
    for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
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
