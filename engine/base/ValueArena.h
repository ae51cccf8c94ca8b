#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

// Blocks that the values of one tree are carved from while a builder makes the tree, so that a
// tree of many small values costs a few allocations instead of one each. While a ValueArena is
// current on a thread, the engine's value objects (String, Dictionary, Array and their kinds)
// made there come from its blocks; everywhere else they come from the heap. A block goes back to
// the heap when the last value carved from it goes and no builder carves from it any more.
// A value from a block is released like any other, by whichever thread owns its tree (the
// builder's until the hand-over, the main thread after it); its block's count follows the same
// rule, so nothing here is shared between threads.
class ValueArena {
public:
    // Becomes the calling thread's current arena (one at a time per thread).
    ValueArena();
    // Stops carving: the calling thread has no current arena any more.
    ~ValueArena();
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;

    // Memory for one value: from the thread's current arena, else from the heap.
    static void* allocate(size_t size);
    static void deallocate(void* memory, size_t size);

    // Blocks not yet given back, in the whole process.
    static size_t blockCount() { return s_blocks.load(std::memory_order_relaxed); }

private:
    struct Block;
    Block* m_block = nullptr;  ///< the block being carved
    static std::atomic<size_t> s_blocks;
};

}  // namespace engine
