/*
 * Gives the DailyRwdView base a Christmas layout and its own day cells, and handles the claim and
 * quit buttons. The constructor hands the layout name and a cell factory to the base. A claim runs
 * through the base's isClaimPending, sendClaim and endClaim in that order, with a particle
 * notification and a custom event in between when it was sent. Entering the stage reports a custom
 * event as well.
 */
#include "view/dialog/Christmas/ChristmasDailyRwdView.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/Christmas/ChristmasQiandaoCell.h"

using namespace engine;

namespace {

constexpr char kAttendanceEvent[] = "DailyAttendanceAward";

// A plain function, so that its address can be given to the base, which can then make cells
// without knowing their class.
Node* makeChristmasCell(int day, bool claimed) { return ChristmasQiandaoCell::create(day, claimed); }

}  // namespace

ChristmasDailyRwdView::ChristmasDailyRwdView() : DailyRwdView(kLayout, &makeChristmasCell) {}

ChristmasDailyRwdView* ChristmasDailyRwdView::create() {
    auto* view = new (std::nothrow) ChristmasDailyRwdView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool ChristmasDailyRwdView::init() {
    if (!DailyRwdView::init()) return false;
    // Needs the label to be bound, so the base's init has to succeed first. The "7" is the
    // argument put into the text.
    setLabelText(m_sevenDay.get(), HVRRecordHelpers::text("170061", {"7"}));
    return true;
}

void ChristmasDailyRwdView::onTrainBtnClick(Ref*, Control::EventType) {
    // A second tap while a claim is pending is dropped here, so it neither sends again nor reaches
    // endClaim, which belongs to the first claim.
    if (isClaimPending()) return;
    // The particle notification and the "receive" event depend on a true result, so a claim that
    // was not sent is not reported as received.
    if (sendClaim()) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kHarborParticle);
        HVRAppLibHelper::setCustomEvent(kAttendanceEvent, "receive", "", "", "");
    }
    // Runs whether or not sendClaim succeeded; only the early return above skips it.
    endClaim();
}

void ChristmasDailyRwdView::onQuitBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void ChristmasDailyRwdView::onEnter() {
    // Sent each time the view enters the stage, not once per view, so a view that is removed and
    // shown again reports "open" twice.
    HVRAppLibHelper::setCustomEvent(kAttendanceEvent, "open", "", "", "");
    DailyRwdView::onEnter();
}

SelectorResolver::ControlHandler ChristmasDailyRwdView::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTrainBtnClick", onTrainBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onQuitBtnClick", onQuitBtnClick);
    // Any name not listed above gets an empty handler.
    return {};
}

// Each string has to match a member name in the layout exactly. A name changed on one side only
// leaves its pointer null, and code that uses that member then has no node to work on.
bool ChristmasDailyRwdView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBG", Scale9Sprite*, m_viewBG);
    HVR_BIND_MEMBER("m_trainBtn", ControlButton*, m_trainBtn);
    HVR_BIND_MEMBER("m_textLabel", HVRLabel*, m_textLabel);
    HVR_BIND_MEMBER("m_noticeNode", Node*, m_noticeNode);
    HVR_BIND_MEMBER("m_noticeLabel1", HVRLabel*, m_noticeLabel1);
    HVR_BIND_MEMBER("m_noticeLabel2", HVRLabel*, m_noticeLabel2);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_sevenDay", HVRLabel*, m_sevenDay);
    HVR_BIND_MEMBER("m_quitBtn", ControlButton*, m_quitBtn);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_oneNode", Node*, m_oneNode);
    HVR_BIND_MEMBER("m_twoNode", Node*, m_twoNode);
    HVR_BIND_MEMBER("m_threeNode", Node*, m_threeNode);
    HVR_BIND_MEMBER("m_fourNode", Node*, m_fourNode);
    HVR_BIND_MEMBER("m_fiveNode", Node*, m_fiveNode);
    HVR_BIND_MEMBER("m_sixNode", Node*, m_sixNode);
    HVR_BIND_MEMBER("m_sevenNode", Node*, m_sevenNode);
    // False reports that the name was not taken by this view.
    return false;
}
