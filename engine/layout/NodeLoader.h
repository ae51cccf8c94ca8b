#pragma once

#include <string>

#include "base/Ref.h"
#include "layout/LayoutValue.h"

namespace engine {

class LayoutReader;
class Node;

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
