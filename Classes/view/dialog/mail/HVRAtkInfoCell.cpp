/*
 * Fills the attacker block of a missile report: the base class sets up the player part, and this
 * class adds the missile's name and picture, both looked up by the mail's missileId.
 */
#include "view/dialog/mail/HVRAtkInfoCell.h"

#include <new>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"

using namespace engine;

HVRAtkInfoCell* HVRAtkInfoCell::create(Dictionary* player, HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* cell = new (std::nothrow) HVRAtkInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(player, mail));
}

HVRAtkInfoCell::HVRAtkInfoCell() = default;
HVRAtkInfoCell::~HVRAtkInfoCell() = default;

bool HVRAtkInfoCell::initWith(Dictionary* player, HVRMailInfo* mail) {
    // Must come first: it gets the layout, and the members tested below are empty until the
    // layout's nodes are bound.
    if (!initPlayer(kLayout, player, mail, "105559")) return false;
    if (m_missileName) m_missileName->setString(HVRCommonUtils::getNameById(mail->missileId, 0));
    if (m_missilePicNode) {
        m_missilePicNode->removeAllChildren();
        const auto& missiles = HVRGlobalData::shared()->missiles;
        const auto missile = missiles.find(mail->missileId);
        // An id missing from the missile table leaves the picture node empty.
        if (missile != missiles.end())
            if (Sprite* picture = HVRLoadSprite::createSprite(missile->second.getHeadIcon(0)))
                m_missilePicNode->addChild(picture);
    }
    return true;
}

bool HVRAtkInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_missilePicNode", Node*, m_missilePicNode);
    HVR_BIND_MEMBER("m_missileName", HVRLabel*, m_missileName);
    // Names not matched above belong to the player part; without this call the base class would
    // miss its nodes.
    return HVRMissilePlayerCell::onAssignCCBMemberVariable(target, memberName, node);
}
