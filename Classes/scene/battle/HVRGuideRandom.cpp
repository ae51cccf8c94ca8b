/*
 * Serves named random draws from a table of per-site sources, with one shared generator for the
 * sites that have none. The other draws are scaled from uniform, so a site's source steers
 * whichever form of draw uses that name.
 */
#include "scene/battle/HVRGuideRandom.h"

#include <cmath>
#include <map>

#include "model/HVRRandomSource.h"

namespace {

std::map<std::string, HVRGuideRandom::Source>& sources() {
    static std::map<std::string, HVRGuideRandom::Source> table;
    return table;
}

HVRRandomSource& sharedGenerator() {
    static HVRRandomSource generator;
    return generator;
}

}  // namespace

void HVRGuideRandom::setSource(const std::string& site, Source source) {
    if (source) sources()[site] = std::move(source);
    else sources().erase(site);
}

void HVRGuideRandom::resetSources() { sources().clear(); }

double HVRGuideRandom::uniform(const std::string& site) {
    auto found = sources().find(site);
    double value = found == sources().end() ? sharedGenerator().next() / 2147483648.0 : found->second();
    // The negated test also catches NaN, which fails every ordered comparison.
    if (!(value >= 0) || value >= 1) value = 0;  // a source out of range reads 0
    return value;
}

double HVRGuideRandom::uniformSigned(const std::string& site) { return uniform(site) * 2 - 1; }

uint32_t HVRGuideRandom::bits(const std::string& site) {
    // A uniform of 0.5 gives 2147483648; staying below 1 keeps the result within 32 bits.
    return static_cast<uint32_t>(std::floor(uniform(site) * 4294967296.0));
}

int32_t HVRGuideRandom::positive(const std::string& site) {
    return static_cast<int32_t>(std::floor(uniform(site) * 2147483648.0));
}
