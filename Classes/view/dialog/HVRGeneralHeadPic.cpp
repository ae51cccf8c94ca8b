/*
 * Builds a picture node from three sprites: frame, quality background and picture. The type
 * decides where the picture comes from, and the colour, given or looked up from the item, decides
 * the background. Each sprite that can't be loaded is replaced by a blank one, so creation fails
 * only if even that can't be made. The frame's width then sets the scale of the other two.
 */
#include "view/dialog/HVRGeneralHeadPic.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

constexpr int kGoodsPicture = 7;
constexpr int kItemPicture = 8;
constexpr int kItemPicture2 = 16;
const Color3B kGray(166, 166, 166);

// Scale that makes the sprite as wide as the room, with height following in proportion. A missing
// sprite or one of zero width gives 1, which avoids dividing by zero.
float fitScale(float room, const Sprite* sprite) {
    const float width = sprite ? sprite->getContentSize().width : 0;
    return width > 0 ? room / width : 1;
}

}  // namespace

HVRGeneralHeadPic* HVRGeneralHeadPic::create(const std::string& itemId, int colour, int type) {
    auto* node = new (std::nothrow) HVRGeneralHeadPic();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->initWith(itemId, colour, type));
}

bool HVRGeneralHeadPic::initWith(const std::string& itemId, int colour, int type) {
    if (!Node::init()) return false;
    if (type == kGoodsPicture) {
        m_picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId), true, HVRLoadSpriteType_Goods);
    } else if (type == kItemPicture || type == kItemPicture2) {
        m_picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId));
    } else {
        // A type that names no resource gives an empty name: the blank picture.
        m_picture = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type));
    }
    // A picture that could not be made shows blank.
    if (!m_picture) m_picture = Sprite::create();
    if (!m_picture) return false;
    setContentSize(m_picture->getContentSize());
    // Only kItemColour (-1) causes the lookup in the item's record; other values are used as
    // given.
    m_colour = colour != kItemColour ? colour
                                     : HVRRecordHelpers::parseInt(HVRCommonUtils::getPropById(itemId, "color"));
    m_background = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(m_colour));
    m_frame = HVRLoadSprite::createSprite(kFrame);
    if (!m_background) m_background = Sprite::create();
    if (!m_frame) m_frame = Sprite::create();
    if (!m_background || !m_frame) return false;
    const float frameWidth = m_frame->getContentSize().width;
    // With a frame 120 wide the background becomes 100 and the picture 110 wide, so a picture 220
    // wide is scaled by 0.5.
    m_background->setScale(fitScale(frameWidth - 20, m_background.get()));
    m_picture->setScale(fitScale(frameWidth - 10, m_picture.get()));
    // Children of equal order are drawn as added: the frame lies at the bottom, the background
    // covers its middle and the picture is on top.
    addChild(m_frame.get());
    addChild(m_background.get());
    addChild(m_picture.get());
    return true;
}

void HVRGeneralHeadPic::setGray() {
    // The colour multiplies the texture, so each channel drops to 166/255, about 65 percent.
    if (m_picture) m_picture->setColor(kGray);
    if (m_frame) m_frame->setColor(kGray);
}
