/*
 * Keeps an entry's stored index and show flag in step with the height and visibility of its node.
 */
#include "view/HVRShowNode.h"

HVRShowNode* HVRShowNode::create(engine::Node* node) {
    auto* entry = new HVRShowNode();
    entry->autorelease();
    entry->m_node = node;
    return entry;
}

void HVRShowNode::setIndex(int index) {
    m_index = index;
    // Index 0 gives y = 347 and index 2 gives 547; without a node only the index is stored.
    if (m_node) m_node->setPositionY(kSpacing * static_cast<float>(index) + kFirstY);
}

void HVRShowNode::setShow(bool show) {
    m_show = show;
    if (m_node) m_node->setVisible(show);
}
