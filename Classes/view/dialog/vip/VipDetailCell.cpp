/*
 * Builds one page of effect rows from two neighbouring VIP item records and slides them in. create
 * stores the level index and direction before init, because init runs setData at once and setData
 * picks the slide side from the direction. The row count set there is shared with playComeIn,
 * which finds the rows by tag.
 */
#include "view/dialog/vip/VipDetailCell.h"

#include "Ext/VipUtil.h"
#include "view/dialog/vip/VipEffectCell.h"

using namespace engine;

const std::vector<std::string>& VipDetailCell::listedKeys() {
    static const std::vector<std::string> keys = {"hurt",  "attack",  "defense", "health",  "troop",
                                                  "march", "monster", "body",    "speedup", "wood"};
    return keys;
}

VipDetailCell* VipDetailCell::create(int levelIndex, int direction) {
    auto* cell = new (std::nothrow) VipDetailCell();
    if (!cell) return nullptr;
    cell->m_levelIndex = levelIndex;
    cell->m_direction = direction;
    return autoreleasedOrNull(cell, cell->init());
}

bool VipDetailCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_container = Node::create();
    addChild(m_container);
    setData(m_levelIndex);
    return true;
}

void VipDetailCell::setData(int levelIndex) {
    m_levelIndex = levelIndex;
    m_container->removeAllChildren();
    m_rows = 0;
    // Index 2 compares item 7002 with item 7003; the 64-bit sum keeps a large index from
    // overflowing.
    const std::string current = std::to_string(static_cast<int64_t>(levelIndex) + 7000);
    const std::string next = std::to_string(static_cast<int64_t>(levelIndex) + 7001);
    for (const std::string& key : listedKeys()) {
        const int nextValue = VipUtil::getVipItemValueByKey(next, key);
        if (nextValue <= 0) continue;
        VipEffectCell* row = VipEffectCell::create(key, VipUtil::getVipItemValueByKey(current, key), key, nextValue);
        if (!row) continue;
        // The tag counts the rows added so far, so skipped effects leave no gap in playComeIn's
        // walk.
        m_container->addChild(row, 100, m_rows);
        row->setPositionY(-row->getHG() * static_cast<float>(m_rows));
        ++m_rows;
    }
    if (m_direction == 1) PlayComeInFromLeftAnim();
    else PlayComeInFromRightAnim();
    // Rows hang downward from y 0, so the container is raised by the full height: 3 rows give 405,
    // no rows give 0.
    m_container->setPositionY(static_cast<float>(m_rows) * kRowHeight);
    setContentSize(Size(kWidth, static_cast<float>(m_rows) * kRowHeight));
}

void VipDetailCell::PlayComeInFromRightAnim() { playComeIn(true); }

void VipDetailCell::PlayComeInFromLeftAnim() { playComeIn(false); }

void VipDetailCell::playComeIn(bool fromRight) {
    for (int i = 0; i < m_rows; ++i) {
        Node* row = m_container->getChildByTag(i);
        if (!row) continue;
        // The resting place must be read before the row is moved aside, as it is the slide's
        // target.
        const Vec2 home = row->getPosition();
        const float width = row->getContentSize().width;
        row->setPositionX(fromRight ? getPositionX() + width : getPositionX() - width);
        row->runAction(Sequence::create({DelayTime::create(0.1f * static_cast<float>(i)),
                                         EaseSineOut::create(MoveTo::create(0.2f, home))}));
    }
}
