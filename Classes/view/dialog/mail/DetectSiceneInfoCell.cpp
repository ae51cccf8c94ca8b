/*
 * Builds the tile in one pass: create stores the talent, init loads the layout, which hands its
 * nodes to onAssignCCBMemberVariable, and then init writes the text and adds the picture.
 */
#include "view/dialog/mail/DetectSiceneInfoCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

DetectSiceneInfoCell* DetectSiceneInfoCell::create(const HVRScoutReport::Talent& talent) {
    auto* cell = new (std::nothrow) DetectSiceneInfoCell();
    if (!cell) return nullptr;
    cell->m_talent = talent;
    return autoreleasedOrNull(cell, cell->init());
}

DetectSiceneInfoCell::~DetectSiceneInfoCell() = default;

bool DetectSiceneInfoCell::init() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The layout may lack either node, so both are tested, and the tile is still valid without
    // them.
    if (m_nameText)
        m_nameText->setString(HVRCommonUtils::getNameById(m_talent.id, 0) + " LV " + std::to_string(m_talent.level));
    if (m_iconContainer)
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(m_talent.id))) {
            const float width = icon->getContentSize().width;
            // Scaling goes by width alone and the height follows in proportion: a picture 136 wide
            // gets 0.5. The test above zero keeps the division finite.
            if (width > 0) icon->setScale(68 / width);
            m_iconContainer->addChild(icon);
        }
    return true;
}

bool DetectSiceneInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_iconContainer", Node*, m_iconContainer);
    return false;
}
