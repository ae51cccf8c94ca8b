#pragma once

#include <cstdint>

namespace engine {

// Changes with every frame the director steps and with every Director::end(), and never repeats
// in the process: what was looked up under one stamp was looked up in the same frame.
uint64_t frameStamp();

}  // namespace engine
