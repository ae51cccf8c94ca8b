/*
 * Lists the rewards of one task in a one-column grid and lets the player claim them. The dialog
 * keeps the two ids and looks the task up in the controller whenever it needs the record. init
 * sets the button from the task's state and fills the grid, which calls back into gridAtIndex. A
 * claim disables the button and sends a command whose callbacks, refreshViewS and refreshViewF,
 * settle the button again. Touches that begin outside the panel are handled by the dialog itself
 * and end in a claim, a close or nothing.
 */
#include "view/dialog/activity/HVRCompTimeForPlayRewardShow.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "command/EventCommands.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShowCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The two task states that matter here: kReady enables the claim button, kTaken changes its
// caption.
constexpr int kReady = 2;
constexpr int kTaken = 3;
constexpr int kGridTouchPriority = 1;

// The result can be null, so callers test it before reading the state or the rewards.
const _taskInfo* taskOf(const std::string& taskId) {
    return HVRCompTimeForPlayController::getInstance()->getCompTimeForPlayTaskInfoById(taskId);
}

}  // namespace

HVRCompTimeForPlayRewardShow* HVRCompTimeForPlayRewardShow::create(const std::string& activityId, const std::string& taskId) {
    auto* dialog = new (std::nothrow) HVRCompTimeForPlayRewardShow();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(activityId, taskId));
}

// The grid was given this object as data source and delegate; both are cleared in case the grid
// lives on.
HVRCompTimeForPlayRewardShow::~HVRCompTimeForPlayRewardShow() {
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
}

bool HVRCompTimeForPlayRewardShow::init(const std::string& activityId, const std::string& taskId) {
    if (!HVRBaseDialog::init()) return false;
    // The ids are stored before the grid is loaded, because rewards() finds the task through
    // m_taskId.
    m_activityId = activityId;
    m_taskId = taskId;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const _taskInfo* task = taskOf(taskId);
    // A missing task gets -1, which matches neither state: the button has its usual caption but is
    // disabled. State 2 gives the same caption enabled, state 3 the other caption disabled.
    const int state = task ? task->state : -1;
    if (m_rewardBtn) {
        setButtonTitle(m_rewardBtn.get(), H::text(state == kTaken ? "170057" : "133251").c_str());
        m_rewardBtn->setEnabled(state == kReady);
    }
    if (m_rewardListNode) {
        m_grid = HVRMultiColumnTableView::create(this, m_rewardListNode->getContentSize());
        if (m_grid) {
            m_grid->setMultiColTableViewDelegate(this);
            m_grid->setDirection(ScrollView::Direction::VERTICAL);
            m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_grid->setTouchPriority(kGridTouchPriority);
            const float window = Director::getInstance()->getWinSize().width;
            // Shifts the grid left by half the window and right by half the list: with a window of
            // 640 and a list of 560, x is -320 + 280 = -40.
            m_grid->setPositionX(-window / 2 + m_rewardListNode->getContentSize().width / 2);
            m_rewardListNode->addChild(m_grid.get());
            // Comes last, once delegate, direction and fill order are set, so the cells are laid
            // out with them.
            m_grid->reloadData();
        }
    }
    return true;
}

const std::vector<_rewardItemIdCount>* HVRCompTimeForPlayRewardShow::rewards() const {
    const _taskInfo* task = taskOf(m_taskId);
    return task ? &task->rewards : nullptr;
}

// Also the grid's row count, since numberOfGridsInCell puts one reward in a row. A task that is
// gone gives 0 and so an empty grid.
size_t HVRCompTimeForPlayRewardShow::rewardCount() const {
    const std::vector<_rewardItemIdCount>* all = rewards();
    return all ? all->size() : 0;
}

void HVRCompTimeForPlayRewardShow::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setLabelText(m_rwdLabel.get(), H::text("102139"));
}

void HVRCompTimeForPlayRewardShow::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Takes the touch when it begins outside m_touchNode; returning false leaves it to others, and
// onTouchEnded is then not called for it. Without a touch node any touch counts as outside.
bool HVRCompTimeForPlayRewardShow::onTouchBegan(Touch* touch, Event*) {
    m_touchOutside = !(m_touchNode && isTouchInside(m_touchNode.get(), touch));
    return m_touchOutside;
}

void HVRCompTimeForPlayRewardShow::onTouchEnded(Touch* touch, Event*) {
    if (!m_touchOutside) return;
    m_touchOutside = false;
    // The button is tested before the close, so a tap that begins outside the panel and ends on
    // the enabled button claims instead of closing.
    if (m_rewardBtn && m_rewardBtn->isEnabled() && isTouchInside(m_rewardBtn.get(), touch)) {
        onRewardBtnClick();
        return;
    }
    // Both ends of the touch must lie outside: a finger that slides into the panel before lifting
    // closes nothing.
    if (!(m_touchNode && isTouchInside(m_touchNode.get(), touch))) onCloseBtnClick();
}

void HVRCompTimeForPlayRewardShow::onRewardBtnClick(Ref*, Control::EventType) {
    // Disabled before the command is sent, so a second tap cannot send the claim again while the
    // first is under way.
    if (m_rewardBtn) m_rewardBtn->setEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new CompTimeForPlayReceiveCommand(m_activityId, m_taskId);
    command->setSuccessCallback(CallFuncO::create(this, &HVRCompTimeForPlayRewardShow::refreshViewS, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCompTimeForPlayRewardShow::refreshViewF, nullptr));
    command->sendAndRelease();
}

void HVRCompTimeForPlayRewardShow::onCloseBtnClick(Ref*, Control::EventType) {
    // Holds a reference until the method returns, since removing the dialog may drop the last
    // other one while its code still runs.
    HVRSafeObject<HVRCompTimeForPlayRewardShow> keep(this);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRCompTimeForPlayRewardShow::refreshViewS(Ref*) {
    if (m_rewardBtn) m_rewardBtn->setEnabled(false);
}

void HVRCompTimeForPlayRewardShow::refreshViewF(Ref*) {
    if (m_rewardBtn) m_rewardBtn->setEnabled(true);
}

// Fetches the rewards anew and checks the index against them, because the record may have changed
// since the grid asked for its count. The pointer is not kept beyond this call. A recycled cell is
// refilled, otherwise a new one is created.
TableViewCell* HVRCompTimeForPlayRewardShow::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    const std::vector<_rewardItemIdCount>* all = rewards();
    if (!all || index < 0 || static_cast<size_t>(index) >= all->size()) return nullptr;
    const _rewardItemIdCount& reward = (*all)[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<HVRCompTimeForPlayRewardShowCell*>(table ? table->dequeueGrid() : nullptr)) {
        cell->setData(reward, static_cast<int>(index));
        return cell;
    }
    return HVRCompTimeForPlayRewardShowCell::create(reward, static_cast<int>(index));
}

SelectorResolver::ControlHandler HVRCompTimeForPlayRewardShow::onResolveCCBCCControlSelector(Ref* target,
                                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    return {};
}

// Nodes are matched by their names in the layout; those not found there stay null, hence the null
// tests in this class.
bool HVRCompTimeForPlayRewardShow::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_rewardListBG", Node*, m_rewardListBG);
    HVR_BIND_MEMBER("m_rewardListNode", Node*, m_rewardListNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_rwdLabel", HVRLabel*, m_rwdLabel);
    return false;
}
