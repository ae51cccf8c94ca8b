/*
 * Shows one tile's monster attack, with the tile index as the key into the world and maze
 * controllers that hold the data. init either builds the view at once or sends a detail request
 * whose reply calls initView. initView takes the record array, sets up the table, timer and fades
 * a single time, then draws the maze. From then on a one-second tick renews the clock texts and
 * closes the dialog at the end, while a notification of a new record redraws the flags or the
 * whole maze. The number of records decides the flag numbers and which of these two redraws is
 * done.
 */
#include "view/dialog/HVRMonsterAttackDetailDlg.h"

#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRExploreInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRMazeController.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRWorldController* mazeWorld() { return HVRWorldController::getInstance(); }
HVRMazeController* mazes() { return HVRMazeController::getInstance(); }

// The pointer is borrowed from the world controller's table and is null when the tile has no
// entry. Callers look it up afresh rather than store it, because the entry can go while the dialog
// is open. find is used so that asking adds no empty entry.
const HVRExploreInfo* attackOf(uint32_t tile) {
    const auto& table = mazeWorld()->monsterAttackTable;
    const auto it = table.find(tile);
    return it != table.end() ? it->second.get() : nullptr;
}

// The casts give both branches one type, which the conditional operator needs.
FiniteTimeAction* mazeFade(bool in, float seconds) {
    return in ? static_cast<FiniteTimeAction*>(FadeIn::create(seconds)) : static_cast<FiniteTimeAction*>(FadeOut::create(seconds));
}

}  // namespace

HVRMonsterAttackDetailDlg* HVRMonsterAttackDetailDlg::create(uint32_t tileIndex) {
    auto* dialog = new (std::nothrow) HVRMonsterAttackDetailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(tileIndex));
}

// Detaches here as well as in onExit, which covers a dialog that is destroyed without having left
// the stage. The table is also a child of its container and may outlive this object, so its
// pointers back to the dialog are cleared first.
HVRMonsterAttackDetailDlg::~HVRMonsterAttackDetailDlg() {
    HVRMonsterAttackDetailSeam::detach(this);
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRMonsterAttackDetailDlg::init(uint32_t tileIndex) {
    if (!HVRBaseDialog::init()) return false;
    m_index = tileIndex;
    m_countdown = nullptr;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Fits a layout drawn for a height of 852 to the window. At a height of 1136 lift is -284, so
    // the upper node rises by 284 and the maze container by half of that, 142.
    const int lift = static_cast<int>(852 - Director::getInstance()->getWinSize().height);
    setTitleName(H::text("108655"));
    if (m_upNode) m_upNode->setPositionY(m_upNode->getPositionY() - lift);
    if (m_bgContainer) m_bgContainer->setPositionY(m_bgContainer->getPositionY() - lift / 2);
    if (m_returnBtn)
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            m_returnBtn->setTitleForState(H::text("108660"), state);
    const HVRExploreInfo* attack = attackOf(m_index);
    // An entry that exists but is not filled, or has no results yet, is not enough to draw from.
    // The dialog then stays without table, timer and maze until the reply arrives.
    if (attack && attack->results && attack->results->count() > 0 && attack->filled) initView();
    else requestDetail();
    return true;
}

void HVRMonsterAttackDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRMonsterAttackDetailSeam::attach(this);
    // Paired with the removal in onExit, so records are listened for just while the dialog is on
    // stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMonsterAttackDetailDlg::onDataBack,
                                                                   notice::kWorldMonsterResearchChange);
}

void HVRMonsterAttackDetailDlg::onExit() {
    // Replies that come after it left call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    HVRMonsterAttackDetailSeam::detach(this);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kWorldMonsterResearchChange);
    // Also stops the one-second timer started in initView.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// The reply carries no data into the view: initView is called with a null object and reads what
// the world controller holds by then. The callback names this dialog as its target, which is what
// lets onExit cancel it.
void HVRMonsterAttackDetailDlg::requestDetail() {
    auto* detail = new WorldDetailCommand(static_cast<int>(m_index), HVRGlobalData::shared()->playerInfo.viewServerId);
    detail->setCallback(CallFuncO::create(this, &HVRMonsterAttackDetailDlg::initView, nullptr));
    detail->sendAndRelease();
}

// May run more than once. Records, rows and maze are renewed on each run, while the table, the
// timer and the fades are guarded so that they are not doubled.
void HVRMonsterAttackDetailDlg::initView(Ref*) {
    // Has to come before reloadData, since the table's row count, heights and texts are read from
    // m_records.
    m_records = mazeWorld()->getMonsterAckInfoByPt(static_cast<int>(m_index));
    if (!m_table && m_scrollContainer) {
        m_table = TableView::create(this, m_scrollContainer->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(3);
            m_table->setDelegate(this);
            m_scrollContainer->addChild(m_table.get());
        }
    }
    if (m_table) m_table->reloadData();
    if (!m_viewBuilt) {
        m_viewBuilt = true;
        schedule([this](float dt) { updateViewTime(dt); }, 1.0f, "updateViewTime");
        // The two labels take turns in cycles of 9 seconds. The time fades out by 1.5, stays
        // hidden until 6 and is back at 7.5; the progress fades in from 1.5 to 3, holds until 4.5
        // and is gone at 6. Changing one duration means adjusting the other sequence, or they
        // drift into each other.
        if (m_timeLabel) {
            m_timeLabel->setOpacity(255);
            m_timeLabel->runAction(RepeatForever::create(Sequence::create(
                {mazeFade(false, 1.5f), DelayTime::create(4.5f), mazeFade(true, 1.5f), DelayTime::create(1.5f)})));
        }
        if (m_progressLabel) {
            m_progressLabel->setOpacity(0);
            m_progressLabel->runAction(RepeatForever::create(Sequence::create(
                {DelayTime::create(1.5f), mazeFade(true, 1.5f), DelayTime::create(1.5f), mazeFade(false, 1.5f),
                 DelayTime::create(3.0f)})));
        }
    }
    // Comes before the drawing because refreshFlag compares its steps with the opened index.
    mazes()->resetOpenIdx(static_cast<int>(m_index));
    // updateViewTime closes the dialog when the time is up, and refreshMaze still uses its members
    // afterwards. The extra reference keeps the object alive until the end of this method.
    AutoSafeRef keep(this);
    updateViewTime(0);
    refreshMaze();
}

// Integer division drops the records of the current maze: 4 records give 0, 7 give 5 and 12 give
// 10. Step 2 with 7 records is therefore flag 7.
int HVRMonsterAttackDetailDlg::firstFlagNumber() const { return recordCount() / 5 * 5; }

void HVRMonsterAttackDetailDlg::refreshMaze() {
    if (!m_bgContainer) return;
    m_bgContainer->removeAllChildren();
    // The countdown label went with the container's children, so the plain pointer must not be
    // kept.
    m_countdown = nullptr;
    const float height = Director::getInstance()->getWinSize().height;
    // The scale grows without a jump from the limit: (1050 - 450) / 600 is 1, and a height of 1350
    // gives 1.5.
    const float scale = height > 1050 ? (height - 450) / 600 : 1;
    // One picture makes both halves of the ground. Anchored at its right edge it lies left of the
    // container's origin, and mirrored with the left edge as anchor it lies to the right, so the
    // halves meet in the middle.
    for (const Vec2& anchor : {Vec2(1, 0.5f), Vec2(0, 0.5f)}) {
        if (Sprite* ground = HVRLoadSprite::createSprite("yerenyingdi_bg.png")) {
            ground->setAnchorPoint(anchor);
            ground->setScale(scale);
            if (anchor.x == 0) ground->setFlippedX(true);
            m_bgContainer->addChild(ground);
        }
    }
    Node* pieces = Node::create();
    m_bgContainer->addChild(pieces);
    const int tile = static_cast<int>(m_index);
    // The map and the marked steps read below belong to the maze made here, so this call goes
    // first.
    mazes()->generateNewMaze(tile);
    for (const auto& cell : mazes()->getMap(tile)) {
        // A value of 0 has no land piece; another value picks the picture, so 3 loads
        // "maze_3.png".
        if (cell.second == 0) continue;
        if (Sprite* piece = HVRLoadSprite::createSprite("maze_" + std::to_string(cell.second) + ".png")) {
            piece->setPosition(HVRMazeController::getRealPosByIndex(cell.first));
            pieces->addChild(piece);
        }
    }
    // Flags are added after the pieces, which puts them on top.
    refreshFlag();
}

// Replaces just the two tagged layers and leaves ground and pieces alone, so it can run by itself
// when a record moves the march on within the same maze.
void HVRMonsterAttackDetailDlg::refreshFlag() {
    if (!m_bgContainer) return;
    m_bgContainer->removeChildByTag(kFlagTag);
    m_bgContainer->removeChildByTag(kLabelTag);
    m_countdown = nullptr;
    m_flags.clear();
    Node* flags = Node::create();
    flags->setTag(kFlagTag);
    m_bgContainer->addChild(flags);
    // Numbers get a layer of their own, added after the flags, so that a neighbouring flag or
    // frame does not cover them.
    Node* labels = Node::create();
    labels->setTag(kLabelTag);
    m_bgContainer->addChild(labels);
    const int tile = static_cast<int>(m_index);
    const int opened = mazes()->getOpenedIdx(tile);
    const int base = firstFlagNumber();
    for (const auto& step : mazes()->getMarked(tile)) {
        const int s = step.first;
        const Vec2 at = HVRMazeController::getRealPosByIndex(step.second);
        // With an opened index of 3, step 2 gets the passed picture, step 3 the current one and
        // step 4 the coming one. The colour below follows the same comparison.
        const char* picture = s < opened ? "NewWorldMonsterView_qi_cheng.png"
                              : s == opened ? "NewWorldMonsterView_qi_hong.png"
                                            : "NewWorldMonsterView_qi_hui.png";
        const Color3B colour = s < opened ? Color3B(239, 167, 42) : s == opened ? Color3B(219, 197, 76) : Color3B(255, 235, 199);
        const std::string number = std::to_string(base + s);
        m_flags.push_back({number, picture});
        Sprite* flag = HVRLoadSprite::createSprite(picture);
        // Raising the flag by half its height puts its foot on the marked point. If the picture
        // fails to load the height counts as 0 and the number is still shown.
        const float flagHeight = flag ? flag->getContentSize().height : 0;
        const Vec2 flagAt(at.x, at.y + flagHeight / 2);
        if (flag) {
            flag->setPosition(flagAt);
            flags->addChild(flag);
        }
        if (Sprite* frame = HVRLoadSprite::createSprite("NewWorldMonsterView_kuang.png")) {
            frame->setPosition(flagAt.x, flagAt.y + 50);
            flags->addChild(frame);
        }
        HVRLabel* label = HVRLabel::create(number);
        label->setColor(colour);
        label->setPosition(flagAt.x, flagAt.y + 50);
        labels->addChild(label);
        // When no marked step equals the opened index, m_countdown stays null and updateViewTime
        // leaves it out.
        if (s == opened) {
            m_countdown = HVRLabel::create("");
            m_countdown->setPosition(flagAt.x, flagAt.y - 50);
            labels->addChild(m_countdown);
        }
    }
    // Fills the new countdown now instead of at the next tick. Keep it last: it can close the
    // dialog.
    updateViewTime(1);
}

// With 30 left of 120 the result is 0.75. More left than the length gives 0 and a negative rest
// gives 1. Writing the test as !(length > 0) also catches a length that is not a number.
float HVRMonsterAttackDetailDlg::progressOf(double left, double length) {
    if (!(length > 0) || !std::isfinite(left) || !std::isfinite(length)) return 0;
    const double f = 1 - left / length;
    return static_cast<float>(f < 0 ? 0 : f > 1 ? 1 : f);
}

// Reads the attack again on each call, so a changed end time shows at the next tick. The argument
// is ignored, which is why callers may pass 0 or 1.
void HVRMonsterAttackDetailDlg::updateViewTime(float) {
    const HVRExploreInfo* attack = attackOf(m_index);
    const int end = attack ? attack->endTime : 0;
    const int start = attack ? attack->startTime : 0;
    const int64_t left = HVRGlobalData::shared()->changeTime(end) - HVRGlobalData::shared()->getWorldTime();
    // With less than a second left, the tile's march is taken out of the stationed table before
    // the close. A return question still open then finds no march in confirmReturn and does
    // nothing.
    if (left < 1) {
        AutoSafeRef keep(this);
        mazeWorld()->stationedMarchTable.erase(m_index);
        closeSelf();
        return;
    }
    // Limits the value before it is narrowed, as a larger one would not fit into an int.
    const int seconds = left > 2000000000 ? 2000000000 : static_cast<int>(left);
    if (m_timeLabel) m_timeLabel->setString(H::text("108673") + HVRCommonUtils::timeLeftToCountDown(seconds, ":"));
    const float progress = progressOf(static_cast<double>(left), static_cast<double>(end) - start);
    // The scale is chosen so that the drawn width is 560 times the progress: a bar 280 wide at
    // progress 0.5 gets scale 1. A width of 0 is caught before the division.
    if (m_cdProgress)
        m_cdProgress->setScaleX(m_cdProgress->getContentSize().width > 0 ? kProgressWidth * progress / m_cdProgress->getContentSize().width : 0);
    if (m_progressLabel) m_progressLabel->setString(std::to_string(static_cast<int>(std::lround(progress * 100))) + "%");
    // The current flag counts down in rounds of 180 seconds: with 400 seconds left it shows 40,
    // and after reaching 0 it starts again from 179.
    if (m_countdown && m_countdown->getParent()) m_countdown->setString(HVRCommonUtils::timeLeftToCountDown(seconds % 180, ":"));
}

// Ignores objects of another type and records of other tiles. The array taken in initView is not
// fetched again, so a new record counts here once it has been put into that same array.
void HVRMonsterAttackDetailDlg::onDataBack(Ref* object) {
    auto* record = dynamic_cast<HVRMonsterSearchResultInfo*>(object);
    if (!isRunning() || !record || record->wp != static_cast<int>(m_index)) return;
    if (m_table) m_table->reloadData();
    // 7 records leave a remainder of 2, so the maze stays and its flags change. At 10 the
    // remainder is 0: the fifth step is done and a new maze is drawn, with flag numbers based on
    // 10.
    if (recordCount() % 5 != 0) {
        mazes()->resetOpenIdx(static_cast<int>(m_index));
        refreshFlag();
    } else {
        refreshMaze();
    }
}

void HVRMonsterAttackDetailDlg::onReturnClick(Ref*, Control::EventType) {
    // The question holds the dialog, so confirmReturn has a live object even if the attack ends
    // before the player answers.
    HVRSafeObject<HVRMonsterAttackDetailDlg> self(this);
    HVRYesNoDlg::show(H::text("108667"), [self] { self->confirmReturn(); });
}

// Looks the march up at the time of the answer, not when the button was pressed. A missing or
// empty march id leaves the dialog as it is.
void HVRMonsterAttackDetailDlg::confirmReturn() {
    const auto& marches = mazeWorld()->stationedMarchTable;
    const auto it = marches.find(m_index);
    if (it == marches.end() || it->second.empty()) return;
    AutoSafeRef keep(this);
    Dictionary* info = Dictionary::create();
    // The id is copied into the dictionary first, so nothing depends on the table entry while the
    // scene handles the cancel.
    info->setObject(String::create(it->second), "marchId");
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->afterMarchCancel(info);
    closeSelf();
}

// The index one past the last record stands for the waiting line. Callers check the range
// beforehand; a missing array or a record of another type gives an empty text.
std::string HVRMonsterAttackDetailDlg::rowText(ssize_t index) const {
    if (index == recordCount()) return H::text("108658");
    auto* record = m_records ? dynamic_cast<HVRMonsterSearchResultInfo*>(m_records->objectAtIndex(index)) : nullptr;
    return record ? record->eventText : std::string();
}

// The extra row is the waiting line, so the table has one row even without records.
ssize_t HVRMonsterAttackDetailDlg::numberOfCellsInTableView(TableView*) { return recordCount() + 1; }

Size HVRMonsterAttackDetailDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || index > recordCount()) return Size(0, 0);
    return Size(580, HVRTextCell::rowHeight(rowText(index)));
}

TableViewCell* HVRMonsterAttackDetailDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index > recordCount()) return nullptr;
    const bool waiting = index == recordCount();
    // A reused cell may have been the waiting line before, so both text and flag are set again.
    if (auto* reused = table ? dynamic_cast<HVRTextCell*>(table->dequeueCell()) : nullptr) {
        reused->setData(rowText(index), waiting);
        return reused;
    }
    return HVRTextCell::create(rowText(index), waiting);
}

// Names must match those in the layout. A node the layout lacks leaves its member null, which is
// why the methods above test members before use.
bool HVRMonsterAttackDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_scrollContainer", Node*, m_scrollContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_cdProgress", Scale9Sprite*, m_cdProgress);
    HVR_BIND_MEMBER("m_progressLabel", HVRLabel*, m_progressLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_returnBtn", ControlButton*, m_returnBtn);
    return false;
}

SelectorResolver::ControlHandler HVRMonsterAttackDetailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                          const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onReturnClick", onReturnClick);
    return nullptr;
}

// --- one line ---

float HVRTextCell::rowHeight(const std::string& text) {
    // Font size, width and alignment must stay the same as in init, or rows are cut off or leave
    // gaps. The fallback of 30 equals the height in cellSizeForTable.
    HVRLabel* probe = HVRLabel::create(text, 22, Size(580, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    return probe ? std::floor(probe->getContentSize().height * probe->getOriginScaleY()) : 30;
}

HVRTextCell* HVRTextCell::create(const std::string& text, bool waiting) {
    auto* cell = new (std::nothrow) HVRTextCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(text, waiting));
}

bool HVRTextCell::init(const std::string& text, bool waiting) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_text = text;
    m_waiting = waiting;
    m_label = HVRLabel::create("", 22, Size(580, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!m_label) return false;
    m_label->setAnchorPoint(Vec2(0, 0));
    m_label->setColor(Color3B(228, 228, 228));
    addChild(m_label);
    refreshView();
    return true;
}

void HVRTextCell::setData(const std::string& text, bool waiting) {
    m_text = text;
    m_waiting = waiting;
    refreshView();
}

// Restarts the dots and, for the waiting line, shows the first one at once instead of a frame
// later.
void HVRTextCell::refreshView() {
    m_label->setString(m_text);
    m_frames = 0;
    if (m_waiting) update(0);
}

// The frame update runs while the cell is on stage and is dropped in onExit.
void HVRTextCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    scheduleUpdate();
}

void HVRTextCell::onExit() {
    unscheduleUpdate();
    CCTableViewTouchIFCell::onExit();
}

void HVRTextCell::update(float) {
    if (!m_waiting) return;
    const int c = m_frames;
    // Counts 0 to 7 give one dot, 8 to 15 two, and 40 to 47 six. After 47 the counter is set to 0
    // and then raised, so later rounds start at 1 and last 47 frames.
    m_label->setString(m_text + std::string(static_cast<size_t>(c / 8 + 1), '.'));
    m_frames = c > 46 ? 0 : c;
    ++m_frames;
}
