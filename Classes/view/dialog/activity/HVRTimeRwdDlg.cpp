/*
 * Presents one reward and re-reads the controller's claim time every second to set the button, the
 * time label and the state icon. init takes the sheets, loads the layout and fills in the item;
 * onEnter then adds the reply observer and the timer, and onExit drops both. A click puts up a
 * wait view and starts the claim, and the observed notification removes that view and closes the
 * dialog. The held wait view doubles as the mark of a claim under way, which both the click
 * handler and the timer consult.
 */
#include "view/dialog/activity/HVRTimeRwdDlg.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheets[] = {311, 11};
constexpr float kItemSide = 100;
constexpr int kWaitMask = 64;
constexpr char kUpdateKey[] = "HVRTimeRwdDlg.updateTime";

// Scales the sprite so that its larger side is `side`, up or down.
void fitLargerSide(Sprite* sprite, float side) {
    // A 50 x 80 sprite fitted to 100 is scaled by 1.25 on both axes. One without size keeps its
    // scale, as there is nothing to divide by.
    const Size size = sprite->getContentSize();
    const float larger = std::max(size.width, size.height);
    if (larger > 0) sprite->setScale(side / larger);
}

}  // namespace

HVRTimeRwdDlg* HVRTimeRwdDlg::create() {
    auto* dialog = new (std::nothrow) HVRTimeRwdDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Covers a dialog that was never cleaned up, such as one whose init failed after the sheets were
// taken.
HVRTimeRwdDlg::~HVRTimeRwdDlg() { releaseSheets(); }

void HVRTimeRwdDlg::releaseSheets() {
    // The flag makes the release happen once, although both cleanup and the destructor ask for it;
    // a second release would upset the balance with the load in init.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRTimeRwdDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRTimeRwdDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the next early return, so that a failure further down still gives the sheets
    // back.
    m_sheetsLoaded = true;
    // Loading calls onAssignCCBMemberVariable, which fills the node members. One that the layout
    // does not supply stays null, hence the checks on each use.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_title) m_title->setString(text("91000001"));

    // The first entry alone: "goods,<item id>,<count>".
    const std::vector<std::string> entries = HVRRecordHelpers::split(PortActController::getInstance()->cargoRewardInfo, "|");
    if (entries.empty()) return false;
    // Empty fields are kept so that the positions hold. "goods,2001,5" gives item 2001 with "
    // X5" after its name; a count of 1 or less shows the name alone, and fields past the third are
    // ignored.
    const std::vector<std::string> fields = HVRRecordHelpers::splitKeepingEmpty(entries.front(), ",");
    if (fields.size() < 3 || fields[0] != "goods") return false;
    const std::string& id = fields[1];
    const int count = HVRRecordHelpers::parseInt(fields[2]);
    std::string name = HVRCommonUtils::getNameById(id);
    if (count > 1) name += "   X" + std::to_string(count);
    const int quality = HVRToolController::getInstance()->getToolInfoById(HVRRecordHelpers::parseInt(id))->color;

    if (m_nameLabel) m_nameLabel->setString(name);
    if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(quality))) {
        fitLargerSide(frame, kItemSide);
        if (m_bgNode) m_bgNode->addChild(frame);
    }
    if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(id))) {
        fitLargerSide(icon, kItemSide);
        if (m_picNode) m_picNode->addChild(icon);
    }
    if (m_btnOk) HVRCommonUtils::setButtonTitle(m_btnOk.get(), text("91000005"));
    showIcon(kIconWaiting);
    // Sets the label and button at once; the timer starts only in onEnter and first fires a second
    // later.
    updateTime(0);
    return true;
}

void HVRTimeRwdDlg::showIcon(const std::string& name) {
    // updateTime asks for an icon on every tick, so an unchanged name returns before the frame is
    // set again. The name starts empty, which lets the first request through.
    if (name == m_iconName) return;
    m_iconName = name;
    if (m_iconSp) m_iconSp->setSpriteFrame(name);
}

void HVRTimeRwdDlg::updateTime(float) {
    const int claimAt = PortActController::getInstance()->cargoRewardTime;
    const int remaining = claimAt - HVRGlobalData::shared()->getTimeStamp();
    // A claim time of zero or less has to be caught first: the remaining time would be negative
    // and would look due.
    if (claimAt <= 0) {
        if (m_btnOk) m_btnOk->setEnabled(false);
        if (m_limitTimeLabel) m_limitTimeLabel->setString(text("133268"));
        showIcon(kIconWaiting);
    } else if (remaining > 0) {
        if (m_btnOk) m_btnOk->setEnabled(false);
        if (m_limitTimeLabel) {
            m_limitTimeLabel->setColor(Color3B::WHITE);
            m_limitTimeLabel->setString(text("91000003", {CC_SECTOA(remaining)}));
        }
        showIcon(kIconWaiting);
    } else {
        // Due: final for this pop-up. A claim under way keeps the button off.
        if (m_btnOk) m_btnOk->setEnabled(!m_waitView);
        if (m_limitTimeLabel) {
            m_limitTimeLabel->setColor(Color3B::GREEN);
            m_limitTimeLabel->setString(text("91000002"));
        }
        // From here on a changed claim time goes unnoticed until onEnter schedules the timer
        // again. When init makes this call no timer exists yet, and the call does nothing.
        unschedule(kUpdateKey);
        showIcon(kIconDue);
    }
}

void HVRTimeRwdDlg::onClickOkBtn(Ref*, Control::EventType) {
    // One claim at a time: the button stays off until a reply closes the pop-up.
    if (m_waitView) return;
    if (m_btnOk) {
        m_btnOk->setEnabled(false);
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_btnOk.get(), kWaitMask);
    }
    // Sent last, so that a reply arriving within this very call would already find the wait view
    // to remove.
    PortActController::getInstance()->startTimeRwd();
}

// May be called repeatedly: the pointer is cleared, so the call from onExit after afterGetRwd
// finds nothing left to do.
void HVRTimeRwdDlg::removeWait() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

void HVRTimeRwdDlg::afterGetRwd(Ref*) {
    removeWait();
    closeSelf();
}

// Returning true claims the touch; without that, onTouchEnded would not be called.
bool HVRTimeRwdDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRTimeRwdDlg::onTouchEnded(Touch* touch, Event*) {
    // Only the point of release counts: a touch begun outside but ended on the panel leaves the
    // dialog open. Without a panel node, any touch closes it.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    closeSelf();
}

void HVRTimeRwdDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRTimeRwdDlg::afterGetRwd, notice::kNewTimeRwdEnd);
    setTouchEnabled(true);
    // Scheduled even when the claim is already due; the first tick then ends the timer again.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kUpdateKey);
}

void HVRTimeRwdDlg::onExit() {
    // A dialog can leave the scene with a claim still out. Its wait view goes here, since the
    // reply will no longer find an observer.
    removeWait();
    unschedule(kUpdateKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kNewTimeRwdEnd);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRTimeRwdDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTimeRwdDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickOkBtn", onClickOkBtn);
    return {};
}

bool HVRTimeRwdDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The strings must match the names in the layout; a name that matches none returns false.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_limitTimeLabel", HVRLabel*, m_limitTimeLabel);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_iconSp", Sprite*, m_iconSp);
    return false;
}
