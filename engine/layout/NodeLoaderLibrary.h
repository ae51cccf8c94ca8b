#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class NodeLoader;

// The loaders by the class name written in layout files; one per process. The engine's own
// classes ("Node", "Layer", "LayerColor", "Sprite", ...) are registered on first use.
class NodeLoaderLibrary {
public:
    static NodeLoaderLibrary* getInstance();
    ~NodeLoaderLibrary();

    // Retains the loader; a second registration of a name replaces the first. Null is ignored.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    // Null for an unknown class name.
    NodeLoader* getNodeLoader(const std::string& className) const;
    size_t count() const { return _loaders.size(); }
    // Back to the engine's own loaders only (tests that registered their own).
    void purge();

private:
    NodeLoaderLibrary();
    void registerDefaultNodeLoaders();
    void removeAll();

    std::unordered_map<std::string, NodeLoader*> _loaders;
};

}  // namespace engine
