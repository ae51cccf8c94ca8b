#include "view/dialog/HVRCityDefenseDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

HVRCityDefenseDlg* HVRCityDefenseDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRCityDefenseDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

HVRCityDefenseDlg::~HVRCityDefenseDlg() = default;

bool HVRCityDefenseDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

SelectorResolver::MenuItemHandler HVRCityDefenseDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRCityDefenseDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRCityDefenseDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBGWall", Sprite*, m_sprBGWall);
    HVR_BIND_MEMBER("m_bNode", Node*, m_bNode);
    HVR_BIND_MEMBER("m_defbar", Sprite*, m_defbar);
    HVR_BIND_MEMBER("m_defbar_left", Sprite*, m_defbar_left);
    HVR_BIND_MEMBER("m_fullbar", Scale9Sprite*, m_fullbar);
    HVR_BIND_MEMBER("m_defbarLabel", HVRLabel*, m_defbarLabel);
    HVR_BIND_MEMBER("m_defBtn", ControlButton*, m_defBtn);
    HVR_BIND_MEMBER("m_defLabel", HVRLabel*, m_defLabel);
    HVR_BIND_MEMBER("m_fireLabel", HVRLabel*, m_fireLabel);
    HVR_BIND_MEMBER("m_defMsgLabel", HVRLabel*, m_defMsgLabel);
    HVR_BIND_MEMBER("m_middleNode", Node*, m_middleNode);
    HVR_BIND_MEMBER("m_statusTxt", HVRLabel*, m_statusTxt);
    HVR_BIND_MEMBER("m_statusDesc", HVRLabel*, m_statusDesc);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_timeDesc", HVRLabel*, m_timeDesc);
    HVR_BIND_MEMBER("m_fufeiBtn", ControlButton*, m_fufeiBtn);
    HVR_BIND_MEMBER("m_fuFeiBtnTxt", HVRLabel*, m_fuFeiBtnTxt);
    HVR_BIND_MEMBER("m_fuFeiValue", HVRLabel*, m_fuFeiValue);
    HVR_BIND_MEMBER("m_fullTip", HVRLabel*, m_fullTip);
    HVR_BIND_MEMBER("m_smokeNode", Node*, m_smokeNode);
    HVR_BIND_MEMBER("m_particalNode", Node*, m_particalNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
