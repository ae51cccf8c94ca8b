/*
 * Draws one reward row from four values stored before init runs. The type decides how the other
 * numbers are read: it selects the frame, and whether the shown amount is the value or the count.
 * The picture and the name come from the reward controller. The parts are centred on y 0 and the
 * row sets no content size, so the owner must allow space both above and below its position.
 */
#include "view/dialog/mail/DetectRewardPreviewCell.h"

#include <new>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"

using namespace engine;

namespace {

// The anchor sets the direction of growth: the name starts at x 100 and runs right, the amount
// ends at x 535 and runs left.
Label* whiteLabel(const std::string& text, const Vec2& anchor, float x) {
    Label* label = Label::createWithSystemFont(text, "", 20);
    if (!label) return nullptr;
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(Vec2(x, 0));
    return label;
}

}  // namespace

DetectRewardPreviewCell* DetectRewardPreviewCell::create(int type, int value, int count, bool divider) {
    auto* cell = new (std::nothrow) DetectRewardPreviewCell();
    if (!cell) return nullptr;
    cell->m_type = type;
    cell->m_value = value;
    cell->m_count = count;
    cell->m_hasDivider = divider;
    return autoreleasedOrNull(cell, cell->init());
}

DetectRewardPreviewCell::~DetectRewardPreviewCell() = default;

bool DetectRewardPreviewCell::init() {
    if (!TableViewCell::init()) return false;
    std::string frame = "tool_2.png";
    if (m_type == kItem) {
        const int colour = HVRToolController::getInstance()->getToolInfoById(m_value)->color;
        // A negative colour gives an empty name, which skips the frame below. Types other than
        // item and equipment keep "tool_2.png".
        frame = colour < 0 ? std::string() : HVRCommonUtils::getToolBgByColor(colour);
    } else if (m_type == kEquipment) {
        frame = HVRCommonUtils::getEQUMColorPng(std::to_string(m_value), false);
    }
    // Background, picture and border share x 60 and are added in this order, so the border draws
    // over the picture and the picture over the background. A member stays null when its sprite
    // can't be made.
    if (!frame.empty() && (m_background = HVRLoadSprite::createSprite(frame))) {
        HVRCommonUtils::setSpriteMaxSize(m_background, 60);
        m_background->setPosition(Vec2(60, 0));
        addChild(m_background);
    }
    HVRRewardController* rewards = HVRRewardController::getInstance();
    if ((m_picture = HVRLoadSprite::createSprite(rewards->getPicByType(m_type, m_value)))) {
        m_picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(m_picture, 40);
        m_picture->setPosition(Vec2(60, 0));
        addChild(m_picture);
    }
    if (Sprite* border = HVRLoadSprite::createSprite("item_cell_border.png")) {
        HVRCommonUtils::setSpriteMaxSize(border, 60);
        border->setPosition(Vec2(60, 0));
        addChild(border);
    }
    if ((m_name = whiteLabel(rewards->getNameByType(m_type, m_value), Vec2(0, 0.5f), 100))) addChild(m_name);
    // For items and equipment the value is an id, so the count is shown: value 200 with count 5
    // shows 5. For other types the value is the amount itself and the count is not used.
    const int amount = m_type == kItem || m_type == kEquipment ? m_count : m_value;
    if ((m_amount = whiteLabel(CC_CMDITOA(amount), Vec2(1, 0.5f), 535))) addChild(m_amount);
    if (m_hasDivider && (m_divider = HVRLoadSprite::createSprite("decorate_xian_1.png"))) {
        const Size size = m_divider->getContentSize();
        if (size.width > 0 && size.height > 0) {
            m_divider->setScaleX(556 / size.width);
            m_divider->setScaleY(2 / size.height);
        }
        m_divider->setAnchorPoint(Vec2(0.5f, 1));
        m_divider->setPosition(Vec2(320, -37));
        addChild(m_divider);
    }
    return true;
}
