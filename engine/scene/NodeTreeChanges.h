#pragma once

#include <cstdint>

namespace engine {

// Counts the changes of any node tree: a child added, removed or moved to another z order, a node
// destroyed. Whatever is worked out from a tree's order (the touch listeners' order) holds while
// the count stays the same.
uint64_t nodeTreeChanges();
void noteNodeTreeChange();

}  // namespace engine
