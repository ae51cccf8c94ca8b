#include "base/ValueArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HVR_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define HVR_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define HVR_POISON(address, size) ((void)(address), (void)(size))
#define HVR_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {

namespace {

constexpr size_t kBlockSize = 16 * 1024;
// Larger values come from the heap.
constexpr size_t kLargest = 512;
// Every value is preceded by the block it came from (null for the heap); values need no more than
// the alignment of a pointer.
constexpr size_t kHeader = sizeof(void*);

thread_local ValueArena* t_current = nullptr;

size_t rounded(size_t size) { return (size + kHeader - 1) & ~(kHeader - 1); }

}  // namespace

struct ValueArena::Block {
    size_t live = 0;     ///< values carved and not yet gone
    bool carving = true; ///< an arena still carves from it
    size_t used = 0;     ///< bytes of data carved
    alignas(kHeader) unsigned char data[kBlockSize];

    static Block* make() {
        void* memory = std::malloc(sizeof(Block));
        if (!memory) throw std::bad_alloc();
        s_blocks.fetch_add(1, std::memory_order_relaxed);
        // Default-initialised: the data bytes are written by the values carved from them.
        return new (memory) Block;
    }
    static void free(Block* block) {
        HVR_UNPOISON(block->data, kBlockSize);
        block->~Block();
        std::free(block);
        s_blocks.fetch_sub(1, std::memory_order_relaxed);
    }
};

std::atomic<size_t> ValueArena::s_blocks{0};

ValueArena::ValueArena() { t_current = this; }

ValueArena::~ValueArena() {
    if (t_current == this) t_current = nullptr;
    if (!m_block) return;
    m_block->carving = false;
    if (m_block->live == 0) Block::free(m_block);
}

void* ValueArena::allocate(size_t size) {
    ValueArena* arena = t_current;
    const size_t needed = kHeader + rounded(size);
    if (!arena || needed > kLargest) {
        auto* memory = static_cast<unsigned char*>(::operator new(kHeader + size));
        *reinterpret_cast<Block**>(memory) = nullptr;
        return memory + kHeader;
    }
    Block* block = arena->m_block;
    if (!block || block->used + needed > kBlockSize) {
        if (block) {
            block->carving = false;
            if (block->live == 0) Block::free(block);
        }
        block = arena->m_block = Block::make();
        HVR_POISON(block->data, kBlockSize);
    }
    unsigned char* memory = block->data + block->used;
    block->used += needed;
    ++block->live;
    HVR_UNPOISON(memory, needed);
    *reinterpret_cast<Block**>(memory) = block;
    return memory + kHeader;
}

void ValueArena::deallocate(void* value, size_t size) {
    if (!value) return;
    unsigned char* memory = static_cast<unsigned char*>(value) - kHeader;
    Block* block = *reinterpret_cast<Block**>(memory);
    if (!block) {
        ::operator delete(memory);
        return;
    }
    // The value's bytes are gone: a later touch shows under AddressSanitizer.
    HVR_POISON(memory, kHeader + rounded(size));
    if (--block->live == 0 && !block->carving) Block::free(block);
}

}  // namespace engine
