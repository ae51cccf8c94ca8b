/*
 * Shows the rewards of the score event on two tabs. init takes both reward lists from the
 * controller's current event and builds one table for each; switching tabs then only flips
 * m_overallShown and calls updataInfo, which redraws what depends on it. The tab buttons reach
 * their handlers through the layout's selectors, while the back and question buttons are served by
 * the view's own touch methods.
 */
#include "view/dialog/activity/ActivityRewardView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityRankRewardCell.h"
#include "view/dialog/activity/ActivityRewardViewTable.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr float kRewardStep = 85;
constexpr float kRewardSlot = 90;

// A Scale9Sprite is resized through its preferred size, which stretches its middle and leaves the
// corners undistorted; other nodes only get a larger content size. Null is skipped.
void grow(Node* node, float by) {
    if (!node) return;
    if (auto* patch = dynamic_cast<Scale9Sprite*>(node)) {
        patch->setPreferredSize(Size(patch->getContentSize().width, patch->getContentSize().height + by));
        return;
    }
    node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + by));
}

bool isEmpty(const Array* list) { return !list || list->count() == 0; }

}  // namespace

ActivityRewardView* ActivityRewardView::create(int kind, const std::string& roundPlace, const std::string& overallPlace) {
    auto* view = new (std::nothrow) ActivityRewardView(kind, roundPlace, overallPlace);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

ActivityRewardView::~ActivityRewardView() = default;

Array* ActivityRewardView::rewardsOfPlace(Array* list, int place) {
    if (!list || place < 1 || place > kPlaces || static_cast<size_t>(place) > list->count()) return nullptr;
    // Places count from 1 and the array from 0: place 3 reads index 2. In a list of ten, place 11
    // has already given null above.
    return R::findArray(dynamic_cast<Dictionary*>(list->objectAtIndex(static_cast<size_t>(place - 1))), "reward");
}

bool ActivityRewardView::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const auto extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    grow(m_viewBg.get(), extend);
    grow(m_infoList1.get(), extend);
    grow(m_infoList2.get(), extend);
    if (m_btnRankReward) HVRCommonUtils::setButtonTitle(m_btnRankReward.get(), text("105821"));
    if (m_btnReward) HVRCommonUtils::setButtonTitle(m_btnReward.get(), text("105822"));

    const HVRActivityEventInfo& event = HVRActivityController::getInstance()->currentEvent;
    // Held in members because updataInfo reads them again at each tab switch, after init is over.
    m_roundList = event.getRankReward();
    m_overallList = event.getTotalRankReward();
    if (m_infoList1)
        if (ActivityRewardViewTable* table = ActivityRewardViewTable::create(m_roundList.get(), m_infoList1.get(), m_kind))
            m_infoList1->addChild(table);
    if (m_infoList2)
        if (ActivityRewardViewTable* table = ActivityRewardViewTable::create(m_overallList.get(), m_infoList2.get(), m_kind))
            m_infoList2->addChild(table);
    // Called directly and not through onRankRewardBtnClick, which would do nothing for an empty
    // round list and leave the labels and buttons unset.
    showRankReward();
    // These two get no handler in onResolveCCBCCControlSelector. They must let touches through, so
    // that the view's onTouchEnded sees the tap.
    for (ControlButton* button : {m_backBtn.get(), m_questionBtn.get()})
        if (button) button->setSwallowTouches(false);
    return true;
}

void ActivityRewardView::updataInfo() {
    // Emptied before any return, so that a place without rewards doesn't keep the other tab's
    // cells.
    if (m_container) m_container->removeAllChildren();
    if (m_infoList1) m_infoList1->setVisible(!m_overallShown);
    if (m_infoList2) m_infoList2->setVisible(m_overallShown);
    setLabelText(m_rankTxt.get(), text(m_overallShown ? "105840" : "105839"));
    const std::string& place = m_overallShown ? m_overallPlace : m_roundPlace;
    setLabelText(m_rankNum.get(), place);
    // The button of the shown tab is disabled and the other enabled, so a tap can only switch.
    if (m_btnRankReward) m_btnRankReward->setEnabled(m_overallShown);
    if (m_btnReward) m_btnReward->setEnabled(!m_overallShown);

    Array* list = m_overallShown ? m_overallList.get() : m_roundList.get();
    // The label shows the place as it was passed in; the number parsed from it serves only this
    // lookup, so "5" picks the fifth entry.
    Array* rewards = isEmpty(list) ? nullptr : rewardsOfPlace(list, HVRRecordHelpers::parseInt(place));
    if (!rewards || !m_container) return;
    const float width = Director::getInstance()->getWinSize().width;
    const auto count = static_cast<float>(rewards->count());
    int position = 0;
    for (Ref* object : *rewards) {
        if (ActivityRankRewardCell* cell = ActivityRankRewardCell::create(dynamic_cast<Dictionary*>(object), position)) {
            // In a window 640 wide, two rewards stand at 460 and 545: the row starts further left
            // as the count grows.
            cell->setPosition(Vec2(width - kRewardSlot * count + kRewardStep * static_cast<float>(position), 0));
            m_container->addChild(cell);
        }
        ++position;
    }
}

void ActivityRewardView::showRankReward() {
    m_overallShown = false;
    updataInfo();
}

void ActivityRewardView::showTotalRankReward() {
    m_overallShown = true;
    updataInfo();
}

void ActivityRewardView::onRankRewardBtnClick(Ref*, Control::EventType) {
    if (!isEmpty(m_roundList.get())) showRankReward();
}

void ActivityRewardView::onRewardBtnClick(Ref*, Control::EventType) {
    if (!isEmpty(m_overallList.get())) {
        showTotalRankReward();
        return;
    }
    // The round tab stays shown, so the buttons are put back to its state: round disabled, overall
    // enabled.
    if (m_btnRankReward) m_btnRankReward->setEnabled(false);
    if (m_btnReward) m_btnReward->setEnabled(true);
    HVRCommonUtils::flyHint("", "", text("115240"));
}

void ActivityRewardView::onBackBtnClick() {
    // Keeps the view alive until this method returns, since removeDialog may drop the last other
    // reference to it.
    HVRSafeObject<ActivityRewardView> keep(this);
    HVRDialogController::getInstance()->removeDialog(this);
}

void ActivityRewardView::onQuestionBtnClick() {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(text("105832"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void ActivityRewardView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setLabelText(m_titleLabel.get(), text("133000"));
}

void ActivityRewardView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Only turns the highlight on; it stays when the finger slides off a button, until onTouchEnded
// clears both.
void ActivityRewardView::highlight(Touch* touch) {
    for (ControlButton* button : {m_backBtn.get(), m_questionBtn.get()})
        if (button && isTouchInside(button, touch)) button->setHighlighted(true);
}

bool ActivityRewardView::onTouchBegan(Touch* touch, Event*) {
    m_touchPoint = touch->getLocation();
    highlight(touch);
    // True claims the touch; without it the moved and ended calls wouldn't come.
    return true;
}

void ActivityRewardView::onTouchMoved(Touch* touch, Event*) { highlight(touch); }

void ActivityRewardView::onTouchEnded(Touch* touch, Event*) {
    // Done before the taps are handled, as the back button takes the view away.
    for (ControlButton* button : {m_backBtn.get(), m_questionBtn.get()})
        if (button) button->setHighlighted(false);
    // What counts is where the finger lifts, wherever the touch began.
    if (m_backBtn && isTouchInside(m_backBtn.get(), touch)) {
        onBackBtnClick();
        // The view may be gone by now, so no member may be read after onBackBtnClick.
        return;
    }
    if (m_questionBtn && isTouchInside(m_questionBtn.get(), touch)) onQuestionBtnClick();
}

SelectorResolver::ControlHandler ActivityRewardView::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRankRewardBtnClick", onRankRewardBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

bool ActivityRewardView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList1", Node*, m_infoList1);
    HVR_BIND_MEMBER("m_infoList2", Node*, m_infoList2);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_btnRankReward", ControlButton*, m_btnRankReward);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_backBtn", ControlButton*, m_backBtn);
    HVR_BIND_MEMBER("m_questionBtn", ControlButton*, m_questionBtn);
    HVR_BIND_MEMBER("m_rankTxt", HVRLabel*, m_rankTxt);
    HVR_BIND_MEMBER("m_rankNum", HVRLabel*, m_rankNum);
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    return false;
}
