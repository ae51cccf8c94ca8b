/*
 * Builds a table row from two labels, with the name, count and estimate flag stored by create()
 * before init() turns them into text.
 */
#include "view/dialog/mail/OccupyLossPreviewCell.h"

#include <new>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"

using namespace engine;

OccupyLossPreviewCell* OccupyLossPreviewCell::create(const std::string& name, int count, bool estimate) {
    auto* cell = new (std::nothrow) OccupyLossPreviewCell();
    if (!cell) return nullptr;
    cell->m_name = name;
    cell->m_count = count;
    cell->m_estimate = estimate;
    // The fields must be set by now, because init() reads them only once.
    return autoreleasedOrNull(cell, cell->init());
}

bool OccupyLossPreviewCell::init() {
    if (!TableViewCell::init()) return false;
    m_nameLabel = HVRLabel::create(m_name, 22);
    // A count of 1200 shows as "1,200", or as "~1,200" when it is an estimate.
    m_countLabel = HVRLabel::create((m_estimate ? "~" : "") + CC_CMDITOA(m_count), 22);
    if (!m_nameLabel || !m_countLabel) return false;
    m_nameLabel->setColor(Color3B(130, 99, 56));
    m_nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_nameLabel->setPosition(20, 0);
    m_countLabel->setColor(Color3B(127, 35, 29));
    m_countLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_countLabel->setPosition(435, 0);
    addChild(m_nameLabel);
    addChild(m_countLabel);
    return true;
}
