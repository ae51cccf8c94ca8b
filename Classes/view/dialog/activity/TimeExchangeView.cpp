/*
 * Fills a scrolling list with one cell per online-time box held by the port controller, and keeps
 * it in step with that controller. init() loads the layout, stretches the list area, builds the
 * table on it and fills m_boxes, which the table reads back through the data source methods. While
 * the view is on stage, a one-second check and two notifications lead either to generateData(),
 * which rebuilds the rows, or to requestData(), which asks for new data. m_dataValid links the
 * two: it is false from a request until the next generateData() and pauses the check meanwhile.
 */
#include "view/dialog/activity/TimeExchangeView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/activity/TimeExchangeCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 11;
constexpr const char* kCheckKey = "time.exchange.check";
constexpr float kListMargin = 8;

PortActController* port() { return PortActController::getInstance(); }

}  // namespace

TimeExchangeView* TimeExchangeView::create() {
    auto* view = new (std::nothrow) TimeExchangeView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

TimeExchangeView::~TimeExchangeView() {
    // The table was given this view as data source and delegate, so both are cleared; a table that
    // outlives the view would otherwise call into a destroyed object.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doReleaseResource(HVRLoadSprite::kCommonFormat, kSheet);
}

bool TimeExchangeView::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doLoadResource(HVRLoadSprite::kCommonFormat, kSheet);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The list area grows by the window height beyond the design height, less the margin of 8: a
    // window 100 taller than the design adds 92. The table is created afterwards, from the resized
    // node.
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        const float extra = Director::getInstance()->getWinSize().height - HVRBaseDialog::kDesignHeight - kListMargin;
        m_infoList->setContentSize(Size(size.width, size.height + extra));
    }
    m_table = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this);
    setLabelText(m_infoLabel.get(), H::text("105082"));
    m_dataValid = true;
    // Set before onEnterFrame() below, so that this first check does not see a change and rebuild
    // the list a second time. It can still send a request if a new day has begun.
    m_reached = port()->getMaxRwdLv();
    generateData();
    onEnterFrame();
    return true;
}

void TimeExchangeView::onEnter() {
    Node::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &TimeExchangeView::generateData, notice::kPortTimeExchange);
    center->addObserver(this, &TimeExchangeView::requestData, notice::kFunBuildOpen);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kCheckKey);
    resetTabviewPos();
}

void TimeExchangeView::onExit() {
    unschedule(kCheckKey);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kPortTimeExchange);
    center->removeObserver(this, notice::kFunBuildOpen);
    Node::onExit();
}

// Entries with an empty value are skipped, so a row index is not a box number: with boxes 1 and 3
// set and 2 empty, row 1 shows box 3.
void TimeExchangeView::buildBoxes() {
    m_boxes.clear();
    for (const auto& held : port()->timeExMap)
        if (held.second) m_boxes.push_back(held.first);
}

void TimeExchangeView::generateData(Ref*) {
    m_dataValid = true;
    buildBoxes();
    if (m_table) m_table->reloadData();
}

void TimeExchangeView::requestData(Ref*) {
    // Cleared before the call so that the one-second check stays quiet while the reply is awaited;
    // otherwise it could send the same request again on the next tick.
    m_dataValid = false;
    port()->startGetExchangeData(1);
}

void TimeExchangeView::onEnterFrame(float) {
    if (!m_dataValid) return;
    const int reached = port()->getMaxRwdLv();
    if (reached != m_reached) {
        m_reached = reached;
        generateData();
    }
    if (port()->isNewDay()) requestData();
}

// Offsets run from viewport - content, the top of the list, up to 0, its end. With content 1000,
// viewport 400 and 200 skipped, 200 < 600 gives -400, which is 200 below the top; with 700 skipped
// the list stops at 0 instead of scrolling past its end.
void TimeExchangeView::resetTabviewPos() {
    if (!m_table) return;
    const float rowHeight = TimeExchangeCell::kHeight;
    const float content = m_table->getContainer() ? m_table->getContainer()->getContentSize().height : 0;
    const float viewport = m_table->getViewSize().height;
    const float skipped = static_cast<float>(port()->getLvByTime(port()->use)) * rowHeight;
    if (skipped < content - viewport) m_table->setContentOffset(Vec2(0, viewport - content + skipped), false);
    else m_table->setContentOffset(Vec2(0, 0), false);
}

void TimeExchangeView::onClickTipBtn(Ref*, Control::EventType) {
    const std::string tip = H::text("105083") + "\n" + H::text("105084") + "\n" + H::text("105085");
    if (HVRTipsDlg* dialog = HVRTipsDlg::create(tip, TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(dialog, true, true);
}

TableViewCell* TimeExchangeView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // An index outside m_boxes gives no cell. A dequeued cell is refilled with setData(); if there
    // is none, or it has another type, a new one is created.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const int box = m_boxes[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<TimeExchangeCell*>(table ? table->dequeueGrid() : nullptr)) {
        cell->setData(box);
        return cell;
    }
    return TimeExchangeCell::create(box);
}

ssize_t TimeExchangeView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_boxes.size());
}

Size TimeExchangeView::gridSizeForTable(HVRMultiColumnTableView*) {
    return Size(TimeExchangeCell::kWidth, TimeExchangeCell::kHeight);
}

void TimeExchangeView::gridTouched(HVRMultiColumnTableView* table, TableViewCell* grid) {
    if (auto* cell = dynamic_cast<TimeExchangeCell*>(grid)) cell->cellTouchEnded(table ? table->getLastTouch() : nullptr);
}

SelectorResolver::ControlHandler TimeExchangeView::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickTipBtn", onClickTipBtn);
    return {};
}

bool TimeExchangeView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    return false;
}
