/*
 * Builds the dialog that shows either the achievement list or the player's own medals, chosen once
 * by the tab given to create. Loading the layout calls back into onAssignCCBMemberVariable, which
 * fills the button and container members that the rest of init uses. Both contents are created,
 * but only the chosen one is attached to the layout's container. Entering the scene announces the
 * popup to the main screen and sets the title; leaving it hides a node of the game screen.
 */
#include "view/dialog/achievement/HVRAchievementDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/achievement/HVRAchievementNode.h"
#include "view/dialog/achievement/HVRMedalDlg.h"
#include "view/dialog/achievement/HVRMedalNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The content is 640 wide, so x = -320 centres it on the container's origin. The list's holder
// hangs down from its top left corner, which makes y = 250 the top edge of the list.
const Vec2 kContentPosition(-320, 250);

}  // namespace

HVRAchievementDlg* HVRAchievementDlg::create(int tab) {
    auto* dialog = new (std::nothrow) HVRAchievementDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(tab));
}

// Expects tab 0 or 1.
bool HVRAchievementDlg::init(int tab) {
    if (!HVRBaseDialog::init()) return false;
    m_tab = tab;
    // The members tested below are set during this call, so it must come before them; one whose
    // name the layout lacks stays null and its step is skipped.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_viewNode) {
        HVRMedalDlg::tileBackground(m_viewNode.get());
        m_viewNode->setPositionY(m_viewNode->getPositionY() - getExtendHeight());
    }
    if (m_achieveBtn) {
        setButtonTitle(m_achieveBtn.get(), H::text("137401").c_str());
        // The button of the open tab is disabled and the other stays clickable: tab 0 disables
        // this one, tab 1 the medal button.
        m_achieveBtn->setEnabled(tab != 0);
    }
    if (m_medalBtn) {
        setButtonTitle(m_medalBtn.get(), H::text("137402").c_str());
        m_medalBtn->setEnabled(tab == 0);
    }
    // Creating the list has an effect even when the medals are opened: its init asks the server
    // for the achievements if the controller has none ready.
    m_achievementNode = HVRAchievementNode::create();
    m_medalNode = HVRMedalNode::create(0);
    for (Node* content : {static_cast<Node*>(m_achievementNode.get()), static_cast<Node*>(m_medalNode.get())})
        if (content) content->setPosition(kContentPosition);
    if (m_achievementNode) m_achievementNode->setVisible(tab == 0);
    if (m_medalNode) m_medalNode->setVisible(tab == 1);
    Node* open = tab == 0 ? static_cast<Node*>(m_achievementNode.get()) : static_cast<Node*>(m_medalNode.get());
    // The content that is not open gets no parent, so its onEnter does not run and it is kept only
    // by its member.
    if (open && m_achieveNode) m_achieveNode->addChild(open);
    return true;
}

void HVRAchievementDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupViewKind);
    setTitleName(H::text("137400"));
}

void HVRAchievementDlg::onExit() {
    // The game screen may not exist at this moment, hence the test before its node is touched.
    if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing())
        if (screen->m_googlePlayNode) screen->m_googlePlayNode->setVisible(false);
    HVRBaseDialog::onExit();
}

// Leaves m_tab and the attached content as init set them.
void HVRAchievementDlg::onSelectBtnClick(Ref*, Control::EventType) { HVRYesNoDlg::showTipsDiaLog(H::text("5000303")); }

SelectorResolver::MenuItemHandler HVRAchievementDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAchievementDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSelectBtnClick", onSelectBtnClick);
    // An empty handler tells the loader that the selector is not known here.
    return {};
}

// The quoted strings are the names used in the layout and must match it exactly; a name that fits
// none returns false.
bool HVRAchievementDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_achieveNode", Node*, m_achieveNode);
    HVR_BIND_MEMBER("m_achieveBtn", ControlButton*, m_achieveBtn);
    HVR_BIND_MEMBER("m_medalBtn", ControlButton*, m_medalBtn);
    HVR_BIND_MEMBER("m_viewNode", Node*, m_viewNode);
    return false;
}
