#include "view/dialog/prison/PrisonCatchCell.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"

using namespace engine;

PrisonCatchCell* PrisonCatchCell::create(int index, float width) {
    auto* cell = new (std::nothrow) PrisonCatchCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, width));
}

bool PrisonCatchCell::init(int index, float width) {
    if (!Node::init()) return false;
    m_index = index;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(width, kHeight));
    return true;
}

int PrisonCatchCell::getWorldGapY() {
    Node* marker = m_markerNode ? m_markerNode.get() : this;
    const double gap = std::fabs(marker->convertToWorldSpace(Vec2::ZERO).x - m_centreX);
    return static_cast<int>(std::min<double>(gap, HVRSnapScrollTableView::kNoGap));
}

bool PrisonCatchCell::checkValide() {
    ++m_validityChecks;
    return static_cast<float>(getWorldGapY()) < getContentSize().width / 2;
}

void PrisonCatchCell::updateState(const std::vector<Node*>&) { ++m_stateUpdates; }

bool PrisonCatchCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_markerNode", Node*, m_markerNode);
    return false;
}
