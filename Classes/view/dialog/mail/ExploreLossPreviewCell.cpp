/*
 * Draws the row from code, with no layout. create and setData both store the values and end in
 * draw, which rebuilds the children from nothing, so one row can serve several entries in turn.
 */
#include "view/dialog/mail/ExploreLossPreviewCell.h"

#include <new>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"

using namespace engine;

namespace {

Label* whiteLabel(const std::string& text, const Vec2& anchor, float x) {
    Label* label = Label::createWithSystemFont(text, "", 22);
    if (!label) return nullptr;
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(Vec2(x, 0));
    return label;
}

}  // namespace

ExploreLossPreviewCell* ExploreLossPreviewCell::create(const std::string& itemId, int count, bool separator) {
    auto* cell = new (std::nothrow) ExploreLossPreviewCell();
    if (!cell) return nullptr;
    cell->m_itemId = itemId;
    cell->m_count = count;
    cell->m_separator = separator;
    return autoreleasedOrNull(cell, cell->init());
}

ExploreLossPreviewCell::~ExploreLossPreviewCell() = default;

void ExploreLossPreviewCell::setData(const std::string& itemId, int count, bool separator) {
    m_itemId = itemId;
    m_count = count;
    m_separator = separator;
    draw();
}

bool ExploreLossPreviewCell::init() {
    if (!TableViewCell::init()) return false;
    draw();
    return true;
}

void ExploreLossPreviewCell::draw() {
    removeAllChildren();
    // These pointers do not own the labels, which removeAllChildren has just let go, so they are
    // cleared before new ones are made.
    m_nameLabel = m_countLabel = nullptr;
    if ((m_nameLabel = whiteLabel(HVRCommonUtils::getNameById(m_itemId, 0), Vec2(0, 0.5f), 20))) addChild(m_nameLabel);
    // The anchor at the right edge makes counts of any length end at 435.
    if ((m_countLabel = whiteLabel(CC_CMDITOA(m_count), Vec2(1, 0.5f), 435))) addChild(m_countLabel);
    if (!m_separator) return;
    if (Sprite* line = HVRLoadSprite::createSprite("line_v2.png")) {
        const float width = line->getContentSize().width;
        // Stretches the line to 556 whatever the picture's width: 278 wide gives a scale of 2.
        if (width > 0) line->setScaleX(556 / width);
        line->setAnchorPoint(Vec2(0, 1));
        line->setPosition(Vec2(-33, -20));
        addChild(line);
    }
}
