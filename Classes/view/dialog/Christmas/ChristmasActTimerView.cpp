/*
 * Runs a small dialog that counts down to one of three times held by ChristmasActController. init
 * picks the end time and the info text by kind, draws the first value and schedules a tick each
 * second. The tick works out the time left from the world clock and removes the dialog once that
 * falls below zero; a touch outside the frame removes it too. The sprite sheet is loaded in init
 * and given back in the destructor.
 */
#include "view/dialog/Christmas/ChristmasActTimerView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr const char* kTickKey = "christmas.countdown";

}  // namespace

ChristmasActTimerView* ChristmasActTimerView::create(int kind) {
    auto* view = new (std::nothrow) ChristmasActTimerView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(kind));
}

ChristmasActTimerView::~ChristmasActTimerView() {
    // The destructor also runs for a view whose init failed before the sheet was loaded, for
    // example with kind 5. The flag keeps the release paired with a load this view really made.
    if (m_sheetHeld) HVRLoadSprite::doReleaseResource(HVRLoadSprite::kCommonFormat, kSheet);
}

bool ChristmasActTimerView::init(int kind) {
    const ChristmasActController* christmas = ChristmasActController::getInstance();
    const char* info = nullptr;
    switch (kind) {
        case 2:
            info = "101327";
            m_endTime = christmas->getStartTime();
            break;
        case 4:
            info = "101328";
            m_endTime = christmas->getSnowTime();
            break;
        case 6:
            info = "101332";
            m_endTime = christmas->getEndTime();
            break;
        // An unknown kind is turned away before the base is set up or the sheet is loaded, so
        // there is nothing to undo.
        default: return false;
    }
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doLoadResource(HVRLoadSprite::kCommonFormat, kSheet);
    m_sheetHeld = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setLabelText(m_titleLabel.get(), text("101331"));
    setLabelText(m_infoLabel.get(), text(info));
    setLabelText(m_timeTitleLabel.get(), text("105805", {""}));
    // Fills the time label at once; the scheduled tick would leave it unset for the first second.
    onTimer();
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTickKey);
    return true;
}

void ChristmasActTimerView::onTimer(float) {
    // Computed afresh from the clock, so late or skipped ticks add no drift. With an end time of
    // 1000, the clock at 940 shows 60 seconds and at 1000 shows zero; at 1001 the result is -1 and
    // the dialog closes.
    const int remaining = m_endTime - HVRGlobalData::shared()->getWorldTime();
    if (remaining < 0) {
        // The tick stops before the removal, so it cannot ask for a second one.
        unschedule(kTickKey);
        HVRDialogController::getInstance()->removeDialog(this, true);
        return;
    }
    setLabelText(m_timeLabel.get(), CC_SECTOA(remaining));
}

void ChristmasActTimerView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void ChristmasActTimerView::onExit() {
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims the touch wherever it begins, because the decision to close is made where it ends.
bool ChristmasActTimerView::onTouchBegan(Touch*, Event*) { return true; }

void ChristmasActTimerView::onTouchEnded(Touch* touch, Event*) {
    // If the layout has no m_touchNode, a touch that ends anywhere closes the dialog.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

bool ChristmasActTimerView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_timeTitleLabel", HVRLabel*, m_timeTitleLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
