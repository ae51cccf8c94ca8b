/*
 * Wraps a task node in a table row: init builds the node once, and later data is passed down to
 * that same child.
 */
#include "view/dialog/task/HVRTaskCell.h"

#include "view/dialog/task/HVRTaskNode.h"

using namespace engine;

HVRTaskCell* HVRTaskCell::create(HVRQuestInfo* quest, int index) {
    auto* cell = new (std::nothrow) HVRTaskCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(quest, index));
}

bool HVRTaskCell::init(HVRQuestInfo* quest, int index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_node = HVRTaskNode::create(quest, index);
    // A row without its node counts as failed, so create does not hand out an empty row.
    if (!m_node) return false;
    addChild(m_node.get());
    return true;
}

void HVRTaskCell::setData(HVRQuestInfo* quest, int index) {
    if (m_node) m_node->setData(quest, index);
}

Node* HVRTaskCell::getGuideNode() const { return m_node ? m_node->getGuideNode() : nullptr; }
