#pragma once

#include "layout/LayerLoader.h"

namespace engine {

// "LayerColor": a window-sized layer of one colour, black and transparent until "color" and
// "opacity" say otherwise.
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;

protected:
    LayerColorLoader() = default;
};

}  // namespace engine
