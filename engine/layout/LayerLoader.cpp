/*
 * Hands out autoreleased loaders that answer each createNode with a new Layer, whatever the
 * parent.
 */
#include "layout/LayerLoader.h"

#include "scene/Scene.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

}  // namespace engine
