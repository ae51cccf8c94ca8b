#include "Ext/HVREffectShares.h"

namespace {

const HVREffectShares::Table* g_tables[HVREffectShares::kSourceCount] = {};

}  // namespace

void HVREffectShares::attach(Source source, const Table* table) { g_tables[source] = table; }

void HVREffectShares::detach(Source source, const Table* table) {
    if (g_tables[source] == table) g_tables[source] = nullptr;
}

float HVREffectShares::valueOf(Source source, int effect) {
    const Table* table = g_tables[source];
    if (!table) return 0;
    auto it = table->find(effect);
    return it == table->end() ? 0.f : it->second;
}
