/*
 * Keeps the purge functions of the live singletons in the order they registered and runs them from
 * the back.
 */
#include "Ext/HVRSingleton.h"

#include <algorithm>
#include <vector>

namespace {

// Built on the first call, so it is ready even during another file's static initialisation.
std::vector<HVRSingletonRegistry::Purge>& live() {
    static std::vector<HVRSingletonRegistry::Purge> purges;
    return purges;
}

}  // namespace

void HVRSingletonRegistry::added(Purge purge) { live().push_back(purge); }

void HVRSingletonRegistry::removed(Purge purge) {
    std::vector<Purge>& purges = live();
    auto it = std::find(purges.rbegin(), purges.rend(), purge);
    // next(it).base() is the forward iterator to the element the reverse iterator found.
    if (it != purges.rend()) purges.erase(std::next(it).base());
}

void HVRSingletonRegistry::purgeAll() {
    std::vector<Purge>& purges = live();
    // Each purge takes its own entry out before its singleton ends.
    while (!purges.empty()) purges.back()();
}

int HVRSingletonRegistry::liveCount() { return static_cast<int>(live().size()); }
