/*
 * Builds the card of the alliance named in a mail and turns a tap on its flag into a page about
 * that alliance. create makes the cell and initCell loads the layout, whose nodes arrive through
 * onAssignCCBMemberVariable, before setData writes the mail into them. The flag sprite kept by
 * setData is the one touch target. A tap must begin and end on it, and onTouchEnded then picks the
 * page from the alliances known at that moment.
 */
#include "view/dialog/mail/MailAllianceKickCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/mail/MailAllianceInviteCell.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;

MailAllianceKickCell* MailAllianceKickCell::create(HVRMailInfo* mail) {
    auto* cell = new (std::nothrow) MailAllianceKickCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(mail));
}

bool MailAllianceKickCell::initCell(HVRMailInfo* mail) {
    if (!mail || !CCIFTouchNode::init()) return false;
    m_mail = mail;
    // Loading binds the labels and nodes to this cell, so it has to come before the paper is added
    // and setData runs. Earlier, those members would still be empty.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_PaperPanel)
        if (MailPaperList* paper = MailPaperList::create(500, 620)) m_PaperPanel->addChild(paper);
    setData();
    return true;
}

void MailAllianceKickCell::setData() {
    // The fill replaces the children of the flag node, so its returned sprite must be stored each
    // time. An older pointer would hit-test a sprite no longer on the card. Without a flag node
    // the result is null and touches are refused.
    m_flag = fillMailAllianceCard(*m_mail, m_allianceNumText.get(), m_alliancenameText.get(), m_allianceLeaderText.get(),
                                  m_powerText.get(), m_allianceDesText.get(), m_langText.get(), m_flagNode.get());
}

void MailAllianceKickCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void MailAllianceKickCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool MailAllianceKickCell::onTouchBegan(Touch* touch, Event*) {
    m_touchOnFlag = m_flag && isTouchInside(m_flag.get(), touch);
    return m_touchOnFlag;
}

void MailAllianceKickCell::onTouchEnded(Touch* touch, Event*) {
    const bool began = m_touchOnFlag;
    // Cleared before the first return, so a touch that ends off the flag leaves nothing behind for
    // the next one.
    m_touchOnFlag = false;
    if (!began || !m_flag || !isTouchInside(m_flag.get(), touch)) return;
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const auto& known = HVRAllianceManager::getInstance()->allianceList;
    const auto found = known.find(m_mail->invite().allianceId);
    HVRBaseDialog* page = nullptr;
    // An alliance missing from the known list, or listed with a null record, opens the join
    // dialog; the player's own opens its info page; another known one opens the check page.
    if (found == known.end() || !found->second)
        page = HVRJoinAllianceDlg::create(11);
    else if (player.isInAlliance() && player.getAllianceId() == m_mail->invite().allianceId)
        page = HVRAllianceInfoDlg::create(&player.allianceInfo);
    else
        page = HVRCheckAllianceInfoDlg::create(*found->second);
    if (page) HVRDialogController::getInstance()->addDialogInView(page, true);
}

SelectorResolver::MenuItemHandler MailAllianceKickCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler MailAllianceKickCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The strings are the variable names used by the layout, so changing one here alone leaves its
// member unbound.
bool MailAllianceKickCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_allianceDesText", HVRLabel*, m_allianceDesText);
    HVR_BIND_MEMBER("m_allianceLeaderText", HVRLabel*, m_allianceLeaderText);
    HVR_BIND_MEMBER("m_alliancenameText", HVRLabel*, m_alliancenameText);
    HVR_BIND_MEMBER("m_allianceNumText", HVRLabel*, m_allianceNumText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_lineFlag", Node*, m_lineFlag);
    HVR_BIND_MEMBER("m_flagNode", Node*, m_flagNode);
    HVR_BIND_MEMBER("m_langText", HVRLabel*, m_langText);
    HVR_BIND_MEMBER("m_PaperPanel", Node*, m_PaperPanel);
    return false;
}
