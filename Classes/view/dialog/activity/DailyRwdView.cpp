/*
 * Builds a seven-day sign-in calendar from a layout and the port controller's data, and runs the
 * claim of today's reward. init binds the layout's nodes first and only then fills the text, the
 * button and the day slots, which depend on those nodes. A tap goes through sendClaim to the
 * controller, and the answer returns as a notification to refreshRd, which is observed between
 * onEnter and onExit. The controller's currentDay and isValid decide what is shown, while
 * m_claimPending keeps a second tap from sending again.
 */
#include "view/dialog/activity/DailyRwdView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// init takes these sheets and the destructor gives them back; both loop over this one list, so the
// calls stay paired.
constexpr int kSheets[] = {506, 8, 305};

PortActController* port() { return PortActController::getInstance(); }
// A plain function, because CellMaker is a function pointer and needs one signature for whichever
// cell a calendar uses.
Node* makeDailyCell(int day, bool claimed) { return DailyRwdCell::create(day, claimed); }

}  // namespace

// Only the pointer to the layout name is kept, so the string must outlive the view, as the
// constant kLayout does.
DailyRwdView::DailyRwdView(const char* layout, CellMaker makeCell) : m_layout(layout), m_makeCell(makeCell) {}
DailyRwdView::DailyRwdView() : DailyRwdView(kLayout, &makeDailyCell) {}

DailyRwdView* DailyRwdView::create() {
    auto* view = new (std::nothrow) DailyRwdView();
    if (!view) return nullptr;
    // init runs while the arguments are evaluated, so the helper receives its result and create
    // returns null when it failed.
    return autoreleasedOrNull(view, view->init());
}

DailyRwdView::~DailyRwdView() {
    // When the base init fails, no sheet was taken; releasing here anyway would unbalance the
    // sheets' loads and releases.
    if (!m_sheetsHeld) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool DailyRwdView::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    m_waitView = nullptr;
    // Loading calls back into onAssignCCBMemberVariable and fills the node members, so everything
    // that uses them has to come after this line.
    CCBLoadFile(m_layout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_textLabel.get(), text("111051", {std::to_string(port()->currentDay)}));
    refreshBtnState();
    // Seven calls are made whatever the controller holds; setData skips the surplus, so three days
    // in the map fill slots 0 to 2 only.
    for (unsigned index = 0; index < 7; ++index) setData(index);
    const PortActController* controller = port();
    m_expectedDay = controller->currentDay;
    // An unclaimed today should raise the day by one: currentDay 2 of 7 with isValid 0 makes the
    // view wait for 3. If today is already claimed, or currentDay has reached the map's size, the
    // expected day stays at currentDay.
    if (controller->isValid == 0 && controller->currentDay < static_cast<int>(controller->dailyRwdMap.size()))
        m_expectedDay = controller->currentDay + 1;
    m_num = m_newNum = m_oldNum = 0;
    return true;
}

Node* DailyRwdView::getSlot(unsigned index) const {
    switch (index) {
        case 0: return m_oneNode.get();
        case 1: return m_twoNode.get();
        case 2: return m_threeNode.get();
        case 3: return m_fourNode.get();
        case 4: return m_fiveNode.get();
        case 5: return m_sixNode.get();
        // Every index above 5 ends here, so the caller must keep to the range 0 to 6.
        default: return m_sevenNode.get();
    }
}

void DailyRwdView::setData(unsigned index) {
    if (index >= port()->dailyRwdMap.size()) return;
    // Slots count from 0 and days from 1, and currentDay is the number of days signed. With
    // currentDay 2, indexes 0 and 1 become claimed days 1 and 2, and index 2 becomes day 3,
    // unclaimed.
    Node* cell = m_makeCell(static_cast<int>(index) + 1, static_cast<int>(index) < port()->currentDay);
    Node* slot = getSlot(index);
    // The slot is not emptied first, so call this once per index; a repeated call would put a
    // second cell on top of the first.
    if (cell && slot) slot->addChild(cell);
}

void DailyRwdView::refreshBtnState() {
    if (!m_trainBtn) return;
    // A nonzero isValid means that today's reward is already taken.
    const bool claimed = port()->isValid != 0;
    m_trainBtn->setEnabled(!claimed);
    HVRCommonUtils::setButtonTitle(m_trainBtn.get(), text(claimed ? "170057" : "133251"));
}

// Does nothing harmful without a spinner, so the claim, its answer and onExit can all call it
// without asking.
void DailyRwdView::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

bool DailyRwdView::sendClaim() {
    // Stays raised until onExit lowers it, not just for the length of the claim.
    HVRGlobalData::shared()->outsideViewOpen = true;
    m_num = 0;
    // An earlier spinner goes first, because m_waitView tracks one only and overwriting it would
    // leave the old one on screen.
    removeSpinner();
    if (m_trainBtn) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_trainBtn.get(), kSpinnerMask);
    // Already claimed: nothing is sent and m_claimPending stays false, so no answer is awaited and
    // the spinner must go at once.
    if (port()->isValid != 0) {
        removeSpinner();
        return false;
    }
    m_newNum = m_oldNum = 0;
    // Raised before the call: should the answer arrive during it, refreshRd clears the flag, and
    // raising it afterwards would block the button for good.
    m_claimPending = true;
    port()->startGetCheckInRwd(0, m_num, m_newNum, m_oldNum);
    return true;
}

// Runs right after sending, not on the answer. isValid may still be 0 then and leave the button
// enabled, so it is m_claimPending that stops a second tap.
void DailyRwdView::endClaim() {
    refreshBtnState();
    HVRCommonUtils::addGAEvent("7dayGet", "click", 1, "");
}

void DailyRwdView::onTrainBtnClick(Ref*, Control::EventType) {
    if (isClaimPending()) return;
    // The result is ignored on purpose of flow: endClaim refreshes the button and counts the click
    // even if nothing was sent.
    sendClaim();
    endClaim();
}

void DailyRwdView::onTipBtnClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text(""), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void DailyRwdView::refreshRd(Ref* object) {
    setLabelText(m_textLabel.get(), text("111051", {std::to_string(port()->currentDay)}));
    auto* day = dynamic_cast<Integer*>(object);
    // Only an Integer counts as an answer; a notification with any other object, or none, updates
    // the day text and leaves the claim pending.
    if (!day) return;
    m_claimPending = false;
    removeSpinner();
    // With 3 expected, an answer of 3 is a success and the button is closed below without asking
    // isValid; an answer of 2 goes through refreshBtnState, which follows the controller.
    if (day->getValue() != m_expectedDay) {
        // A refusal keeps the day: the claim is over all the same.
        refreshBtnState();
        return;
    }
    if (!m_trainBtn) return;
    m_trainBtn->setEnabled(false);
    HVRCommonUtils::setButtonTitle(m_trainBtn.get(), text("170057"));
}

void DailyRwdView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyRwdView::refreshRd, notice::kPortLoginRdEnd);
    // The controller's state may have changed while the view was off stage, so the button is read
    // afresh on each entry.
    refreshBtnState();
}

void DailyRwdView::onExit() {
    // The answer is no longer observed once the view has left, so nothing else would take the
    // spinner away.
    removeSpinner();
    HVRGlobalData::shared()->outsideViewOpen = false;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kPortLoginRdEnd);
    center->removeObserver(this, notice::kPortVipLoginRdEnd);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Returning true claims the touch; without that the engine would not deliver onTouchEnded, which
// closes the view.
bool DailyRwdView::onTouchBegan(Touch*, Event*) { return true; }

void DailyRwdView::onTouchEnded(Touch* touch, Event*) {
    // If the layout bound no touch node, there is no inside, and any touch that ends closes the
    // view.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

SelectorResolver::ControlHandler DailyRwdView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTrainBtnClick", onTrainBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    return {};
}

bool DailyRwdView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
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
    HVR_BIND_MEMBER("m_oneNode", Node*, m_oneNode);
    HVR_BIND_MEMBER("m_twoNode", Node*, m_twoNode);
    HVR_BIND_MEMBER("m_threeNode", Node*, m_threeNode);
    HVR_BIND_MEMBER("m_fourNode", Node*, m_fourNode);
    HVR_BIND_MEMBER("m_fiveNode", Node*, m_fiveNode);
    HVR_BIND_MEMBER("m_sixNode", Node*, m_sixNode);
    HVR_BIND_MEMBER("m_sevenNode", Node*, m_sevenNode);
    HVR_BIND_MEMBER("m_larger_bg", Sprite*, m_larger_bg);
    // False tells the loader that this class did not take the name.
    return false;
}
