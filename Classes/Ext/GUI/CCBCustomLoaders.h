#pragma once

#include "Engine.h"

// A layout loader for a program class over an engine loader: nodes come from T::create(), and
// the properties are read as Base reads them. One line registers a further class:
//   library->registerNodeLoader("HVRModelLayerColor",
//                               CCBCustomClassLoader<HVRModelLayerColor, engine::LayerColorLoader>::loader());
template <typename T, typename Base>
class CCBCustomClassLoader : public Base {
public:
    static CCBCustomClassLoader* loader() {
        auto* loader = new CCBCustomClassLoader();
        loader->autorelease();
        return loader;
    }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override {
        (void)parent;
        (void)reader;
        return T::create();
    }

protected:
    CCBCustomClassLoader() = default;
};

// The same over the engine's layer loader: T is read as a layer.
template <typename T>
class CCBCustomLayerLoader : public CCBCustomClassLoader<T, engine::LayerLoader> {
public:
    static CCBCustomLayerLoader* loader() {
        auto* loader = new CCBCustomLayerLoader();
        loader->autorelease();
        return loader;
    }

protected:
    CCBCustomLayerLoader() = default;
};
