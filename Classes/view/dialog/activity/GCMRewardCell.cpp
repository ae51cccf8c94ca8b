/*
 * Loads a small reward layout and writes a name, a count and a picture into it once, at creation;
 * the nodes come from onAssignCCBMemberVariable during the load, so the fill follows it.
 */
#include "view/dialog/activity/GCMRewardCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

GCMRewardCell* GCMRewardCell::create(const std::string& name, const std::string& picture, const std::string& count) {
    auto* cell = new (std::nothrow) GCMRewardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(name, picture, count));
}

bool GCMRewardCell::initWith(const std::string& name, const std::string& picture, const std::string& count) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameLabel) m_nameLabel->setString(name);
    if (m_numLabel) m_numLabel->setString(count);
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        const float width = sprite->getContentSize().width;
        // Width alone sets the scale, and height follows: 192 wide gives 0.5, 48 wide gives 2, so
        // small pictures grow. The test avoids dividing by zero.
        if (width > 0) sprite->setScale(kPictureWidth / width);
        if (m_picNode) m_picNode->addChild(sprite);
    }
    return true;
}

// Both resolvers return an empty handler, as no press is handled in this cell.
SelectorResolver::MenuItemHandler GCMRewardCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler GCMRewardCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool GCMRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    return false;
}
