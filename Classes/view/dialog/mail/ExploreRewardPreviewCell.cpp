/*
 * Draws the row from code, asking the reward controller for the picture and the name that belong
 * to the type. create and setData both store the values and end in draw, which rebuilds all
 * children, so a row can be given new values at any time.
 */
#include "view/dialog/mail/ExploreRewardPreviewCell.h"

#include <new>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"

using namespace engine;

namespace {

// The picture and both labels are centred on this height; the separator's top at 10 lies 20 below
// it.
constexpr float kRowY = 30;

Label* whiteLabel(const std::string& text, const Vec2& anchor, float x) {
    Label* label = Label::createWithSystemFont(text, "", 22);
    if (!label) return nullptr;
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(Vec2(x, kRowY));
    return label;
}

}  // namespace

ExploreRewardPreviewCell* ExploreRewardPreviewCell::create(int type, int amount, bool separator) {
    auto* cell = new (std::nothrow) ExploreRewardPreviewCell();
    if (!cell) return nullptr;
    cell->m_type = type;
    cell->m_amount = amount;
    cell->m_separator = separator;
    return autoreleasedOrNull(cell, cell->init());
}

ExploreRewardPreviewCell::~ExploreRewardPreviewCell() = default;

void ExploreRewardPreviewCell::setData(int type, int amount, bool separator) {
    m_type = type;
    m_amount = amount;
    m_separator = separator;
    draw();
}

bool ExploreRewardPreviewCell::init() {
    if (!TableViewCell::init()) return false;
    draw();
    return true;
}

void ExploreRewardPreviewCell::draw() {
    removeAllChildren();
    // Points to a child that was just removed, so it is cleared in case the new label cannot be
    // made.
    m_amountLabel = nullptr;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    if (Sprite* picture = HVRLoadSprite::createSprite(rewards->getPicByType(m_type, m_amount))) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(picture, 50, true);
        // Centred on 0, a picture 50 wide reaches from -25 to 25, which leaves 15 before the name
        // at 40.
        picture->setPosition(Vec2(0, kRowY));
        addChild(picture);
    }
    if (Label* name = whiteLabel(rewards->getNameByType(m_type, 0), Vec2(0, 0.5f), 40)) addChild(name);
    if ((m_amountLabel = whiteLabel(CC_CMDITOA(m_amount), Vec2(1, 0.5f), 435))) addChild(m_amountLabel);
    if (!m_separator) return;
    if (Sprite* line = HVRLoadSprite::createSprite("line_v2.png")) {
        const float width = line->getContentSize().width;
        // A picture 1112 wide gets 0.5. With its left edge at -33, the line then runs to 523.
        if (width > 0) line->setScaleX(556 / width);
        line->setAnchorPoint(Vec2(0, 1));
        line->setPosition(Vec2(-33, 10));
        addChild(line);
    }
}
