/*
 * Answers effect queries from one slot per source, which holds either a table or a reader
 * function: attaching one kind clears the other, so the latest attachment decides the value.
 */
#include "Ext/HVREffectShares.h"

namespace {

const HVREffectShares::Table* g_tables[HVREffectShares::kSourceCount] = {};
HVREffectShares::Reader g_readers[HVREffectShares::kSourceCount] = {};

}  // namespace

void HVREffectShares::attach(Source source, const Table* table) {
    g_readers[source] = nullptr;
    // The slot keeps the pointer, so later changes to the map show in valueOf and the map must
    // outlive its attachment.
    g_tables[source] = table;
}

void HVREffectShares::attach(Source source, Reader reader) {
    g_tables[source] = nullptr;
    g_readers[source] = reader;
}

void HVREffectShares::detach(Source source, const Table* table) {
    if (g_tables[source] == table) g_tables[source] = nullptr;
}

void HVREffectShares::detach(Source source, Reader reader) {
    if (g_readers[source] == reader) g_readers[source] = nullptr;
}

float HVREffectShares::valueOf(Source source, int effect) {
    if (Reader reader = g_readers[source]) return reader(effect);
    const Table* table = g_tables[source];
    if (!table) return 0;
    auto it = table->find(effect);
    return it == table->end() ? 0.f : it->second;
}
