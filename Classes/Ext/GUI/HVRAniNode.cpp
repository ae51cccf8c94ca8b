#include "Ext/GUI/HVRAniNode.h"

using namespace engine;

HVRAniNode::~HVRAniNode() = default;

HVRAniNode* HVRAniNode::create() {
    auto* node = new HVRAniNode();
    return autoreleasedOrNull(node, node->init());
}
