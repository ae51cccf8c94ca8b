#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One entry of the main screen's side alert column: the entry node (retained), its place in the
// column (-1 until placed) and whether it shows.
class HVRShowNode : public engine::Ref {
public:
    static constexpr float kFirstY = 347;
    static constexpr float kSpacing = 100;

    static HVRShowNode* create(engine::Node* node);
    engine::Node* getNode() const { return m_node.get(); }
    int getIndex() const { return m_index; }
    // Places the node at y = 100 index + 347, x unchanged.
    void setIndex(int index);
    bool isShow() const { return m_show; }
    // Sets the node's visibility with the flag.
    void setShow(bool show);

private:
    HVRShowNode() = default;
    HVRSafeObject<engine::Node> m_node;
    int m_index = -1;
    bool m_show = false;
};
