/*
 * Shows one daily task in a dialog and lets the player leave it or jump to the task. Loading the
 * layout binds the nodes through onAssignCCBMemberVariable, so the texts can be set only after
 * CCBLoadFile. The task record is read once in init, and progress made while the dialog is open
 * does not reach the labels. Nodes the layout lacks stay null, which is why each use is guarded.
 * Both ways of closing first take a reference to the dialog, because the dialog controller may
 * drop the last other one.
 */
#include "view/dialog/activity/DailyActiveItemInfoView.h"

#include <cstdint>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 6;  ///< held while the dialog lives

// Multiplies in 64 bits, since two int counts can exceed the int range: 50000 * 50000 is
// 2500000000, above 2147483647.
std::string product(int a, int b) { return std::to_string(static_cast<int64_t>(a) * b); }

}  // namespace

DailyActiveItemInfoView* DailyActiveItemInfoView::create(const std::string& id) {
    auto* dialog = new (std::nothrow) DailyActiveItemInfoView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(id));
}

DailyActiveItemInfoView::~DailyActiveItemInfoView() {
    // The flag stays false when the base init failed, so the sheet is given back only if init took
    // it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool DailyActiveItemInfoView::init(const std::string& id) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    // The extra height is cut to a whole number and halved as an int, so the shift has no
    // fraction: 75.6 becomes 75, then 37.
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + static_cast<float>(static_cast<int>(getExtendHeight()) / 2));
    m_id = id;
    const HVRDailyActItemInfo* task = HVRDailyActiveController::shared()->getItem(id);
    // An id without a record falls back to this default one, so the dialog still opens with
    // default values instead of reading a null pointer.
    const HVRDailyActItemInfo none;
    const HVRDailyActItemInfo& shown = task ? *task : none;
    if (m_titleTTF) m_titleTTF->setString(shown.name);
    if (m_descripTTF) m_descripTTF->setString(H::text(shown.desc));
    if (m_infoTTF1) {
        std::vector<std::string> fill;
        // The kind in desc2 decides which numbers fill the requirement text. With totalNum 5 and
        // totalTimes 3, kind 1 gives 15 and 5, kind 2 gives 5, and other kinds give 3.
        if (shown.desc2 == 1)
            fill = {product(shown.totalNum, shown.totalTimes), std::to_string(shown.totalNum)};
        else if (shown.desc2 == 2)
            fill = {std::to_string(shown.totalNum)};
        else
            fill = {std::to_string(shown.totalTimes)};
        m_infoTTF1->setString(H::text(shown.target, fill));
    }
    if (m_infoTTF11) m_infoTTF11->setString(H::text("133252", {std::to_string(shown.times), std::to_string(shown.totalTimes)}));
    // Points earned and points possible: 10 points per completion, done 2 of 3 times, gives 20 and
    // 30.
    if (m_jinduTTF)
        m_jinduTTF->setString(H::text("133253", {product(shown.point, shown.times), product(shown.point, shown.totalTimes)}));
    if (m_goBtn) {
        setButtonTitle(m_goBtn.get(), H::text("108531").c_str());
        m_goBtn->setVisible(id != kNoGoTask);
    }
    return true;
}

void DailyActiveItemInfoView::onGoClick(Ref*, Control::EventType) {
    const std::string id = m_id;
    HVRSafeObject<DailyActiveItemInfoView> keep(this);
    // The dialogs go first, so one that goActTarget might open is not closed along with them. The
    // reference above keeps this object alive until the method returns.
    HVRDialogController::getInstance()->removeAllDialog();
    HVRDailyActiveController::shared()->goActTarget(id);
}

void DailyActiveItemInfoView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void DailyActiveItemInfoView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool DailyActiveItemInfoView::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return true;
}

void DailyActiveItemInfoView::onTouchEnded(Touch* touch, Event*) {
    // A release 20 or more away from the start counts as a drag and closes nothing: from (100,
    // 100) to (112, 116) is exactly 20.
    if (touch->getLocation().distance(m_touchStart) >= kTapSlack) return;
    // Without a bound m_touchNode there is no inside, and a tap anywhere closes the dialog.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    HVRSafeObject<DailyActiveItemInfoView> keep(this);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

SelectorResolver::MenuItemHandler DailyActiveItemInfoView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler DailyActiveItemInfoView::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoClick", onGoClick);
    return {};
}

bool DailyActiveItemInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_titleTTF", Label*, m_titleTTF);
    HVR_BIND_MEMBER("m_descripTTF", Label*, m_descripTTF);
    HVR_BIND_MEMBER("m_infoTTF1", Label*, m_infoTTF1);
    HVR_BIND_MEMBER("m_infoTTF11", Label*, m_infoTTF11);
    HVR_BIND_MEMBER("m_jinduTTF", Label*, m_jinduTTF);
    HVR_BIND_MEMBER("m_goBtn", ControlButton*, m_goBtn);
    HVR_BIND_MEMBER("m_infoImg", Sprite*, m_infoImg);
    return false;
}
