/*
 * Builds the activity list dialog: init copies the controller's events into m_rows, adds the
 * alliance rows, then makes a table that asks this view for the size and content of its rows. A
 * tap on a row arrives as a notification while the view is on stage; updateInfo changes the open
 * marks, reloads the table and restores the scroll position. The marks are static, and both the
 * size and the cell callback read them through isRowOpen, so a row's height agrees with how its
 * cell is drawn. The server's reply only updates the event name.
 */
#include "view/dialog/activity/ActivityListView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/EventCommands.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityListAdView.h"
#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListNewCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {8, 506, 500, 305};
constexpr int kGoodsPack = 1;
constexpr int kTouchPriority = 1;

// The alliance rows: name, description, countdown line and picture, by `sort`.
struct AllianceRow {
    const char* name;
    const char* descInfo;
    const char* descDia;
    const char* picture;
};
constexpr AllianceRow kAllianceRows[] = {
        {"32901013", "5000101", "32901014", "hd_u10002.png"},  // wage
        {"32901015", "5000102", "32901016", "hd_u10004.png"},  // activity reward
        {"32901017", "5000103", "32901018", "hd_u10002.png"},  // contribution reward
};

}  // namespace

std::array<int, 5> ActivityListView::m_clickedIndex1{};

int* ActivityListView::clickedEntry(ssize_t row) {
    if (row < 0 || static_cast<size_t>(row) >= m_clickedIndex1.size()) return nullptr;
    return &m_clickedIndex1[static_cast<size_t>(row)];
}

bool ActivityListView::isRowOpen(ssize_t row) {
    // Only rows 0 and 1 grow: a later row's mark is kept but the row stays folded, so that its
    // panel never lies over the rows above it.
    return (row == 0 || row == 1) && getClickedIndex(row) >= 1;
}

int ActivityListView::getClickedIndex(ssize_t row) {
    const int* entry = clickedEntry(row);
    return entry ? *entry : 0;
}

ActivityListView::~ActivityListView() {
    // The table calls back into this view, so both links are cut before the view's members are
    // destroyed.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    releaseSheets();
}

ActivityListView* ActivityListView::create() {
    auto* view = new (std::nothrow) ActivityListView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// Undoes the loading in init at most once, whichever of cleanup and the destructor comes first.
void ActivityListView::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

void ActivityListView::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

// Appends to the array it is given, so the caller decides where these rows stand. Null is ignored.
void ActivityListView::getDailyActivityInfo(Array* rows) {
    if (!rows) return;
    int sort = 0;
    for (const AllianceRow& row : kAllianceRows) {
        HVRActivityEventObj* event = HVRActivityEventObj::create();
        event->type = 1;
        event->id = ActivityListCell::kAllianceRowsId;
        event->sort = sort++;
        event->name = H::text(row.name);
        event->desc_info = row.descInfo;
        event->descDia = row.descDia;
        event->Advertise_pic = row.picture;
        rows->addObject(event);
    }
}

bool ActivityListView::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the first early return below, so that the destructor releases the sheets if the
    // layout or the table fails.
    m_sheetsLoaded = true;
    setTag(kTag);
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The fraction is cut: an extra height of 120.7 stretches both nodes by 120. This comes before
    // the table is made, because the table takes its size from m_infoList.
    const int extra = static_cast<int>(getExtendHeight());
    for (Node* stretched : {m_viewBg.get(), m_infoList.get()})
        if (stretched)
            stretched->setContentSize(
                    Size(stretched->getContentSize().width, stretched->getContentSize().height + extra));

    HVRActivityController* activities = HVRActivityController::getInstance();
    activities->sortActivityArr();
    // A separate array, so that adding the alliance rows leaves the controller's eventList alone.
    // After four events they become rows 4 to 6; with no events they are rows 0 to 2, and the
    // first two of them can open.
    m_rows = Array::create();
    if (Array* events = activities->eventList.get())
        for (Ref* object : *events)
            if (dynamic_cast<HVRActivityEventObj*>(object)) m_rows->addObject(object);
    getDailyActivityInfo(m_rows.get());

    if (m_infoList) {
        m_table = TableView::create(this, m_infoList->getContentSize());
        if (!m_table) return false;
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setTouchPriority(kTouchPriority);
        m_table->setDelegate(this);
        m_infoList->addChild(m_table);
        // The marks outlive the view, so those an earlier list left on rows 0 to 2 are reset
        // before reloadData asks for the row heights. Marks 3 and 4 are left, which changes no
        // height because isRowOpen accepts only rows 0 and 1.
        std::fill_n(m_clickedIndex1.begin(), 3, 0);
        m_table->reloadData();
    }

    m_banners = ActivityListAdView::create();
    if (m_banners && m_adNode) {
        m_banners->setPosition(Vec2(0, kBannerY));
        m_adNode->addChild(m_banners.get());
    }

    auto* command = new GetActivityDetailCommand();
    command->setCallback(m_alive.callback(&ActivityListView::getServerData));
    command->sendAndRelease();
    return true;
}

void ActivityListView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text("133000"));
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ActivityListView::updateInfo,
                                                                   notice::kActivityCellOpenOrClose);
    if (m_table) {
        m_table->setTouchEnabled(false);
        m_table->setTouchEnabled(true);
    }
}

void ActivityListView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kActivityCellOpenOrClose);
    HVRBaseDialog::onExit();
}

void ActivityListView::getServerData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) return;
    const std::string name = H::text(HVRDictReader::getString(params, "name"));
    // The notice below carries no data, so the name has to be in currentEvent before it is posted.
    HVRActivityController::getInstance()->currentEvent.name = name;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kActivityCellRefresh);
}

void ActivityListView::updateInfo(Ref* sender) {
    auto* cell = dynamic_cast<TableViewCell*>(sender);
    if (!cell || !m_table || !m_rows) return;
    const ssize_t row = cell->getIdx();
    if (row < 0 || static_cast<size_t>(row) >= m_rows->count()) return;
    // Read before the loop folds rows 0 and 1, or a tap on an open row would find 0 and open it
    // again. If row 0 is open, tapping it gives was = 1 and it stays folded; tapping row 1 gives
    // was = 0, so row 0 folds and row 1 opens.
    const int was = getClickedIndex(row);
    for (size_t folded = 0; folded < 2; ++folded)
        if (m_clickedIndex1[folded] == 1) m_clickedIndex1[folded] = 0;
    if (int* entry = clickedEntry(row); entry && was == 0) *entry = 1;
    // The list keeps its place as the rows change height.
    const float fromTop = m_table->getContentOffset().y - m_table->minContainerOffset().y;
    m_table->reloadData();
    const float lowest = m_table->minContainerOffset().y;
    // With an offset of -30 and a minimum of -100, fromTop is 70; if the reload moves the minimum
    // to -500, the list lands at -430. When a row folds and the content shrinks, the sum can
    // exceed 0 and is cut back to 0.
    m_table->setContentOffset(Vec2(0, std::min(0.f, std::max(lowest, lowest + fromTop))), false);
}

Size ActivityListView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return Size(kRowWidth, isRowOpen(idx) ? kOpenRowHeight : kRowHeight);
}

Size ActivityListView::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

ssize_t ActivityListView::numberOfCellsInTableView(TableView*) {
    return m_rows ? static_cast<ssize_t>(m_rows->count()) : 0;
}

TableViewCell* ActivityListView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (!m_rows || idx < 0 || static_cast<size_t>(idx) >= m_rows->count()) return nullptr;
    auto* event = dynamic_cast<HVRActivityEventObj*>(m_rows->objectAtIndex(static_cast<size_t>(idx)));
    const bool opened = isRowOpen(idx);
    auto* cell = dynamic_cast<ActivityListNewCell*>(table->dequeueCell());
    if (cell)
        cell->setData(event, m_infoList.get(), opened);
    else
        cell = ActivityListNewCell::create(event, m_infoList.get(), opened);
    // Upper rows draw over lower ones: of seven rows, row 0 gets order 7 and row 6 gets 1.
    if (cell) cell->setLocalZOrder(static_cast<int>(m_rows->count()) - static_cast<int>(idx));
    return cell;
}

bool ActivityListView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_adNode", Node*, m_adNode);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    return false;
}
