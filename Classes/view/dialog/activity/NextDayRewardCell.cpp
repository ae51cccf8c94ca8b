/*
 * Builds one reward row of a table from a database id. Creation loads the layout, takes the row's
 * size from its root and then fills the row through setData, which can be called again with
 * another id. The amount comes from the record itself, while the picture, colour and name come
 * from the item it points to.
 */
#include "view/dialog/activity/NextDayRewardCell.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

constexpr float kBackgroundScale = 0.8f;

}  // namespace

NextDayRewardCell* NextDayRewardCell::create(const std::string& id) {
    auto* cell = new (std::nothrow) NextDayRewardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id));
}

bool NextDayRewardCell::init(const std::string& id) {
    if (!TableViewCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(id);
    return true;
}

void NextDayRewardCell::setData(const std::string& id) {
    m_id = id;
    const std::string itemId = HVRCommonUtils::getPropById(id, "itemId");
    const std::string num = HVRCommonUtils::getPropById(id, "num");
    if (m_iconNode) {
        // Old pictures go first, so filling the row again does not stack sprites.
        m_iconNode->removeAllChildren();
        if (!itemId.empty()) {
            // A missing colour reads as 0 and gives tool_1.png; colour 3 gives tool_4.png.
            const int color = std::atoi(HVRCommonUtils::getPropById(itemId, "color").c_str());
            if (Sprite* background = HVRLoadSprite::createSprite("tool_" + std::to_string(static_cast<long long>(color) + 1) + ".png")) {
                background->setScale(kBackgroundScale);
                m_iconNode->addChild(background);
            }
            // Added after the background, so it is drawn on top of it.
            if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId))) {
                HVRCommonUtils::setSpriteMaxSize(picture, kIconSize);
                m_iconNode->addChild(picture);
            }
        }
    }
    // A record without an item clears the name left by the previous reward.
    setLabelText(m_nameLabel.get(), itemId.empty() ? std::string() : HVRCommonUtils::getNameById(itemId, 0));
    setLabelText(m_numLabel.get(), num);
}

bool NextDayRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    return false;
}
