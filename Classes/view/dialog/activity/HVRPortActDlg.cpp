/*
 * Loads the pop-up's layout at once but builds its two pages only when the controller holds their
 * data. On entry the dialog registers retData for two notifications, then requestData either
 * passes held data to refreshData or sends requests and puts up a wait view. Replies come back
 * through retData, which builds the pages it can and, once the needed ones exist, drops the wait
 * view and picks a tab. The tab handlers also serve as the page switch, as showPage only forwards
 * to them. What is offered depends on m_kind and on the controller's cargoOn flag, which is read
 * afresh at each step.
 */
#include "view/dialog/activity/HVRPortActDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/Christmas/ChristmasDailyRwdView.h"
#include "view/dialog/activity/TimeExchangeView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kWaitOpacity = 64;
constexpr int kOfferKind = 12;
constexpr int kOfferCityLevel = 2;

PortActController* port() { return PortActController::getInstance(); }
int cityLevel() { return HVRBuildingController::getInstance()->getMainCityLv(); }

}  // namespace

HVRPortActDlg* HVRPortActDlg::create(int kind, bool offerOnClose) {
    auto* dialog = new (std::nothrow) HVRPortActDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(kind, offerOnClose));
}

HVRPortActDlg::~HVRPortActDlg() {
    // Tied to destruction rather than onExit, so leaving the stage while something still holds the
    // dialog opens no offer. If the base init failed, m_offerOnClose still has its default false
    // and nothing opens.
    if (!m_offerOnClose || cityLevel() <= kOfferCityLevel) return;
    if (HVRRechargeActCell* offer = HVRRechargeActCell::create(kOfferKind))
        HVRDialogController::getInstance()->addDialog(offer, true, true);
}

bool HVRPortActDlg::init(int kind, bool offerOnClose) {
    if (!HVRBaseDialog::init()) return false;
    // Stored before setTitle runs, because the title is chosen from m_kind.
    m_kind = kind;
    m_offerOnClose = offerOnClose;
    // The loader fills the bound members through onAssignCCBMemberVariable. A name that the layout
    // lacks leaves its member null, hence the null checks throughout.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitle();
    if (kind == kSevenDayKind) {
        if (m_mainNode) m_mainNode->setVisible(false);
        for (ControlButton* tab : {m_timeRwdBtn.get(), m_dailyRwdBtn.get()})
            if (tab) tab->setEnabled(false);
        HVRCommonUtils::addGAEvent("7dayReward", "popup", 1, "");
        return true;
    }
    if (m_timeRwdBtn) HVRCommonUtils::setButtonTitle(m_timeRwdBtn.get(), H::text("105080"));
    if (m_dailyRwdBtn) HVRCommonUtils::setButtonTitle(m_dailyRwdBtn.get(), H::text("105081"));
    // Here the tabs keep the captions just set but cannot be pressed; the sign-in page itself is
    // added later, under m_actNode.
    if (port()->cargoOn) {
        if (m_mainNode) m_mainNode->setVisible(false);
        for (ControlButton* tab : {m_timeRwdBtn.get(), m_dailyRwdBtn.get()})
            if (tab) tab->setEnabled(false);
    }
    return true;
}

void HVRPortActDlg::setTitle() {
    // The || binds tighter than the ?:, so either condition alone selects "105081".
    m_title = H::text(m_kind == kSevenDayKind || port()->cargoOn ? "105081" : "105079");
    setTitleName(m_title);
}

void HVRPortActDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Observers are in place before requestData, so a reply posted during the request itself still
    // reaches retData.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRPortActDlg::retData, notice::kPortDataInit);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRPortActDlg::retData, notice::kPortSignInInit);
    if (m_kind == kSevenDayKind) {
        requestData();
        return;
    }
    // Chosen again because cargoOn may have changed since init.
    setTitle();
    // Pages survive leaving and re-entering the stage, so a dialog that already has the ones it
    // needs sends nothing.
    const bool missing = port()->cargoOn ? !m_dailyPage : (!m_dailyPage || !m_timePage);
    if (missing) requestData();
}

void HVRPortActDlg::onExit() {
    // Also clears m_wait; showWait does nothing while it is set, so a later entry could not put up
    // a new view otherwise.
    removeWait();
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPortDataInit);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPortSignInInit);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardPop);
    HVRBaseDialog::onExit();
}

bool HVRPortActDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_actNode && !isTouchInside(m_actNode.get(), touch)) {
        // removeDialog may drop the last other reference, so this one keeps the object alive until
        // the call has returned.
        HVRSafeObject<HVRPortActDlg> keep(this);
        HVRDialogController::getInstance()->removeDialog(this, true);
    }
    return true;
}

void HVRPortActDlg::requestData() {
    // With the cargo reward on, the sign-in days are enough. Otherwise both maps must be filled:
    // days without boxes still lead to a request.
    const bool held = port()->cargoOn ? !port()->dailyRwdMap.empty()
                                      : !port()->dailyRwdMap.empty() && !port()->timeExMap.empty();
    if (held) {
        refreshData();
        return;
    }
    // The sign-in first: its reply is in when the boxes' reply posts "port.data.init".
    port()->startGetDailyRwdData();
    if (!port()->cargoOn) port()->startGetExchangeData(0);
    showWait();
}

void HVRPortActDlg::refreshData() {
    if (m_kind == kSevenDayKind || (port()->cargoOn && !port()->dayChanged)) {
        addDailyPage();
        showPage(false);
        return;
    }
    if (port()->cargoOn) {
        port()->startGetDailyRwdData();
        showWait();
        return;
    }
    // Both answers are taken before any request goes out, so the steps below agree even if sending
    // changes the controller's state.
    const bool boxes = port()->isNewDay() || port()->castleLV != cityLevel();
    const bool days = port()->dayChanged;
    if (days) port()->startGetDailyRwdData();
    if (boxes) port()->startGetExchangeData(0);
    // A page whose data is still current is built now, the other is left to retData. With boxes
    // true and days false, the sign-in page is added here, the boxes are requested and the wait
    // view stays up until their reply.
    if (!boxes) addTimePage();
    if (!days) addDailyPage();
    if (boxes || days) showWait();
    else showPage(true);
}

void HVRPortActDlg::showWait() {
    if (m_wait) return;
    m_wait = HVRGameController::getInstance()->showWaitInterface(this, kWaitOpacity);
    const Size size = getContentSize();
    // The negative y puts the view below its parent's origin: a dialog of 600 by 800 gives (300,
    // -400).
    if (m_wait) m_wait->setPosition(Vec2(size.width / 2, -size.height / 2));
}

void HVRPortActDlg::removeWait() {
    if (!m_wait) return;
    m_wait->remove();
    m_wait = nullptr;
}

void HVRPortActDlg::addTimePage() {
    // Makes repeated calls harmless, which matters because several replies may each ask for the
    // page. After a failed create the member stays null and the next call tries again.
    if (m_timePage || !m_actNode) return;
    m_timePage = TimeExchangeView::create();
    if (!m_timePage) return;
    m_timePage->setPositionY(kPageY);
    // Added hidden; the tab handlers alone decide which page is seen.
    m_timePage->setVisible(false);
    m_actNode->addChild(m_timePage.get());
}

void HVRPortActDlg::addDailyPage() {
    if (m_dailyPage || !m_actNode) return;
    m_dailyPage = ChristmasDailyRwdView::create();
    if (!m_dailyPage) return;
    m_dailyPage->setPositionY(kPageY);
    m_dailyPage->setVisible(false);
    m_actNode->addChild(m_dailyPage.get());
}

void HVRPortActDlg::showPage(bool timePage) {
    if (timePage) onClickTimeRwdBtn();
    else onClickDailyRwdBtn();
}

void HVRPortActDlg::onClickTimeRwdBtn(Ref*, Control::EventType) {
    if (port()->cargoOn) {
        if (m_timeRwdBtn) m_timeRwdBtn->setEnabled(false);
        return;
    }
    // Until both pages exist a press changes nothing, so the tabs never point at a page that is
    // not there.
    if (!m_timePage || !m_dailyPage) return;
    // The tab of the visible page is the disabled one, so it cannot be chosen twice.
    if (m_timeRwdBtn) m_timeRwdBtn->setEnabled(false);
    if (m_dailyRwdBtn) m_dailyRwdBtn->setEnabled(true);
    m_timePage->setVisible(true);
    m_dailyPage->setVisible(false);
}

void HVRPortActDlg::onClickDailyRwdBtn(Ref*, Control::EventType) {
    // Checked first, and showPage(false) passes through here too: with any other value the tabs
    // and pages stay as they are.
    if (HVRGlobalData::shared()->facebookGift != 1) {
        HVRCommonUtils::flyText(H::text("102192"), Color3B::RED);
        return;
    }
    const bool onlySignIn = port()->cargoOn || m_kind == kSevenDayKind;
    // Past this check m_timePage is set whenever onlySignIn is false, which the else branch below
    // relies on.
    if (!m_dailyPage || (!onlySignIn && !m_timePage)) return;
    if (onlySignIn) {
        for (ControlButton* tab : {m_timeRwdBtn.get(), m_dailyRwdBtn.get()})
            if (tab) tab->setEnabled(false);
    } else {
        if (m_timeRwdBtn) m_timeRwdBtn->setEnabled(true);
        if (m_dailyRwdBtn) m_dailyRwdBtn->setEnabled(false);
        m_timePage->setVisible(false);
    }
    m_dailyPage->setVisible(true);
    // Asked before lastDayShown goes up, so the present showing is not yet counted.
    if (port()->isLastDayFirstIn()) HVRCommonUtils::flyHint("", "", H::text("111056"), 1);
    ++port()->lastDayShown;
}

void HVRPortActDlg::retData(Ref* value) {
    // Both notifications arrive here. A null value or one that is not an Integer gives null, and
    // then only the sign-in page can be added.
    auto* number = dynamic_cast<Integer*>(value);
    if (number && number->getValue() == 1 && !port()->cargoOn) addTimePage();
    // The sign-in page too, once its days are in: nothing else would make it after a request.
    if (!port()->dailyRwdMap.empty() && !port()->dayChanged) addDailyPage();
    if (port()->cargoOn) {
        if (!m_dailyPage) return;
        removeWait();
        showPage(false);
        return;
    }
    // The first of two replies usually leaves one page missing, so the wait view remains until the
    // second.
    if (!m_timePage || !m_dailyPage) return;
    removeWait();
    if (m_kind != 0) {
        // The opening choice counts once: a dialog of kind 1 selects the sign-in now, and a later
        // reply selects the boxes.
        m_kind = 0;
        showPage(false);
    } else {
        showPage(true);
    }
}

SelectorResolver::ControlHandler HVRPortActDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickTimeRwdBtn", onClickTimeRwdBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickDailyRwdBtn", onClickDailyRwdBtn);
    return {};
}

bool HVRPortActDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The quoted names must match those in the layout exactly, so a rename has to be made in both
    // places.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_timeRwdBtn", ControlButton*, m_timeRwdBtn);
    HVR_BIND_MEMBER("m_dailyRwdBtn", ControlButton*, m_dailyRwdBtn);
    HVR_BIND_MEMBER("m_actNode", Node*, m_actNode);
    return false;
}
