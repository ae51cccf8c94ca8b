/*
 * Hosts an event page and a log-in page as two tabs, and fills them from data that
 * ChristmasActController fetches. On entering, the view starts to observe and then either asks for
 * what is missing, under a spinner, or builds the pages from what is held. Answers come back
 * through retData, which builds the matching page; when both stand, the spinner goes and the event
 * tab opens. Pages are made once, start hidden and are afterwards only shown or hidden by the tab
 * handlers. m_kind, fixed in init, decides which event page is used.
 */
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/Christmas/ChristmasActTimerView.h"
#include "view/dialog/Christmas/ChristmasLoginRDView.h"
#include "view/dialog/Christmas/ChristmasTiles.h"
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"
#include "view/dialog/Christmas/SocksExchangeView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

ChristmasActController* christmas() { return ChristmasActController::getInstance(); }

int posted(Ref* object) {
    auto* value = dynamic_cast<Integer*>(object);
    // A payload that is not an Integer counts as 0, which retData drops as an unknown answer.
    return value ? value->getValue() : 0;
}

}  // namespace

ChristmasAndNewYearView* ChristmasAndNewYearView::create(int kind) {
    auto* view = new (std::nothrow) ChristmasAndNewYearView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(kind));
}

bool ChristmasAndNewYearView::init(int kind) {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    changeBGHeight(m_buildBG.get());
    // The extended height is cut to a whole number before it is subtracted: 170.6 lowers the
    // container by 170.
    if (m_bgContainer) m_bgContainer->setPositionY(m_bgContainer->getPositionY() - static_cast<int>(getExtendHeight()));
    addBG();
    // Must be set before the button titles below, because socksKind() reads it to choose the event
    // tab's text.
    m_kind = kind;
    setTitleName(text("101331"));
    if (m_dailyRewardBtn) HVRCommonUtils::setButtonTitle(m_dailyRewardBtn.get(), text("101305"));
    if (m_snowBallBtn) HVRCommonUtils::setButtonTitle(m_snowBallBtn.get(), text(socksKind() ? "101307" : "101300"));
    return true;
}

void ChristmasAndNewYearView::addBG() { christmas_tiles::addColumn(m_bgContainer.get(), kBackgroundTile, false); }

void ChristmasAndNewYearView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &ChristmasAndNewYearView::retData, notice::kChristmasDataInit);
    center->addObserver(this, &ChristmasAndNewYearView::onRequestFail, notice::kChristmasRequestFail);
    // Comes after both observers are registered, so that an answer or failure posted straight away
    // is still heard.
    requestData();
}

void ChristmasAndNewYearView::onExit() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kChristmasDataInit);
    center->removeObserver(this, notice::kChristmasRequestFail);
    removeSpinner();
    HVRBaseDialog::onExit();
}

// Two flags steer this method. requested records that something was asked, which means a spinner
// now and pages later; loginAsked keeps the log-in days from being asked twice. With an empty
// loginRewardMap on a changed day, the first block asks and the lambda then does nothing. With a
// filled map, a changed day and missing event data, the lambda asks for the log-in days beside the
// event request.
void ChristmasAndNewYearView::requestData() {
    ChristmasActController* controller = christmas();
    bool requested = false;
    bool loginAsked = false;
    if (controller->loginRewardMap.empty()) {
        controller->startGetLogin14Day();
        requested = loginAsked = true;
    }
    auto askLoginOnNewDay = [&] {
        if (controller->dayChanged && !loginAsked) {
            controller->startGetLogin14Day();
            loginAsked = true;
        }
    };
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (socksKind()) {
        // Held socks data also expire: with a refresh time of 5000, a clock of 4999 uses them and
        // 5000 asks again.
        if (controller->socksMap.empty() || now >= controller->sockRefreshTime) {
            controller->startGetExchangeData(0);
            askLoginOnNewDay();
            requested = true;
        }
    } else if (controller->curLevel == 0) {
        controller->startGetSnowActData(1);
        askLoginOnNewDay();
        requested = true;
    }
    if (requested) showSpinner();
    else refreshData();
    if (m_kind == 4 || m_kind == 6)
        if (ChristmasActTimerView* countdown = ChristmasActTimerView::create(m_kind))
            HVRDialogController::getInstance()->addDialog(countdown, false, true);
}

// Builds the event page first, even on a changed day. Only the log-in page then has to wait:
// answer 1 reaches retData, builds it, and showWhenReady finds the event page already standing.
void ChristmasAndNewYearView::refreshData() {
    buildEventPage();
    if (christmas()->dayChanged) {
        christmas()->startGetLogin14Day();
        showSpinner();
        return;
    }
    buildLoginPage();
    onClickSnowBallBtn();
}

void ChristmasAndNewYearView::retData(Ref* object) {
    switch (posted(object)) {
        case 1: buildLoginPage(); break;
        case 2:
            // An answer meant for the other kind of event builds nothing here: in phase 5, answer
            // 3 leaves the pages as they are.
            if (!socksKind()) buildEventPage();
            break;
        case 3:
            if (socksKind()) buildEventPage();
            break;
        default: return;
    }
    showWhenReady();
}

void ChristmasAndNewYearView::showWhenReady() {
    // Answers may come in either order. If the log-in days arrive first, this returns and the
    // spinner stays; the event answer then passes the test and finishes the job.
    if (!m_loginPage || !(m_socksPage || m_snowPage)) return;
    removeSpinner();
    onClickSnowBallBtn();
}

void ChristmasAndNewYearView::onRequestFail(Ref* object) {
    const int request = posted(object);
    // Only these three failures take the spinner away; a failure of any other request leaves it
    // turning.
    if (request == ChristmasActController::kFailLoginInfo || request == ChristmasActController::kFailSnowData ||
        request == ChristmasActController::kFailExchangeInit)
        removeSpinner();
}

void ChristmasAndNewYearView::placePage(Node* page) {
    if (!page) return;
    page->setPositionY(kPageY);
    // A new page stays hidden until a tab handler shows it, so it cannot cover the page in use.
    page->setVisible(false);
    if (m_actNode) m_actNode->addChild(page);
}

void ChristmasAndNewYearView::buildLoginPage() {
    // A repeated answer finds the page in place; without this test a second one would be stacked
    // in m_actNode.
    if (m_loginPage) return;
    m_loginPage = ChristmasLoginRDView::create();
    placePage(m_loginPage.get());
}

void ChristmasAndNewYearView::buildEventPage() {
    // As the kind does not change after init, only one of the two event pages is ever created in a
    // view, and the other member stays null.
    if (socksKind()) {
        if (m_socksPage) return;
        m_socksPage = SocksExchangeView::create();
        placePage(m_socksPage.get());
    } else {
        if (m_snowPage) return;
        m_snowPage = HVRSnowBallActDlg::create();
        placePage(m_snowPage.get());
    }
}

void ChristmasAndNewYearView::showSpinner() {
    // Allows one spinner at a time, so a further request while one is up reuses it.
    if (m_waitView) return;
    const Size window = Director::getInstance()->getWinSize();
    // The y coordinate is negative: a window of 640 by 960 puts the spinner at (320, -480).
    m_waitView = HVRWaitView::show(this, Vec2(window.width / 2, -window.height / 2), Size(kSpinnerSize, kSpinnerSize),
                                   kSpinnerMask, 0);
}

void ChristmasAndNewYearView::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    // Clearing the member lets showSpinner open a new one later. Calling this with no spinner up
    // changes nothing, so onExit can do it unconditionally.
    m_waitView = nullptr;
}

// Serves both as the button's handler and, through its default arguments, as the plain switch to
// the event tab. The open tab's button is disabled, so it cannot be pressed again while the other
// one can. Both event pages are tested because only the one for this kind exists.
void ChristmasAndNewYearView::onClickSnowBallBtn(Ref*, Control::EventType) {
    if (m_snowBallBtn) m_snowBallBtn->setEnabled(false);
    if (m_dailyRewardBtn) m_dailyRewardBtn->setEnabled(true);
    if (m_loginPage) m_loginPage->setVisible(false);
    if (m_snowPage) m_snowPage->setVisible(true);
    if (m_socksPage) m_socksPage->setVisible(true);
}

void ChristmasAndNewYearView::onClickDailyRewardBtn(Ref*, Control::EventType) {
    if (m_dailyRewardBtn) m_dailyRewardBtn->setEnabled(false);
    if (m_snowBallBtn) m_snowBallBtn->setEnabled(true);
    if (m_loginPage) m_loginPage->setVisible(true);
    if (m_snowPage) m_snowPage->setVisible(false);
    if (m_socksPage) m_socksPage->setVisible(false);
}

SelectorResolver::ControlHandler ChristmasAndNewYearView::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickSnowBallBtn", onClickSnowBallBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickDailyRewardBtn", onClickDailyRewardBtn);
    // A name without a handler gives an empty one, so that control does nothing in this view.
    return {};
}

bool ChristmasAndNewYearView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_snowBallBtn", ControlButton*, m_snowBallBtn);
    HVR_BIND_MEMBER("m_dailyRewardBtn", ControlButton*, m_dailyRewardBtn);
    HVR_BIND_MEMBER("m_actNode", Node*, m_actNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
