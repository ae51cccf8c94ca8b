/*
 * Fills the counters from one table that pairs a wire key with a pointer to the member it sets; a
 * counter added to the struct needs a row here too, or it stays 0.
 */
#include "model/HVRMailCountObj.h"

#include <utility>

#include "model/HVRDictReader.h"

namespace {

using C = HVRMailCountObj;

const std::pair<const char*, int C::*> kCounters[] = {
    {"saveR", &C::saveR},     {"perR", &C::perR},       {"sysR", &C::sysR},     {"saveT", &C::saveT},
    {"sysT", &C::sysT},       {"perT", &C::perT},       {"upR", &C::upR},       {"studioR", &C::studioR},
    {"studioT", &C::studioT}, {"fightR", &C::fightR},   {"fightT", &C::fightT}, {"modR", &C::modR},
    {"modT", &C::modT},       {"total", &C::total}};

}  // namespace

HVRMailCountObj::HVRMailCountObj(const engine::Dictionary* d) {
    for (const auto& counter : kCounters) this->*counter.second = HVRDictReader::getInt(d, counter.first);
}
