/*
 * Builds a small cell from one soldier record, once, with no way to refill it. initCell loads the
 * layout first, which binds the nodes, then sets the texts and stacks the head and the badge in
 * the icon node. It has no handlers of its own, so both resolvers return empty ones.
 */
#include "view/dialog/alliance/YuanJunSoldierCell.h"

#include <cstdlib>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

YuanJunSoldierCell* YuanJunSoldierCell::create(Dictionary* soldier) {
    auto* cell = new (std::nothrow) YuanJunSoldierCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(soldier));
}

bool YuanJunSoldierCell::initCell(Dictionary* soldier) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Null is replaced by an empty dictionary, so the reads below and getSoldier always have an
    // object.
    m_soldier = soldier ? soldier : Dictionary::create();
    const std::string armyId = R::getString(m_soldier.get(), "armyId");
    if (m_nameTxt) m_nameTxt->setString(HVRCommonUtils::getNameById(armyId));
    if (m_numTxt) m_numTxt->setString(CC_CMDITOA(R::getInt(m_soldier.get(), "count")));
    // Without an icon node the cell still counts as built, with its texts alone.
    if (!m_icon) return true;
    m_icon->removeAllChildren();
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getSoldierHeadIcon(armyId, 0))) {
        head->setScale(0.7f);
        m_icon->addChild(head);
    }
    // The grade is the id's last two digits.
    if (armyId.size() >= 2) {
        // An id ending in "03" gives 3 and the badge "Roman_4.png", as the pictures count from 1
        // and the grades from 0.
        const int grade = std::atoi(armyId.substr(armyId.size() - 2).c_str());
        if (Sprite* badge = HVRLoadSprite::createSprite("Roman_" + std::to_string(grade + 1) + ".png")) {
            badge->setPositionY(-30);
            m_icon->addChild(badge);
        }
    }
    return true;
}

SelectorResolver::MenuItemHandler YuanJunSoldierCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler YuanJunSoldierCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool YuanJunSoldierCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    return false;
}
