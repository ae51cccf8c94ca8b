#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The random draws of the tutorial battles, each call site by its name, so a run can be made
// repeatable one site at a time. A site without a source of its own draws from a shared
// generator seeded from the clock.
namespace HVRGuideRandom {

// A source gives numbers in [0, 1); an empty one gives the site back to the shared generator.
using Source = std::function<double()>;
void setSource(const std::string& site, Source source);
void resetSources();

double uniform(const std::string& site);        // [0, 1)
double uniformSigned(const std::string& site);  // [-1, 1)
uint32_t bits(const std::string& site);         // 32 random bits
// lrand48's range, 0 .. 2^31 - 1.
int32_t positive(const std::string& site);

}  // namespace HVRGuideRandom
