/*
 * Builds a reward cell in one pass: create() hands the strings to init(), which loads the layout
 * first because that load fills the member pointers used for the icon and labels. The cell is not
 * refilled later, so another reward needs another cell.
 */
#include "view/dialog/Christmas/LoginRdCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

LoginRdCell* LoginRdCell::create(const std::string& icon, const std::string& name, const std::string& count,
                                 const std::string& background) {
    auto* cell = new (std::nothrow) LoginRdCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(icon, name, count, background));
}

bool LoginRdCell::init(const std::string& icon, const std::string& name, const std::string& count,
                       const std::string& background) {
    if (!Node::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        // The frame is added before the picture because children of equal z-order draw in the
        // order they were added; the other way round it would cover the icon.
        if (!background.empty())
            if (Sprite* frame = HVRLoadSprite::createSprite(background))
                m_iconNode->addChild(HVRCommonUtils::setSpriteMaxSize(frame, kIconSize, true));
        // An icon that yields no sprite is left out; the name and count are still set.
        if (Sprite* picture = HVRLoadSprite::createSprite(icon))
            m_iconNode->addChild(HVRCommonUtils::setSpriteMaxSize(picture, kIconSize, true));
    }
    setLabelText(m_rdNamelabel.get(), name);
    setLabelText(m_numLabel.get(), count);
    return true;
}

bool LoginRdCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rdNamelabel", HVRLabel*, m_rdNamelabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}
