#pragma once

#include <cstdint>

namespace engine {

// The loaders' registrations change (NodeLoaderLibrary): the layouts' kept plans, which name their
// loaders, are made again.
void layoutLoadersChanged();
uint64_t layoutLoadersGeneration();

}  // namespace engine
