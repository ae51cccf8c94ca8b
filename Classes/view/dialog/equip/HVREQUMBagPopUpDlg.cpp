/*
 * Wraps the bag panel in a dialog that closes on a touch outside it. init takes the sheet, loads
 * the layout, which binds the two nodes, and then hangs the panel for the post and hero into
 * m_EQUMNode. The guide getters pass straight through to that panel.
 */
#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

using namespace engine;

HVREQUMBagPopUpDlg* HVREQUMBagPopUpDlg::create(int post, const std::string& heroId) {
    auto* dialog = new (std::nothrow) HVREQUMBagPopUpDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(post, heroId));
}

HVREQUMBagPopUpDlg::~HVREQUMBagPopUpDlg() {
    // Gives the sheet back when init got far enough to take it.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREQUMBagPopUpDlg::init(int post, const std::string& heroId) {
    if (!HVRBaseDialog::init()) return false;
    m_post = post;
    m_heroId = heroId;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    // Has to run before the panel is added, since m_EQUMNode is bound while the layout loads.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_panel = HVREQUMBagPanle::create(1, post, heroId, nullptr);
    if (m_panel && m_EQUMNode) m_EQUMNode->addChild(m_panel);
    return true;
}

Node* HVREQUMBagPopUpDlg::getGuideEquipNode() const { return m_panel ? m_panel->getGuideEquipNode() : nullptr; }

Node* HVREQUMBagPopUpDlg::getGuideInstallNode() const { return m_panel ? m_panel->getGuideInstallNode() : nullptr; }

void HVREQUMBagPopUpDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Switched on with the stage and off in onExit, so the dialog takes touches just while it is
    // shown.
    setTouchEnabled(true);
    setTitleName(HVRRecordHelpers::text("77100024"));
}

void HVREQUMBagPopUpDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVREQUMBagPopUpDlg::onTouchBegan(Touch* touch, Event*) {
    // Returning false declines the touch and leaves it to other listeners. In the other case
    // nothing of the dialog is used after removeDialog, which may drop its last reference.
    if (isTouchInside(m_touchNode.get(), touch)) return false;
    HVRDialogController::getInstance()->removeDialog(this);
    return true;
}

bool HVREQUMBagPopUpDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_EQUMNode", Node*, m_EQUMNode);
    return false;
}
