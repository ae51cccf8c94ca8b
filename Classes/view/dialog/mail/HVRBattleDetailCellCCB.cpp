/*
 * Fills one row of the battle detail from seven ready-made strings. create stores the strings
 * before it runs init, because init loads the layout, which binds the labels through
 * onAssignCCBMemberVariable, and then writes the stored strings into whatever was bound.
 */
#include "view/dialog/mail/HVRBattleDetailCellCCB.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRBattleDetailCellCCB* HVRBattleDetailCellCCB::create(const std::string& name, const std::string& count,
                                                       const std::string& dead, const std::string& kills,
                                                       const std::string& wounded, const std::string& headPicture,
                                                       const std::string& levelPicture) {
    // With nothrow a failed allocation gives null, which is passed on to the caller instead of an
    // exception.
    auto* line = new (std::nothrow) HVRBattleDetailCellCCB();
    if (!line) return nullptr;
    line->m_name = name;
    line->m_count = count;
    line->m_dead = dead;
    line->m_kills = kills;
    line->m_wounded = wounded;
    line->m_headPicture = headPicture;
    line->m_levelPicture = levelPicture;
    return autoreleasedOrNull(line, line->init());
}

HVRBattleDetailCellCCB::HVRBattleDetailCellCCB() = default;
HVRBattleDetailCellCCB::~HVRBattleDetailCellCCB() = default;

// Loading the layout must come before the setters: until CCBLoadFile has run, the bound members
// are still empty. Each write checks its member, so a layout without one of these names still
// gives a usable row.
bool HVRBattleDetailCellCCB::init() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameTxt) m_nameTxt->setString(m_name);
    if (m_detail_label) m_detail_label->setString(m_name);
    if (m_numTxt) m_numTxt->setString(m_count);
    if (m_lostTxt) m_lostTxt->setString(m_dead);
    if (m_killTxt) m_killTxt->setString(m_kills);
    if (m_hurtTxt) m_hurtTxt->setString(m_wounded);
    if (m_levelSprNode) {
        // An empty level picture hides the slot, so a frame drawn in the layout does not show
        // without its content.
        m_levelSprNode->setVisible(!m_levelPicture.empty());
        if (!m_levelPicture.empty()) {
            if (Sprite* level = HVRLoadSprite::createSprite(m_levelPicture)) m_levelSprNode->addChild(level);
            if (m_nameTxt) m_nameTxt->setString("");
        }
    }
    // Without a head picture this block is skipped and m_picHead keeps the visibility that the
    // layout gave it.
    if (m_picHead && !m_headPicture.empty()) {
        if (Sprite* head = HVRLoadSprite::createSprite(m_headPicture)) {
            m_picHead->addChild(head);
            // The head is limited to 100 so that pictures of different sizes fit the same slot.
            HVRCommonUtils::setSpriteMaxSize(head, 100, true);
        }
        m_picHead->setVisible(true);
    }
    return true;
}

// Names not listed here end in false, which tells the loader that this object did not take the
// node.
bool HVRBattleDetailCellCCB::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_lostTxt", HVRLabel*, m_lostTxt);
    HVR_BIND_MEMBER("m_killTxt", HVRLabel*, m_killTxt);
    HVR_BIND_MEMBER("m_hurtTxt", HVRLabel*, m_hurtTxt);
    HVR_BIND_MEMBER("m_detail_label", HVRLabel*, m_detail_label);
    HVR_BIND_MEMBER("m_levelSprNode", Node*, m_levelSprNode);
    HVR_BIND_MEMBER("m_picHead", Node*, m_picHead);
    return false;
}
