/*
 * Builds a table of explore tasks whose rows fold and unfold, and keeps it in step with the task
 * controller, which owns the task list. Fold states live here by row position, and the table's
 * count query resizes them before heights are read from them. A touch rewrites the states and
 * reloads the table; a finished renewal or a row's reward callback only reloads it. A one-second
 * tick sends the free renewal when the countdown reaches zero, while the button goes through a
 * confirmation and a gold check to the same request. The layout loader fills the node members
 * during init, so later code tests them for null.
 */
#include "view/dialog/rescue/HVRExploreQuestDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/BuildingCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;

namespace {

// Loading and releasing both walk this one list, so a sheet added here is balanced on both sides.
constexpr int kSheets[] = {6, 505};
constexpr float kCrewX = 32;
constexpr float kCrewY = 40;
constexpr float kCrewScale = 0.6f;

}  // namespace

HVRExploreQuestDlg* HVRExploreQuestDlg::create() {
    auto* dialog = new (std::nothrow) HVRExploreQuestDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The array is still null when the base init failed, hence the test before the loop.
HVRExploreQuestDlg::~HVRExploreQuestDlg() {
    // A row kept alive by a command's callback must not call back into a dialog that is gone.
    if (m_rows)
        for (Ref* row : *m_rows)
            if (auto* cell = dynamic_cast<ExploreCell*>(row)) cell->setRewardCallBack(nullptr);
    // The table holds plain pointers to this object as data source and delegate. Clearing them
    // matters if something else still keeps the table alive after the dialog.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Covers a dialog destroyed without cleanup having run; after cleanup the flag is false and
    // nothing is released twice.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRExploreQuestDlg::cleanup() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // Must be cleared here, or the destructor would release the same sheets a second time.
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

// Order matters: the picture data and sheets come first, then the layout that fills the members,
// then the code that uses them. A failed base init returns before the sheets load, so the flag
// stays false and the destructor releases none.
bool HVRExploreQuestDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    m_missions = HVRRescuePictures::group("rescue_mission");
    m_people = HVRRescuePictures::people("8000003");
    setTitleName(HVRRecordHelpers::text("77004020"));
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_crewLabel) m_crewLabel->setString(HVRRecordHelpers::text("77004012"));
    // A zero stands in until the first tick, one second after entering, writes the real remaining
    // time.
    if (m_countDownLabel) m_countDownLabel->setString(CC_SECTOA(0));
    if (m_rescueBtn) setButtonTitle(m_rescueBtn.get(), HVRRecordHelpers::text("77004014").c_str());

    const float window = Director::getInstance()->getWinSize().height;
    if (m_bg) {
        // The background is stretched to the window height and the list takes up the difference.
        // With a background of 852 and a window of 1136, grow is 284: the list becomes 284 taller
        // and moves down by 284, so with a bottom anchor its top edge stays put. A window lower
        // than the background makes grow negative and shrinks the list the same way.
        const int before = static_cast<int>(m_bg->getContentSize().height);
        m_bg->setPreferredSize(Size(m_bg->getContentSize().width, window));
        if (m_bg2) m_bg2->setPreferredSize(Size(m_bg2->getContentSize().width, window));
        const int grow = static_cast<int>(m_bg->getContentSize().height - before);
        if (m_listNode) {
            const Size list = m_listNode->getContentSize();
            m_listNode->setContentSize(Size(list.width, list.height + grow));
            m_listNode->setPositionY(m_listNode->getPositionY() - grow);
        }
    }
    initHeroPics();

    // Has to exist before the table, because tableCellAtIndex adds new rows to it without a null
    // test.
    m_rows = Array::create();
    if (m_listNode) {
        m_table = TableView::create(this, m_listNode->getContentSize());
        if (m_table) {
            m_table->setDelegate(this);
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(1);
            m_table->setPosition(Vec2(10, 0));
            m_listNode->addChild(m_table.get());
            // Comes after direction and fill order, so the first rows are laid out with the final
            // settings.
            m_table->reloadData();
        }
    }
    m_countDown = HVRExploreTaskController::getInstance()->getRefreshTimeRemained();
    return true;
}

void HVRExploreQuestDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // The key must match the one in onExit. The countdown only moves while the dialog is on stage;
    // time spent off stage is not subtracted.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "explore-countdown");
}

void HVRExploreQuestDlg::onExit() {
    unschedule("explore-countdown");
    HVRBaseDialog::onExit();
}

// Going from 3 to 2 only rewrites the label; going from 1 to 0 shows zero and sends the renewal. A
// countdown that starts at 0 drops to -1, is clamped back to 0 and so triggers the renewal on the
// first tick.
void HVRExploreQuestDlg::onEnterFrame(float) {
    --m_countDown;
    if (m_countDown < 0) m_countDown = 0;
    if (m_countDownLabel) m_countDownLabel->setString(CC_SECTOA(m_countDown));
    if (m_countDown > 0) return;
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new ExploreQuestCommand("", 0, 1);
    command->setSuccessCallback(CallFuncO::create(this, &HVRExploreQuestDlg::refreshCallSuccess, nullptr));
    command->sendAndRelease();
    // The countdown restarts at once, whatever the reply.
    m_countDown = HVRExploreTaskController::getInstance()->getRefreshInterval();
}

void HVRExploreQuestDlg::onRefreshBtnClick(Ref*, Control::EventType) {
    HVRYesNoDlg::showButtonAndGold(HVRRecordHelpers::text("77004027"), [this] { startRefreshRequest(); },
                                   HVRRecordHelpers::text("77004028"),
                                   HVRExploreTaskController::getInstance()->getRefreshPrice(), "");
}

void HVRExploreQuestDlg::startRefreshRequest() {
    // The price is read again instead of being carried over from the confirmation, so the check
    // uses the value valid when OK is pressed.
    const int price = HVRExploreTaskController::getInstance()->getRefreshPrice();
    // Gold equal to the price is enough: at a price of 50, 50 goes on to the request and 49 does
    // not. When recharging is not available, the short case ends silently. The gold itself is not
    // reduced here.
    if (HVRGlobalData::shared()->playerInfo.gold < price) {
        if (!HVRCommonUtils::isRechargeAble()) return;
        if (GoldExchangeView* store = GoldExchangeView::create()) {
            HVRDialogController::getInstance()->addDialogInView(store, true, false, false);
            store->setTitleName(HVRRecordHelpers::text("101221"));
        }
        return;
    }
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new ExploreQuestCommand("", 0, 1);
    command->setSuccessCallback(CallFuncO::create(this, &HVRExploreQuestDlg::refreshCallSuccess, nullptr));
    command->sendAndRelease();
}

void HVRExploreQuestDlg::refreshCallSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    onRefresh();
}

void HVRExploreQuestDlg::onRescueBtnClick(Ref*, Control::EventType) {
    auto* command = new RescueCommand(1);
    command->setSuccessCallback(CallFuncO::create(this, &HVRExploreQuestDlg::rescueCallSuccess, nullptr));
    command->sendAndRelease();
}

void HVRExploreQuestDlg::rescueCallSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(HVRRescueDlg::create(), true, false, false);
    // Kept last because removal may drop the final reference to this dialog; no member may be used
    // after it.
    dialogs->removeDialog(this, true);
}

void HVRExploreQuestDlg::onRefresh() {
    // A reply or reward callback can arrive after the dialog has left the stage, and then the
    // reload is skipped. Fold states are kept, so an unfolded position stays unfolded even if it
    // now shows another task.
    if (isRunning() && m_table) m_table->reloadData();
}

// States belong to positions, not to tasks. Going from three tasks to five turns {0,1,0} into
// {0,1,0,0,0}; a shorter list cuts off the tail.
size_t HVRExploreQuestDlg::syncRowStates() {
    const size_t count = HVRExploreTaskController::getInstance()->getTaskItems()->count();
    if (m_cellState.size() != count) m_cellState.resize(count, 0);
    return count;
}

int HVRExploreQuestDlg::getRowState(ssize_t index) const {
    // An index beyond the states counts as folded, so a height can be asked for before the states
    // have been resized.
    if (index < 0 || static_cast<size_t>(index) >= m_cellState.size()) return 0;
    return m_cellState[static_cast<size_t>(index)];
}

void HVRExploreQuestDlg::refreshView() {
    const size_t count = syncRowStates();
    for (size_t i = 0; i < count; ++i) {
        // The old state is read before it is overwritten. With {0,1,0}, touching row 2 gives
        // {0,0,1}, and touching it again gives {0,0,0}. The initial selection of -1 matches no
        // row.
        const bool toggled = static_cast<int>(i) == m_selected && m_cellState[i] == 0;
        m_cellState[i] = toggled ? 1 : 0;
    }
    if (m_table) m_table->reloadData();
}

void HVRExploreQuestDlg::initHeroPics() {
    if (!m_crewPicNode) return;
    // Clearing first lets this run again without stacking pictures.
    m_crewPicNode->removeAllChildrenWithCleanup(true);
    const std::vector<int>& rescued = HVRExploreTaskController::getInstance()->getSavedHeros();
    for (size_t i = 0; i < rescued.size(); ++i) {
        Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
        if (!frame) continue;
        // The position follows the index, so the third frame sits at 32 + 2 * 78.4 = 188.8, and a
        // frame that could not be created leaves a gap instead of shifting the others.
        frame->setPosition(Vec2(kCrewX + 78.4f * static_cast<float>(i), kCrewY));
        m_crewPicNode->addChild(frame);
        if (Sprite* picture = HVRLoadSprite::createSprite(getHeroPic(rescued[i]))) {
            // The picture is centred in the frame's unscaled size; as a child it then shrinks with
            // the frame's scale.
            const Size size = frame->getContentSize();
            picture->setPosition(Vec2(size.width / 2, size.height / 2));
            frame->addChild(picture);
        }
        frame->setScale(kCrewScale);
    }
}

std::string HVRExploreQuestDlg::getHeroPic(int heroId) const {
    return HVRRescuePictures::picture(m_people.get(), heroId, "_icon");
}

Size HVRExploreQuestDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    // The height comes from the same state that is passed to a reused row, so the space and the
    // contents agree.
    return Size(kRowWidth, getRowState(index) > 0 ? kUnfoldedHeight : kFoldedHeight);
}

Size HVRExploreQuestDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kFoldedHeight); }

TableViewCell* HVRExploreQuestDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    Array* tasks = HVRExploreTaskController::getInstance()->getTaskItems();
    if (index < 0 || static_cast<size_t>(index) >= tasks->count()) return nullptr;
    auto* task = dynamic_cast<Dictionary*>(tasks->objectAtIndex(static_cast<size_t>(index)));
    // An entry that is not a dictionary still gets a row, filled from an empty one, so the row
    // count keeps matching the list.
    if (!task) task = Dictionary::create();
    const int row = static_cast<int>(index);
    // With no row to reuse, the cast yields null and a new one is built below. A reused row
    // already carries the reward callback from its creation.
    if (auto* reused = dynamic_cast<ExploreCell*>(table->dequeueCell())) {
        reused->setZIVQuestInfo(task, m_missions.get(), row, getRowState(index));
        return reused;
    }
    ExploreCell* cell = ExploreCell::create(task, m_missions.get(), row);
    if (!cell) return nullptr;
    // Remembering the row lets the destructor clear the callback set next, which captures this
    // dialog as a plain pointer.
    m_rows->addObject(cell);
    cell->setRewardCallBack([this] { onRefresh(); });
    return cell;
}

ssize_t HVRExploreQuestDlg::numberOfCellsInTableView(TableView*) {
    // The count query doubles as the point where fold states are matched to the task list, so a
    // reload needs no separate step.
    return static_cast<ssize_t>(syncRowStates());
}

void HVRExploreQuestDlg::tableCellWillRecycle(TableView*, TableViewCell*) {}

void HVRExploreQuestDlg::scrollViewDidScroll(ScrollView* view) {
    if (!m_table || view != m_table.get()) return;
    const float lowest = m_table->minContainerOffset().y;
    // Stops the list from being dragged past its lowest offset: with a lowest of -300, an offset
    // of -340 is set back to -300. If that change reports another scroll, the offset is no longer
    // below the limit and the call ends there.
    if (m_table->getContentOffset().y < lowest) m_table->setContentOffset(Vec2(0, lowest), false);
}

void HVRExploreQuestDlg::tableCellUnhighlight(TableView*, TableViewCell*) {}

void HVRExploreQuestDlg::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!cell) return;
    // The selection must be stored before refreshView, which compares row positions with it.
    m_selected = static_cast<int>(cell->getIdx());
    refreshView();
}

SelectorResolver::MenuItemHandler HVRExploreQuestDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRExploreQuestDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // These names must match the selectors in the layout; a name not listed ends in the empty
    // handler.
    HVR_BIND_CONTROL_SELECTOR("onRefreshBtnClick", onRefreshBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRescueBtnClick", onRescueBtnClick);
    return {};
}

bool HVRExploreQuestDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Names must match the layout's. A node the layout lacks leaves its member null, which is why
    // the members are tested before use.
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bg2", Scale9Sprite*, m_bg2);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_refreshBtn", ControlButton*, m_refreshBtn);
    HVR_BIND_MEMBER("m_crewLabel", HVRLabel*, m_crewLabel);
    HVR_BIND_MEMBER("m_countDownLabel", HVRLabel*, m_countDownLabel);
    HVR_BIND_MEMBER("m_rescueBtn", ControlButton*, m_rescueBtn);
    HVR_BIND_MEMBER("m_crewPicNode", Node*, m_crewPicNode);
    return false;
}
