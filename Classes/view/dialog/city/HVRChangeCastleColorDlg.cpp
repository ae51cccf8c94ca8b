#include "view/dialog/city/HVRChangeCastleColorDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"

using namespace engine;

HVRChangeCastleColorDlg* HVRChangeCastleColorDlg::create(int itemId) {
    auto* dialog = new (std::nothrow) HVRChangeCastleColorDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(itemId));
}

bool HVRChangeCastleColorDlg::init(int itemId) {
    if (!HVRBaseDialog::init()) return false;
    m_itemId = itemId;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

SelectorResolver::MenuItemHandler HVRChangeCastleColorDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeCastleColorDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRChangeCastleColorDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    return false;
}

void HVRChangeCastleColorDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRChangeCastleColorDlg::onColorSaved,
                                                                   notice::kUpdateBuildingColor);
}

void HVRChangeCastleColorDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateBuildingColor);
    HVRBaseDialog::onExit();
}

void HVRChangeCastleColorDlg::onColorSaved(Ref*) {
    retain();  // closing every dialog releases this one
    if (HVRCitySeam* city = HVRCitySeam::current()) city->showChangeColorResult();
    if (m_showGuide) {
        HVRGuideController::getInstance()->setNewGuide(true);
        HVRGuideController::getInstance()->setGuide(kGuideNextStep);
    }
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
    release();
}
