#pragma once

#include <cstdint>

// Counts the global operator new calls of the benchmark executable, for figures that must
// allocate nothing. Reading is cheap; the count only grows.
namespace benchalloc {

uint64_t count();

}  // namespace benchalloc
