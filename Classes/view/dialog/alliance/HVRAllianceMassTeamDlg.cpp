/*
 * Builds the wait-time chooser from its layout, tracks the tapped box and hands the choice to the
 * world controller. create() runs initChooser(), which loads the sprite sheets and then the
 * layout, whose nodes arrive through onAssignCCBMemberVariable(). Taps on a box change only
 * m_chosen and the mark's position; onClickConfirm() turns m_chosen into the choice it sends. The
 * sheets stay loaded until cleanup().
 */
#include "view/dialog/alliance/HVRAllianceMassTeamDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kChooserSheets[] = {502, 305};
// Display text only: confirming sends the box's position, so a new number here does not change the
// value passed on.
constexpr const char* kWaitNumbers[] = {"5", "10", "30", "60"};

}  // namespace

HVRAllianceMassTeamDlg::HVRAllianceMassTeamDlg(int tile) : m_tile(tile) {}

HVRAllianceMassTeamDlg* HVRAllianceMassTeamDlg::create(int tile) {
    auto* dialog = new (std::nothrow) HVRAllianceMassTeamDlg(tile);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initChooser());
}

bool HVRAllianceMassTeamDlg::initChooser() {
    // On failure no sheet has been loaded and m_sheetsLoaded is still false, so cleanup() releases
    // nothing.
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kChooserSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // Loading binds the members, so the texts can be set only after it. Without a root the content
    // size is left alone and init still succeeds.
    if (Node* root = CCBLoadFile(kLayout, this, this)) {
        const Size size = root->getContentSize();
        setContentSize(Size(size.width, size.height + getExtendHeight()));
    }
    if (m_infoTxt) m_infoTxt->setString(text("115132"));
    HVRLabel* times[] = {m_txt1.get(), m_txt2.get(), m_txt3.get(), m_txt4.get()};
    for (int i = 0; i < 4; ++i)
        if (times[i]) times[i]->setString(std::string(kWaitNumbers[i]) + text("115133"));
    if (m_descTxt) m_descTxt->setString(text("115134"));
    if (m_btnCancel) setButtonTitle(m_btnCancel.get(), text("cancel_btn_label").c_str());
    if (m_btnConfirm) setButtonTitle(m_btnConfirm.get(), text("confirm").c_str());
    // Confirming without tapping a box therefore sends choice 1. The mark is not moved here, so
    // its starting place comes from the layout.
    m_chosen = 0;
    return true;
}

void HVRAllianceMassTeamDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115904"));
    setTouchEnabled(true);
}

void HVRAllianceMassTeamDlg::onExit() {
    setTouchEnabled(false);
    // Posted however the dialog leaves the scene, so listeners cannot tell a confirm from a
    // cancel.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAlertAllianceViewClose);
    HVRBaseDialog::onExit();
}

void HVRAllianceMassTeamDlg::cleanup() {
    // The flag keeps the release paired with the load, even if cleanup runs twice.
    if (m_sheetsLoaded) {
        for (int sheet : kChooserSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Claims the touch, since the ended event is delivered only for a claimed one.
bool HVRAllianceMassTeamDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceMassTeamDlg::onTouchEnded(Touch* touch, Event*) {
    // If the layout bound no m_viewBg, a tap anywhere closes the dialog.
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) {
        closeSelf();
        return;
    }
    Node* boxes[] = {m_box1.get(), m_box2.get(), m_box3.get(), m_box4.get()};
    for (int i = 0; i < 4; ++i) {
        if (!boxes[i] || !isTouchInside(boxes[i], touch)) continue;
        // Positions are relative to the parent, so the mark lands on the box only while both share
        // the same parent space.
        if (m_selectSpr) m_selectSpr->setPosition(boxes[i]->getPosition());
        m_chosen = i;
        return;
    }
}

void HVRAllianceMassTeamDlg::onClickCancel(Ref*, Control::EventType) { closeSelf(); }

void HVRAllianceMassTeamDlg::onClickConfirm(Ref*, Control::EventType) {
    // Keeps the dialog alive until this method returns, as closeSelf() may drop the last other
    // reference.
    HVRSafeObject<HVRAllianceMassTeamDlg> self(this);
    const int tile = m_tile;
    // Turns the index into a choice from 1: the third box, "30", has index 2 and is sent as 3.
    const int choice = m_chosen + 1;
    closeSelf();
    // A negative tile becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(tile < 0 ? 0 : tile), 1, 0, kRallyMarchType,
                                                       choice, "", 0);
}

Node* HVRAllianceMassTeamDlg::getBox(int n) const {
    Node* boxes[] = {m_box1.get(), m_box2.get(), m_box3.get(), m_box4.get()};
    // getBox(4) reads boxes[3], while 0 and 5 give null, as does a box the layout did not bind.
    return n >= 1 && n <= 4 ? boxes[n - 1] : nullptr;
}

HVRLabel* HVRAllianceMassTeamDlg::getTimeText(int n) const {
    HVRLabel* times[] = {m_txt1.get(), m_txt2.get(), m_txt3.get(), m_txt4.get()};
    return n >= 1 && n <= 4 ? times[n - 1] : nullptr;
}

SelectorResolver::ControlHandler HVRAllianceMassTeamDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCancel", onClickCancel);
    HVR_BIND_CONTROL_SELECTOR("onClickConfirm", onClickConfirm);
    return {};
}

bool HVRAllianceMassTeamDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The names below must match those in the layout; a member left unbound stays null and the
    // code using it skips it.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_infoTxt", HVRLabel*, m_infoTxt);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_txt4", HVRLabel*, m_txt4);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_btnCancel", ControlButton*, m_btnCancel);
    HVR_BIND_MEMBER("m_btnConfirm", ControlButton*, m_btnConfirm);
    HVR_BIND_MEMBER("m_box1", Node*, m_box1);
    HVR_BIND_MEMBER("m_box2", Node*, m_box2);
    HVR_BIND_MEMBER("m_box3", Node*, m_box3);
    HVR_BIND_MEMBER("m_box4", Node*, m_box4);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    return false;
}
