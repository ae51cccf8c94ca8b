#pragma once

#include <cstdint>

// Counts the global operator new calls of the calling thread, for figures that must allocate
// nothing (other threads, such as the key-value store's background writer, are not counted).
// Reading is cheap; the count only grows.
namespace benchalloc {

uint64_t count();

}  // namespace benchalloc
