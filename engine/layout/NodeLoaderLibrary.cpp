/*
 * Maps class names to loaders and owns one reference to each loader in the map. Registration
 * retains, while replacing, unregistering and clearing release. The constructor fills in the
 * engine's own loaders, and purge() returns to that set. Each change to the map is preceded by
 * layoutLoadersChanged().
 */
#include "layout/NodeLoaderLibrary.h"

#include "layout/ControlButtonLoader.h"
#include "layout/LabelLoader.h"
#include "layout/LayerColorLoader.h"
#include "layout/LayerLoader.h"
#include "layout/LayoutPlan.h"
#include "layout/NodeLoader.h"
#include "layout/Scale9SpriteLoader.h"
#include "layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    // Built on the first call, with the default loaders registered before the pointer is handed
    // out.
    static NodeLoaderLibrary library;
    return &library;
}

NodeLoaderLibrary::NodeLoaderLibrary() { registerDefaultNodeLoaders(); }

NodeLoaderLibrary::~NodeLoaderLibrary() { removeAll(); }

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("LayerColor", LayerColorLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
    // Both label classes use the same loader type, told apart by the label type given here.
    registerNodeLoader("LabelTTF", LabelLoader::loader(Label::Type::SYSTEM_FONT));
    registerNodeLoader("LabelBMFont", LabelLoader::loader(Label::Type::BMFONT));
    registerNodeLoader("ControlButton", ControlButtonLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    layoutLoadersChanged();
    // Retained before the old loader is released, so registering the same loader again under its
    // name can't destroy it: the count goes from 1 to 2 and back to 1.
    loader->retain();
    auto [it, inserted] = _loaders.emplace(className, loader);
    if (!inserted) {
        it->second->release();
        it->second = loader;
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = _loaders.find(className);
    if (it == _loaders.end()) return;
    layoutLoadersChanged();
    // Saved first, as erase() invalidates the iterator. The entry is gone before the release, so a
    // loader destroyed here is no longer found by name.
    NodeLoader* loader = it->second;
    _loaders.erase(it);
    loader->release();
}

// The pointer is borrowed: a caller that keeps it past an unregister, replacement or purge needs
// its own reference.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge() {
    removeAll();
    registerDefaultNodeLoaders();
}

void NodeLoaderLibrary::removeAll() {
    layoutLoadersChanged();
    auto loaders = std::move(_loaders);
    // A moved-from map is valid but of unspecified content, so it is emptied explicitly. The
    // loaders are then released from the local map, with the member already empty.
    _loaders.clear();
    for (auto& [name, loader] : loaders) loader->release();
}

}  // namespace engine
