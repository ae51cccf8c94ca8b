/*
 * Replaces the global new and delete operators with malloc and free, raising a per-thread counter
 * on each request. The count goes up before malloc is tried, so a failed request is counted too.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

// Each thread's own: what the store's background writer allocates is not the measured code's.
thread_local uint64_t t_allocations = 0;

void* countedAllocation(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would look like a failure and throw, so an empty request
    // asks for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

uint64_t benchalloc::count() { return t_allocations; }

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
