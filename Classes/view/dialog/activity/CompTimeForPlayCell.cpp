/*
 * Draws one play-time task and keeps its countdown running. setData looks the task up by id, fills
 * the texts, and picks the button, time label and progress from the task's state; only a running
 * task gets a one-second timer. When the stop time has passed and the state is still running,
 * updateTime asks the server for the activity again, at growing intervals. Those intervals live in
 * a table shared by the cells, so scrolling or rebuilding the list does not restart them.
 */
#include "view/dialog/activity/CompTimeForPlayCell.h"

#include <algorithm>
#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/EventCommands.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShow.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kNotOpen = 0;
constexpr int kRunning = 1;
constexpr int kReady = 2;
constexpr int kTaken = 3;
constexpr int kDayTextBase = 1000007;  ///< + the day index: the day a task opens

// When each running task past its stop time may be asked about again: key task id and stop time.
struct Ask {
    int64_t nextAt = 0;  ///< server second of the next allowed ask
    int wait = 0;        ///< seconds between the last two asks
};
// Made at first use and kept for the life of the program, unless clearAsks empties it.
std::map<std::string, Ask>& asks() {
    static std::map<std::string, Ask> made;
    return made;
}

// True when the ask may go now; it is then counted.
bool mayAsk(const _taskInfo& task, int64_t now) {
    // The stop time is part of the key, so task "12" stopping at 500 is counted under "12@500",
    // and a new stop time starts with a fresh entry and no wait.
    Ask& ask = asks()[task.id + "@" + std::to_string(static_cast<int64_t>(task.stopTime))];
    // A wait of 0 marks an entry never asked about, so the first ask goes out at once.
    if (ask.wait > 0 && now < ask.nextAt) return false;
    // The wait doubles up to the cap. If the first wait were 10 and the longest 60, successive
    // asks would be at least 10, 20, 40, 60 and again 60 seconds apart.
    ask.wait = ask.wait == 0 ? CompTimeForPlayCell::kFirstAskWait
                             : std::min(ask.wait * 2, CompTimeForPlayCell::kLongestAskWait);
    ask.nextAt = now + ask.wait;
    return true;
}

// The cell keeps only the id and fetches the record at each use, so callers must handle null when
// the controller no longer has the task.
_taskInfo* taskOf(const std::string& taskId) {
    return HVRCompTimeForPlayController::getInstance()->getCompTimeForPlayTaskInfoById(taskId);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void CompTimeForPlayCell::clearAsks() { asks().clear(); }

CompTimeForPlayCell* CompTimeForPlayCell::create() {
    auto* cell = new (std::nothrow) CompTimeForPlayCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

bool CompTimeForPlayCell::init() {
    if (!TableViewCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_prograssNode) {
        m_prograssNode->removeAllChildren();
        // Built in code rather than by the layout. The change rate (1, 0) makes the bar grow in
        // width only, and the midpoint's x of 0 makes it grow from the left edge.
        m_bar = ProgressTimer::create(HVRLoadSprite::createSprite("bar2_bar.png"));
        if (m_bar) {
            m_bar->setType(ProgressTimer::Type::BAR);
            m_bar->setBarChangeRate(Vec2(1, 0));
            m_bar->setMidpoint(Vec2(0, 1));
            m_bar->setAnchorPoint(Vec2(0, 0));
            m_prograssNode->addChild(m_bar.get());
        }
    }
    return true;
}

// A picture that cannot be found is skipped, and the button keeps what it had for that state.
void CompTimeForPlayCell::setButtonBackgrounds(const char* normal, const char* highlighted, const char* disabled) {
    if (!m_infoBtn) return;
    const std::pair<const char*, Control::State> frames[] = {
            {normal, Control::State::NORMAL}, {highlighted, Control::State::HIGHLIGHTED}, {disabled, Control::State::DISABLED}};
    for (const auto& frame : frames)
        if (SpriteFrame* picture = HVRLoadSprite::getSF(frame.first))
            m_infoBtn->setBackgroundSpriteFrameForState(picture, frame.second);
}

void CompTimeForPlayCell::setData(const std::string& taskId, const std::string& activityId) {
    m_taskId = taskId;
    m_activityId = activityId;
    // A reused cell may still be counting down for its previous task, so that timer stops before
    // anything else; it is started again below only for a running task.
    unschedule(kTimerKey);
    _taskInfo* task = taskOf(taskId);
    if (!task) return;
    HVRCompTimeForPlayController* controller = HVRCompTimeForPlayController::getInstance();

    if (m_TitleNode) {
        m_TitleNode->removeAllChildren();
        if (Sprite* title = HVRLoadSprite::createSprite(controller->getPngNameByIndex(task->index)))
            m_TitleNode->addChild(title);
    }
    if (m_desLabel) {
        m_desLabel->setAnchorPoint(Vec2(0, 0.5f));
        // A first parameter of "2" stands for a fixed text; another value is taken as an id whose
        // name is looked up. The result and para2 fill the description's two slots.
        const std::string what = task->para1 == "2" ? H::text("1000008") : HVRCommonUtils::getNameById(task->para1, 0);
        m_desLabel->setString(task->des.empty() ? std::string() : H::text(task->des, {what, task->para2}));
    }
    if (m_rewardLabel) {
        m_rewardLabel->setAnchorPoint(Vec2(0, 0.5f));
        // Only the first reward is named. The property found is itself a text key, so it goes
        // through the text lookup as well.
        const std::string name = task->rewards.empty()
                                         ? std::string()
                                         : HVRCommonUtils::getPropById(task->rewards.front().itemId, "name");
        m_rewardLabel->setString(name.empty() ? std::string() : H::text(name));
    }
    // The default title, kept by a running task; the ready and taken branches replace it.
    if (m_infoBtn) setButtonTitle(m_infoBtn.get(), H::text("102271").c_str());

    // A task not yet open shows its opening day and returns before the timer and progress. Index 2
    // looks up text 1000007 + 2 = 1000009; a negative index leaves the label empty.
    if (task->state == kNotOpen) {
        show(m_nodeInactive.get(), true);
        show(m_nodeActivtion.get(), false);
        setLabelText(m_timeLabel.get(), "");
        setLabelText(m_timeLabel2.get(),
                     task->index >= 0 ? H::text(std::to_string(kDayTextBase + task->index)) : std::string());
        return;
    }
    show(m_nodeInactive.get(), false);
    show(m_nodeActivtion.get(), true);
    // Set for each open state first, so a reused cell that was yellow for a ready task turns blue
    // again; the ready branch then puts yellow on top.
    setButtonBackgrounds("btn_blue_5_2.png", "btn_blue_5_1.png", "btn_gray_1.png");
    if (task->state == kReady) {
        if (m_infoBtn) setButtonTitle(m_infoBtn.get(), H::text("133251").c_str());
        setLabelText(m_timeLabel.get(), H::text("107504"));
        setButtonBackgrounds("btn_yellow_2_2.png", "btn_yellow_2_1.png", "btn_gray_1.png");
    } else if (task->state == kTaken) {
        if (m_infoBtn) setButtonTitle(m_infoBtn.get(), H::text("170057").c_str());
        setLabelText(m_timeLabel.get(), H::text("107504"));
    } else if (task->state == kRunning) {
        // Called directly because the timer's first tick comes only after a second, and until then
        // the label would show the old text.
        updateTime(0);
        schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerKey);
    }

    // Written into the controller's own record, so other readers of the task see the new count
    // too.
    task->thisAsk = H::parseInt(controller->getParaValue(taskId));
    const int target = task->para2Value;
    std::string progress;
    double percent = 100;
    // Ready and taken tasks show a full bar whatever the counter says: a target of 30 gives
    // "30/30".
    if (task->state == kReady || task->state == kTaken) {
        progress = std::to_string(target) + "/" + std::to_string(target);
    } else {
        progress = std::to_string(task->thisAsk) + "/" + std::to_string(target);
        // A count of 12 with a target of 30 gives 12 / 30 * 100 = 40. A target below 1 gives 0 and
        // avoids dividing by zero.
        percent = target < 1 ? 0 : static_cast<double>(task->thisAsk) / target * 100;
    }
    if (m_bar) m_bar->setPercentage(static_cast<float>(percent));
    setLabelText(m_prograssNum.get(), progress);
}

// Runs once from setData and then every second. The state is read anew each time, so the timer
// ends itself once the task is gone or no longer running.
void CompTimeForPlayCell::updateTime(float) {
    _taskInfo* task = taskOf(m_taskId);
    if (!task || task->state != kRunning) {
        unschedule(kTimerKey);
        return;
    }
    const int64_t now = HVRGlobalData::shared()->getTimeStamp();
    const int64_t left = static_cast<int64_t>(task->stopTime) - now;
    // The exact stop second still counts as time left and shows zero; asking starts one second
    // later. The cap keeps a very distant stop time within the int that the formatter is given.
    if (left >= 0) {
        setLabelText(m_timeLabel.get(), CC_SECTOA(static_cast<int>(std::min<int64_t>(left, INT32_MAX))));
        return;
    }
    // Past the stop time while the server still says running: ask again, spaced out; the row
    // keeps ticking so that the next allowed ask goes out while it is shown.
    if (!mayAsk(*task, now)) return;
    HVRGameController::getInstance()->showWaitInterface();
    (new CompTimeForPlayInfoCommand(m_activityId))->sendAndRelease();
}

// The button opens the reward dialog in the other states too, not only when a reward is ready; a
// finished or unknown task opens nothing.
void CompTimeForPlayCell::onClickInfor(Ref*, Control::EventType) {
    const _taskInfo* task = taskOf(m_taskId);
    if (!task || task->state == HVRCompTimeForPlayController::kFinishedState) return;
    if (HVRCompTimeForPlayRewardShow* dialog = HVRCompTimeForPlayRewardShow::create(m_activityId, m_taskId))
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// Ends the ticks with the row, so a row off stage sends no asks.
void CompTimeForPlayCell::onExit() {
    unschedule(kTimerKey);
    TableViewCell::onExit();
}

SelectorResolver::ControlHandler CompTimeForPlayCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickInfor", onClickInfor);
    return {};
}

// Runs during the layout load in init, so the progress node is already bound when the bar is added
// to it.
bool CompTimeForPlayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    HVR_BIND_MEMBER("m_prograssNode", Node*, m_prograssNode);
    HVR_BIND_MEMBER("m_TitleNode", Node*, m_TitleNode);
    HVR_BIND_MEMBER("m_rewardLabel", HVRLabel*, m_rewardLabel);
    HVR_BIND_MEMBER("m_nodeInactive", Node*, m_nodeInactive);
    HVR_BIND_MEMBER("m_nodeActivtion", Node*, m_nodeActivtion);
    HVR_BIND_MEMBER("m_timeLabel2", HVRLabel*, m_timeLabel2);
    HVR_BIND_MEMBER("m_prograssNum", HVRLabel*, m_prograssNum);
    return false;
}
