/*
 * Shows the exchange levels as a table, with the token count and a countdown beside it. init loads
 * the sheet and layout, then either builds the table at once from the controller's rewardMap or
 * puts up a spinner and asks the controller for data. generatData, called from init or by
 * notification, rebuilds rows and table; refreshData reloads the cells of the table already there.
 * A one-second tick writes the countdown and asks for a new offer when it runs out. Observers and
 * tick last from onEnter to onExit, while the sheet is held until cleanup.
 */
#include "view/dialog/activity/HVRAprilFoolActDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/AprilFoolActCell.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheet = 11;
constexpr int kGoodsPack = 1;
constexpr int kSpinnerMask = 64;
constexpr int kListPriority = 1;
constexpr float kListX = 10;
constexpr float kBlackBelowRoot = 340;
constexpr char kTickKey[] = "aprilFoolTick";

HVRAprilFoolActController* controller() { return HVRAprilFoolActController::shared(); }

}  // namespace

HVRAprilFoolActDlg* HVRAprilFoolActDlg::create() {
    auto* dialog = new (std::nothrow) HVRAprilFoolActDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Detaches the table first, so that a table that outlives the dialog has no data source or
// delegate left to call. The members are still alive in a destructor's body, so getTable can
// search m_infoList here.
HVRAprilFoolActDlg::~HVRAprilFoolActDlg() {
    if (TableView* table = getTable()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool HVRAprilFoolActDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Pairs the load above with the release in cleanup, which clears the flag so that the sheet is
    // given back once.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (root) setContentSize(root->getContentSize());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        // The cast drops the fraction: an extra height of 85.6 adds 85. The list node must have
        // its final size before generatData builds the table in it.
        m_infoList->setContentSize(Size(size.width, size.height + static_cast<int>(getExtendHeight())));
    }
    if (LayerColor* black = LayerColor::create(Color4B(0, 0, 0, 255), Director::getInstance()->getVisibleSize().width,
                                               Director::getInstance()->getVisibleSize().height)) {
        // With the root at y 0 the layer starts at -340. Without a root the same offset counts
        // from 0, and z-order -10 draws it behind the layout.
        black->setPositionY((root ? root->getPositionY() : 0) - kBlackBelowRoot);
        addChild(black, -10);
    }
    // Must exist before generatData runs, which empties it without a null check.
    m_rows = Array::create();
    // Levels the controller already holds are drawn without a request. Otherwise the spinner stays
    // until generatData, as observer, takes it down.
    if (!controller()->rewardMap.empty()) {
        generatData();
    } else {
        if (m_infoList) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_infoList.get(), kSpinnerMask);
        controller()->startExchangeData();
    }
    return true;
}

// The pointer is cleared after the removal, so a second call does nothing.
void HVRAprilFoolActDlg::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// Looks the table up by its tag instead of keeping a pointer, so the result follows what
// m_infoList holds now. It is null before the first generatData and when the layout gave no list
// node.
TableView* HVRAprilFoolActDlg::getTable() const {
    return m_infoList ? dynamic_cast<TableView*>(m_infoList->getChildByTag(kTableTag)) : nullptr;
}

void HVRAprilFoolActDlg::generatData(Ref*) {
    removeSpinner();
    if (!m_infoList) return;
    // The old table is cut off from this object before it is removed, as in the destructor, in
    // case something else still holds it.
    if (TableView* old = getTable()) {
        old->setDataSource(nullptr);
        old->setDelegate(nullptr);
    }
    m_infoList->removeAllChildren();
    m_rows->removeAllObjects();
    const int levels = static_cast<int>(controller()->rewardMap.size());
    // Levels count from 1, so three entries in rewardMap give the rows 1, 2, 3. The rows are
    // filled before the table is created, because numberOfCellsInTableView reads its count from
    // them.
    for (int row = 1; row <= levels; ++row) m_rows->addObject(Integer::create(row));
    if (TableView* table = createVerticalListIn(m_infoList.get(), this, this, kListPriority)) {
        table->setTag(kTableTag);
        table->setPositionX(kListX);
        table->reloadData();
    }
    // Writes the countdown now; otherwise the label would wait up to a second for the next tick.
    onGameTick(0);
}

// Reloads the cells but leaves m_rows alone, so a changed number of levels needs generatData
// instead.
void HVRAprilFoolActDlg::refreshData(Ref* object) {
    TableView* table = getTable();
    if (table) {
        // Read before the reload, so that the player's scroll position can be put back afterwards.
        const Vec2 offset = table->getContentOffset();
        table->reloadData();
        auto* withData = dynamic_cast<String*>(object);
        const bool top = withData && withData->getCString() == std::string("1");
        // The smallest offset shows the top of the list: five rows of 175 make 875, which in a
        // view 700 high gives y = -175. An object that is null or not a String keeps the old
        // position.
        table->setContentOffset(top ? Vec2(0, table->minContainerOffset().y) : offset);
    }
    refreshJeData();
}

void HVRAprilFoolActDlg::refreshJeData(Ref*) {
    HVRToolController* tools = HVRToolController::getInstance();
    // An item the player has no record of counts as 0, and its record is not asked for.
    const int held = tools->hasToolInfo(HVRAprilFoolActController::kTokenItem)
                         ? tools->getToolInfoById(HVRAprilFoolActController::kTokenItem)->getCNT()
                         : 0;
    setLabelText(m_numTTF.get(), std::to_string(held));
}

// With data and time left, writes the remainder: a refresh at 1000 and a world time of 940 give 60
// seconds. Without data the label is blank but the tick runs on, so the countdown returns once
// rewardMap is filled.
void HVRAprilFoolActDlg::onGameTick(float) {
    HVRAprilFoolActController* event = controller();
    if (event->rewardMap.empty()) {
        setLabelText(m_timeTTF.get(), "");
        return;
    }
    const int left = event->getRefreshTime() - HVRGlobalData::shared()->getWorldTime();
    if (left >= 1) {
        setLabelText(m_timeTTF.get(), text("133073") + "  " + CC_SECTOA(left));
    } else if (event->getIsAprilFoolActOpen()) {
        // Emptying the map before the request sends later ticks into the first branch, so the
        // request is not repeated each second while the answer is awaited.
        event->rewardMap.clear();
        event->startExchangeData();
    } else {
        // The event is over, so there is nothing more to count and the tick stops itself.
        unschedule(kTickKey);
    }
}

void HVRAprilFoolActDlg::onAskClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("133074"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void HVRAprilFoolActDlg::onBuyClick(Ref*, Control::EventType) {
    if (HVRBatchBuyItemDlg* buy = HVRBatchBuyItemDlg::create(HVRAprilFoolActController::kTokenItem, 0))
        HVRDialogController::getInstance()->addDialogInView(buy, true, false, false);
}

// Observers and tick are set up here and taken down in onExit, so a dialog off the stage gets
// neither. The token count is read again for that reason.
void HVRAprilFoolActDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRAprilFoolActDlg::refreshData, notice::kAprilFoolRefreshData);
    centre->addObserver(this, &HVRAprilFoolActDlg::generatData, notice::kAprilFoolGenerateData);
    schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
    setTitleName(text("133072"));
    refreshJeData();
}

void HVRAprilFoolActDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAprilFoolRefreshData);
    centre->removeObserver(this, notice::kAprilFoolGenerateData);
    unschedule(kTickKey);
    HVRBaseDialog::onExit();
}

// Drops this object's pending requests before the art goes, and passes on to the base class last.
void HVRAprilFoolActDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
        HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
        m_sheetLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

Size HVRAprilFoolActDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kCellWidth, kCellHeight);
}

Size HVRAprilFoolActDlg::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

// Turns the table's index, from 0, into the level stored in m_rows, from 1: index 0 shows level 1.
// A recycled cell is refilled through setData, and a new one is made when there is none to reuse.
TableViewCell* HVRAprilFoolActDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* row = dynamic_cast<Integer*>(m_rows->objectAtIndex(static_cast<size_t>(index)));
    const int level = row ? row->getValue() : 0;
    if (auto* cell = dynamic_cast<AprilFoolActCell*>(table->dequeueCell())) {
        cell->setData(level);
        return cell;
    }
    return AprilFoolActCell::create(level);
}

ssize_t HVRAprilFoolActDlg::numberOfCellsInTableView(TableView*) {
    return m_rows ? static_cast<ssize_t>(m_rows->count()) : 0;
}

SelectorResolver::ControlHandler HVRAprilFoolActDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAskClick", onAskClick);
    HVR_BIND_CONTROL_SELECTOR("onBuyClick", onBuyClick);
    return {};
}

// The strings must match the names in the layout. A member the layout lacks stays null, which is
// why the methods above test their nodes before use.
bool HVRAprilFoolActDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_numTTF", HVRLabel*, m_numTTF);
    HVR_BIND_MEMBER("m_timeTTF", HVRLabel*, m_timeTTF);
    HVR_BIND_MEMBER("m_askBtn", ControlButton*, m_askBtn);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_iconSp", Sprite*, m_iconSp);
    return false;
}
