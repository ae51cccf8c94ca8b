#include "view/dialog/building/HVRBuildingInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

HVRBuildingInfoDlg* HVRBuildingInfoDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRBuildingInfoDlg();
    if (!dialog) return nullptr;
    dialog->m_buildingKey = buildingKey;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SelectorResolver::MenuItemHandler HVRBuildingInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildingInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMoreClick", onMoreClick);
    return {};
}

bool HVRBuildingInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("Spritebox", Scale9Sprite*, Spritebox);
    HVR_BIND_MEMBER("BigSprite", Scale9Sprite*, BigSprite);
    HVR_BIND_MEMBER("BgSprite", Scale9Sprite*, BgSprite);
    HVR_BIND_MEMBER("titleSpr", Scale9Sprite*, titleSpr);
    HVR_BIND_MEMBER("m_moreNode", Node*, m_moreNode);
    HVR_BIND_MEMBER("m_destroyNode", Node*, m_destroyNode);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_nextMsgLabel", HVRLabel*, m_nextMsgLabel);
    HVR_BIND_MEMBER("m_prelabel", HVRLabel*, m_prelabel);
    HVR_BIND_MEMBER("m_prenum", HVRLabel*, m_prenum);
    return false;
}
