#pragma once

#include "layout/NodeLoader.h"

namespace engine {

// "Layer": a window-sized layer; the node properties apply.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;

protected:
    LayerLoader() = default;
};

}  // namespace engine
