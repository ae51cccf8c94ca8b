/*
 * Registers nothing itself: it hands out autoreleased loaders whose nodes are fresh LayerColor
 * objects, ignoring parent and reader.
 */
#include "layout/LayerColorLoader.h"

#include "scene/Scene.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader() {
    auto* loader = new LayerColorLoader();
    loader->autorelease();
    return loader;
}

Node* LayerColorLoader::createNode(Node*, LayoutReader*) { return LayerColor::create(); }

}  // namespace engine
