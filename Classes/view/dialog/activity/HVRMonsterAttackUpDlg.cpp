#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"

using namespace engine;

HVRMonsterAttackUpDlg::HVRMonsterAttackUpDlg() {
    m_iconNode = nullptr;
    m_nameAndLvText = nullptr;
    m_dropText = nullptr;
    m_coordText = nullptr;
    m_progressText = nullptr;
    m_vs_label = nullptr;
    m_recommended_force = nullptr;
    m_recommended_forceNum = nullptr;
    m_player_force = nullptr;
    m_player_forceNum = nullptr;
    for (int i = 0; i < kRewardSlots; ++i) {
        m_itemText[i] = nullptr;
        m_itemPicNode[i] = nullptr;
        m_itemTouchNode[i] = nullptr;
    }
}

HVRMonsterAttackUpDlg* HVRMonsterAttackUpDlg::create() {
    auto* dialog = new (std::nothrow) HVRMonsterAttackUpDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRMonsterAttackUpDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

void HVRMonsterAttackUpDlg::onScoutBtnClick(Ref*, Control::EventType) { ++m_scoutClicks; }

SelectorResolver::MenuItemHandler HVRMonsterAttackUpDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMonsterAttackUpDlg::onResolveCCBCCControlSelector(
    Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onScoutBtnClick", onScoutBtnClick);
    return {};
}

bool HVRMonsterAttackUpDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_nameAndLvText", HVRLabel*, m_nameAndLvText);
    HVR_BIND_MEMBER("m_dropText", HVRLabel*, m_dropText);
    HVR_BIND_MEMBER("m_coordText", HVRLabel*, m_coordText);
    HVR_BIND_MEMBER("m_progressText", HVRLabel*, m_progressText);
    HVR_BIND_MEMBER("m_vs_label", Label*, m_vs_label);
    HVR_BIND_MEMBER("m_recommended_force", Label*, m_recommended_force);
    HVR_BIND_MEMBER("m_recommended_forceNum", Label*, m_recommended_forceNum);
    HVR_BIND_MEMBER("m_player_force", Label*, m_player_force);
    HVR_BIND_MEMBER("m_player_forceNum", Label*, m_player_forceNum);
    HVR_BIND_MEMBER("m_itemText1", HVRLabel*, m_itemText[0]);
    HVR_BIND_MEMBER("m_itemText2", HVRLabel*, m_itemText[1]);
    HVR_BIND_MEMBER("m_itemText3", HVRLabel*, m_itemText[2]);
    HVR_BIND_MEMBER("m_itemText4", HVRLabel*, m_itemText[3]);
    HVR_BIND_MEMBER("m_itemPicNode1", Node*, m_itemPicNode[0]);
    HVR_BIND_MEMBER("m_itemPicNode2", Node*, m_itemPicNode[1]);
    HVR_BIND_MEMBER("m_itemPicNode3", Node*, m_itemPicNode[2]);
    HVR_BIND_MEMBER("m_itemPicNode4", Node*, m_itemPicNode[3]);
    HVR_BIND_MEMBER("m_itemTouchNode1", Node*, m_itemTouchNode[0]);
    HVR_BIND_MEMBER("m_itemTouchNode2", Node*, m_itemTouchNode[1]);
    HVR_BIND_MEMBER("m_itemTouchNode3", Node*, m_itemTouchNode[2]);
    HVR_BIND_MEMBER("m_itemTouchNode4", Node*, m_itemTouchNode[3]);
    return false;
}
