/*
 * Builds the block of one reinforcing player in a single pass: a header row with the framed
 * picture, name and level, then, when troops are passed, a thin line and a stack of troop rows.
 * Everything sits at negative y, so the block hangs below the node's own position. m_h is the
 * running cursor: it places the next part and ends as the height that getH reports.
 */
#include "view/dialog/mail/AllianceHelpCell.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/DetectArmyCell.h"

using namespace engine;

AllianceHelpCell* AllianceHelpCell::create(const HVRScoutReport::Reinforcer& player,
                                           const std::vector<HVRScoutReport::ReinTroop>* troops) {
    auto* cell = new (std::nothrow) AllianceHelpCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(player, troops));
}

bool AllianceHelpCell::init(const HVRScoutReport::Reinforcer& player,
                            const std::vector<HVRScoutReport::ReinTroop>* troops) {
    if (!Node::init()) return false;
    Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
    if (!frame) return false;
    frame->setAnchorPoint(Vec2(0, 1));
    frame->setPosition(20, 0);
    addChild(frame);
    const Size box = frame->getContentSize();
    // A missing picture only leaves the frame empty, while a missing frame fails the cell, because
    // the header positions and m_h derive from the frame's size.
    if (Sprite* picture = HVRLoadSprite::createSprite(player.pic + ".png")) {
        HVRCommonUtils::setSpriteMaxSize(picture, std::max(box.width, box.height) - 10, true);
        picture->setPosition(20 + box.width / 2, -box.height / 2);
        addChild(picture);
    }
    m_nameLabel = HVRLabelTTF::create(player.nameWithAbbr(), "", 24);
    Label* level = HVRLabelTTF::create(HVRRecordHelpers::text("10000030", {"1"}), "", 24);
    if (!m_nameLabel || !level) return false;
    m_nameLabel->setColor(Color3B(47, 22, 0));
    m_nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_nameLabel->setPosition(20 + box.width + 10, -box.height / 2);
    addChild(m_nameLabel);
    level->setColor(Color3B(143, 113, 73));
    level->setAnchorPoint(Vec2(0, 0.5f));
    level->setPosition(m_nameLabel->getPositionX() + 300, -box.height / 2);
    addChild(level);

    m_h = static_cast<int>(box.height) + 5;
    // With a frame 100 high, m_h is 105 here. Two troop types give 105 + 25 + 2 * 110 + 5 = 355;
    // an empty list still draws the line and gives 135; null stays at 105.
    if (troops) {
        if (Sprite* line = HVRLoadSprite::createSprite("Mail_line_02.png")) {
            const Size size = line->getContentSize();
            if (size.width > 0 && size.height > 0) {
                line->setScaleX(560 / size.width);
                line->setScaleY(2 / size.height);
            }
            line->setAnchorPoint(Vec2(0, 0.5f));
            line->setPosition(10, static_cast<float>(-m_h));
            addChild(line);
        }
        m_h += 25;
        for (const HVRScoutReport::ReinTroop& troop : *troops) {
            // The height is added first because the row is anchored at its bottom left and placed
            // by its lower edge. A row that can't be created still keeps its 110 of space.
            m_h += 110;
            if (DetectArmyCell* row = DetectArmyCell::create(troop.armyId, player.shili, troop.count, true, "")) {
                row->setAnchorPoint(Vec2(0, 0));
                row->setPosition(0, static_cast<float>(-m_h));
                addChild(row);
            }
        }
        m_h += 5;
    }
    return true;
}
