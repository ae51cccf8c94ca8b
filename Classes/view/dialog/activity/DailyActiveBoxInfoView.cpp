/*
 * Shows the rewards of one daily box and sends the claim for it. The title, the button and
 * m_rewards are filled by initBoxInfo, and the table then takes its rows from m_rewards, so the
 * fill has to come before each load of the table. While the dialog is on stage, the box-init
 * notification repeats both steps through reloadData. The OK button and a tap outside m_touchNode
 * both end in doCloseAction. The box state is read from the shared controller each time it is
 * needed, so a click acts on the current state and not on the one first drawn.
 */
#include "view/dialog/activity/DailyActiveBoxInfoView.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/BoxInfoCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// init takes these sheets and the destructor gives the same list back, so both loops have to go on
// using this one array.
constexpr int kSheets[] = {506, 502, 6};  ///< held while the dialog lives
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

}  // namespace

DailyActiveBoxInfoView* DailyActiveBoxInfoView::create(const std::string& point, int index) {
    auto* dialog = new (std::nothrow) DailyActiveBoxInfoView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(point, index));
}

DailyActiveBoxInfoView::~DailyActiveBoxInfoView() {
    // The table refers back to this dialog as data source and delegate. Both links are cut first,
    // because the table can still exist after this body has run.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The flag is still false if the base init failed, and then no sheet is released that was
    // never taken.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool DailyActiveBoxInfoView::init(const std::string& point, int index) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    // The extra height is cut to a whole number and halved as an integer: 85.6 becomes 85, and the
    // content moves by 42.
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + static_cast<float>(static_cast<int>(getExtendHeight()) / 2));
    m_point = point;
    m_index = index;
    initBoxInfo();
    m_table = createVerticalListIn(m_listNode.get(), this, this, 0);
    if (m_table) m_table->reloadData();
    return true;
}

int DailyActiveBoxInfoView::state() const {
    const HVRDailyActBoxInfo* box = HVRDailyActiveController::shared()->getBox(std::atoi(m_point.c_str()));
    return box ? box->state : 0;
}

// Safe to repeat after a state change, since each branch sets both the title and the button text
// and leaves nothing from the previous state.
void DailyActiveBoxInfoView::initBoxInfo() {
    if (m_titleTTF) m_titleTTF->setVisible(true);
    if (m_congratureNode) m_congratureNode->setVisible(false);
    const int boxState = state();
    std::string title, button;
    if (boxState == kClaimable) {
        title = H::text("107502");
        button = H::text("137403");
        if (m_congratuTTF) m_congratuTTF->setString(H::text("107502"));
    } else if (boxState == kClaimed) {
        title = H::text("133109");
        button = H::text("101312");
    } else {
        // Only this title uses the ordinal: with m_index 3 the text receives "3".
        title = H::text("133267", {std::to_string(m_index)});
        button = H::text("133268");
    }
    if (m_titleTTF) m_titleTTF->setString(title);
    if (m_okBtn) {
        setButtonTitle(m_okBtn.get(), button.c_str());
        // A claimed box keeps its button enabled because the button then just closes the dialog; a
        // box in another state, or an unknown one, gets a disabled button.
        m_okBtn->setEnabled(boxState == kClaimable || boxState == kClaimed);
    }
    const HVRDailyActBoxInfo* box = HVRDailyActiveController::shared()->getBox(std::atoi(m_point.c_str()));
    // An unknown box, or one whose info is not an Array, leaves m_rewards null, which the table
    // methods treat as an empty list.
    m_rewards = box ? dynamic_cast<Array*>(box->info.get()) : nullptr;
}

// The rewards are fetched before the table reloads, because the reload asks for the row count and
// the rows at once.
void DailyActiveBoxInfoView::reloadData(Ref*) {
    initBoxInfo();
    if (m_table) m_table->reloadData();
}

void DailyActiveBoxInfoView::onOkClick(Ref*, Control::EventType) {
    // Only a claimable box sends the request and the event; a claimed one goes straight to
    // closing.
    if (state() == kClaimable) {
        HVRDailyActiveController::shared()->getBoxReward(m_point);
        HVRDevice::fabricTriggeringEvent("UnionWage", "DailyActive", "step:" + m_point, "", "");
    }
    doCloseAction();
}

void DailyActiveBoxInfoView::doCloseAction() {
    // Holds a reference until this method returns, so removeDialog can't destroy the dialog while
    // its own code is still running.
    HVRSafeObject<DailyActiveBoxInfoView> keep(this);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void DailyActiveBoxInfoView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Removed again in onExit, so no notification reaches a dialog that has left the stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyActiveBoxInfoView::reloadData,
                                                                   notice::kDailyQuestBoxInit);
}

void DailyActiveBoxInfoView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kDailyQuestBoxInit);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool DailyActiveBoxInfoView::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Accepts every touch, wherever it starts; onTouchEnded decides whether it closes the dialog.
    return true;
}

void DailyActiveBoxInfoView::onTouchEnded(Touch* touch, Event*) {
    // A move of 20 or more is a drag and leaves the dialog open; 19 still counts as a tap.
    if (touch->getLocation().distance(m_touchStart) >= kTapSlack) return;
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    doCloseAction();
}

Size DailyActiveBoxInfoView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size DailyActiveBoxInfoView::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* DailyActiveBoxInfoView::tableCellAtIndex(TableView* table, ssize_t index) {
    // This check also covers a null m_rewards: the count is then 0, so every index returns here
    // before the pointer is used.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* reward = dynamic_cast<Dictionary*>(m_rewards->objectAtIndex(static_cast<size_t>(index)));
    // A row that scrolled out is refilled and reused; a new one is made only when the table has
    // none to give. An entry that isn't a Dictionary reaches the row as null.
    if (auto* cell = dynamic_cast<BoxInfoCell*>(table->dequeueCell())) {
        cell->setData(reward);
        return cell;
    }
    return BoxInfoCell::create(reward);
}

ssize_t DailyActiveBoxInfoView::numberOfCellsInTableView(TableView*) {
    return m_rewards ? static_cast<ssize_t>(m_rewards->count()) : 0;
}

SelectorResolver::MenuItemHandler DailyActiveBoxInfoView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler DailyActiveBoxInfoView::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The string is the handler name the layout gives its button; other names get an empty
    // handler.
    HVR_BIND_CONTROL_SELECTOR("onOkClick", onOkClick);
    return {};
}

bool DailyActiveBoxInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_congratureNode", Node*, m_congratureNode);
    HVR_BIND_MEMBER("m_particleNode1", Node*, m_particleNode1);
    HVR_BIND_MEMBER("m_particleNode2", Node*, m_particleNode2);
    HVR_BIND_MEMBER("m_titleTTF", Label*, m_titleTTF);
    HVR_BIND_MEMBER("m_congratuTTF", Label*, m_congratuTTF);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    return false;
}
