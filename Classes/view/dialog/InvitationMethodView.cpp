/*
 * Shows an invitation pop-up with two texts and two buttons, one leading to a Facebook invitation
 * or login, the other to a Twitter page. Loading the layout binds the nodes and button handlers to
 * this object, after which init fills in the texts. The Facebook button reads the stored user id
 * and hands it to inviteOrLogin, which picks the path. A touch ending outside the touch node
 * removes the dialog.
 */
#include "view/dialog/InvitationMethodView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

InvitationMethodView* InvitationMethodView::create() {
    auto* view = new (std::nothrow) InvitationMethodView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// Picks the separator by whether the link already has a query: "a" becomes
// "a?feed_key=android_appInvite", "a?x=1" becomes "a?x=1&feed_key=android_appInvite".
std::string InvitationMethodView::appInviteLink() {
    const std::string link = HVRSettings::get("socialAppLink");
    return link + (link.find('?') == std::string::npos ? "?" : "&") + "feed_key=android_appInvite";
}

// Invites only with both a login and a non-empty id. A login without an id is ended first, then
// login starts anew; that path sends no invitation itself.
void InvitationMethodView::inviteOrLogin(const std::string& boundId) {
    HVRGlobalData::shared()->outsideViewOpen = true;
    if (HVRFBUtilies::fbIsLogin() && !boundId.empty()) {
        HVRFBUtilies::appInvite(appInviteLink());
        return;
    }
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    HVRFBUtilies::fbLogin();
}

bool InvitationMethodView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Must precede the text setup below, as the labels and buttons are null until the load binds
    // them.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_infoLabel1) m_infoLabel1->setString(text("105368", {"\n" + g_theBranchLinkUrl + "\n"}));
    if (m_infoLabel2) m_infoLabel2->setString(text("105063"));
    if (m_goFacebookBtn) HVRCommonUtils::setButtonTitle(m_goFacebookBtn.get(), text("105060"));
    if (m_goTwitterBtn) HVRCommonUtils::setButtonTitle(m_goTwitterBtn.get(), text("105061"));
    return true;
}

void InvitationMethodView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void InvitationMethodView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims the touch, without which onTouchEnded would not be called for it.
bool InvitationMethodView::onTouchBegan(Touch*, Event*) { return true; }

void InvitationMethodView::onTouchEnded(Touch* touch, Event*) {
    // Without a bound touch node, a touch ending anywhere closes the dialog.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch))
        HVRDialogController::getInstance()->removeDialog(this);
}

void InvitationMethodView::onGoFacebookClick(Ref*, Control::EventType) {
    // Read on each click, so an id stored while the view is open counts; a missing key gives an
    // empty string and leads to login.
    m_facebookId = UserDefault::getInstance()->getStringForKey("facebookUserID");
    inviteOrLogin(m_facebookId);
}

void InvitationMethodView::onGoTwitterClick(Ref*, Control::EventType) {
    // Removal can release this view, so the step after it uses no members.
    HVRDialogController::getInstance()->removeDialog(this);
    HVRGameController::getInstance()->goTurntoUrl(HVRSettings::get("twitterHomeUrl"));
}

SelectorResolver::MenuItemHandler InvitationMethodView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler InvitationMethodView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoFacebookClick", onGoFacebookClick);
    HVR_BIND_CONTROL_SELECTOR("onGoTwitterClick", onGoTwitterClick);
    return {};
}

bool InvitationMethodView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabel1);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabel2);
    HVR_BIND_MEMBER("m_goFacebookBtn", ControlButton*, m_goFacebookBtn);
    HVR_BIND_MEMBER("m_goTwitterBtn", ControlButton*, m_goTwitterBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
