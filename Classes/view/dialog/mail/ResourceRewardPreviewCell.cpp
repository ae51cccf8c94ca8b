/*
 * Draws a row of picture, name and amount on one line. init() and setData() both go through
 * draw(), which rebuilds all children from the stored type and amount, so a row can be given new
 * values at any time.
 */
#include "view/dialog/mail/ResourceRewardPreviewCell.h"

#include <new>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"

using namespace engine;

namespace {

constexpr float kRowY = 30;

// The anchor decides to which side of x the text grows; null if the label can't be made.
Label* rowLabel(const std::string& text, const Color3B& colour, const Vec2& anchor, float x) {
    Label* label = Label::createWithSystemFont(text, "", 22);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(Vec2(x, kRowY));
    return label;
}

}  // namespace

ResourceRewardPreviewCell* ResourceRewardPreviewCell::create(int type, int amount) {
    auto* cell = new (std::nothrow) ResourceRewardPreviewCell();
    if (!cell) return nullptr;
    cell->m_type = type;
    cell->m_amount = amount;
    return autoreleasedOrNull(cell, cell->init());
}

ResourceRewardPreviewCell::~ResourceRewardPreviewCell() = default;

void ResourceRewardPreviewCell::setData(int type, int amount) {
    m_type = type;
    m_amount = amount;
    draw();
}

bool ResourceRewardPreviewCell::init() {
    if (!TableViewCell::init()) return false;
    draw();
    return true;
}

void ResourceRewardPreviewCell::draw() {
    removeAllChildren();
    // Removing the children may free the labels, so the raw pointers are cleared along with them.
    m_name = m_amountLabel = nullptr;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    if (Sprite* picture = HVRLoadSprite::createSprite(rewards->getPicByType(m_type, m_amount))) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(picture, 50, true);
        picture->setPosition(Vec2(0, kRowY));
        addChild(picture);
    }
    if ((m_name = rowLabel(rewards->getNameByType(m_type, 0), Color3B(130, 99, 56), Vec2(0, 0.5f), 40)))
        addChild(m_name);
    // Anchored at its right edge, so " + 1,500" and longer amounts all end at x 435.
    if ((m_amountLabel = rowLabel(" + " + CC_CMDITOA(m_amount), Color3B(127, 35, 29), Vec2(1, 0.5f), 435)))
        addChild(m_amountLabel);
}
