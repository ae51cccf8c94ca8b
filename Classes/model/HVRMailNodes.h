#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>

// The memory of the mail map's nodes: pools of their own, so that the nodes lie together for the
// mail box's walks over the whole map, and a count of the nodes made and let go, so that what is
// kept of a walk (HVRGlobalData::mailSlots) is known to still fit the map. Every node the map
// adds or drops passes through here; a value replaced under its key does not. Main thread only.
class HVRMailNodes : public std::pmr::memory_resource {
public:
    // Rises with every node made or let go.
    uint64_t changes() const { return m_changes; }

private:
    void* do_allocate(size_t bytes, size_t alignment) override {
        ++m_changes;
        return m_pool.allocate(bytes, alignment);
    }
    void do_deallocate(void* memory, size_t bytes, size_t alignment) override {
        ++m_changes;
        m_pool.deallocate(memory, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::pmr::unsynchronized_pool_resource m_pool;
    uint64_t m_changes = 0;
};
