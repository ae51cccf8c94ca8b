/*
 * Builds a list row for one player and refills it when it is given another. create allocates the
 * cell, and initCell loads the layout, whose nodes and button handler arrive through the two bind
 * methods, before setData fills them. The player kept by setData is the one a later button press
 * takes its pointId from.
 */
#include "view/dialog/alliance/YuanJunCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRReinforceTipDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

YuanJunCell* YuanJunCell::create(HVRPlayerInfo* member) {
    auto* cell = new (std::nothrow) YuanJunCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(member));
}

bool YuanJunCell::initCell(HVRPlayerInfo* member) {
    if (!init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(member);
    return true;
}

// The old picture goes before the null check, so a refilled row never stacks two pictures and a
// row given null shows none.
void YuanJunCell::setData(HVRPlayerInfo* member) {
    m_member = member;
    if (m_head) m_head->removeAllChildren();
    if (!member) return;
    if (m_head)
        if (Sprite* picture = HVRLoadSprite::createSprite(member->getPic())) {
            picture->setPosition(2, 0);
            HVRCommonUtils::setSpriteMaxSize(picture, 85, false);
            m_head->addChild(picture);
        }
    if (m_powerTxt) m_powerTxt->setString(text("115029", {CC_CMDITOAL(static_cast<long>(member->power))}));
    if (m_nameTxt) m_nameTxt->setString(member->name);
    if (m_btnHelp) HVRCommonUtils::setButtonTitle(m_btnHelp.get(), text("115151"));
}

void YuanJunCell::onBtnHelpClick(Ref*, Control::EventType) {
    // A row emptied with a null player has no city to open the tip for, so the press does nothing.
    if (!m_member) return;
    if (HVRReinforceTipDlg* tip = HVRReinforceTipDlg::create(m_member->pointId))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

SelectorResolver::MenuItemHandler YuanJunCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler YuanJunCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The text must match the selector name in the layout, or the button stays without a handler.
    HVR_BIND_CONTROL_SELECTOR("onBtnHelpClick", onBtnHelpClick);
    return {};
}

bool YuanJunCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_btnHelp", ControlButton*, m_btnHelp);
    return false;
}
