#pragma once

#include <string>
#include <typeinfo>

#include "base/CachedCast.h"
#include "base/Ref.h"
#include "layout/LayoutValue.h"

namespace engine {

class LayoutReader;
class Node;

// The node as the loader's class: a node of exactly that class without the search of a dynamic
// cast (a loader sees its own class most of the time), a derived one with the search once per
// class (cachedCast); null for others.
template <class T, class From>
T* nodeAs(From* node) {
    if (node && typeid(*node) == typeid(T)) return static_cast<T*>(node);
    return cachedCast<T>(node);
}

// Makes the nodes of one layout class and applies their properties. A loader of a derived class
// overrides createNode and handles its own properties in onHandleProperty, handing every other
// name to its base loader's onHandleProperty.
class NodeLoader : public Ref {
public:
    static NodeLoader* loader();

    // A new autoreleased node of this loader's class, or null.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // Applies the node's "properties" in file order. "position" with "positionType" and "size"
    // with "sizeType" are read as pairs; every other name goes to onHandleProperty, and a name
    // that no loader takes is reported through the reader.
    virtual void setProperties(Node* node, const LayoutJson& properties, LayoutReader* reader);
    // Applies one property; false when the name is unknown to this loader and its bases. A known
    // name with a value of the wrong shape is reported through the reader and counts as taken.
    virtual bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader);
    // Called once the node has its properties and its children, before members are bound.
    virtual void onNodeLoaded(Node* node, LayoutReader* reader);

protected:
    NodeLoader() = default;
};

}  // namespace engine
