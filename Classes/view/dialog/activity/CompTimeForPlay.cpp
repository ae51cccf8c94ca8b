/*
 * Lists the open tasks of one activity in a vertical table and rebuilds the list whenever a
 * refresh notice arrives. changeData asks the controller for the activity's tasks and keeps only
 * their ids; the table then asks this page for the count, sizes and cells, and each cell looks its
 * task up by id. A new activity id takes effect at the next refreshView, since setting it rebuilds
 * nothing.
 */
#include "view/dialog/activity/CompTimeForPlay.h"

#include "Ext/HVREventNotifications.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "view/dialog/activity/CompTimeForPlayCell.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 2;
constexpr int kMonthCardKind = 0;  ///< the hub's choice [0, 1]: the month card page
constexpr int kMonthCardIndex = 1;

}  // namespace

CompTimeForPlay* CompTimeForPlay::create(Node* holder, const std::string& activityId) {
    auto* page = new (std::nothrow) CompTimeForPlay();
    if (!page) return nullptr;
    // Set before init, which already builds the task list from it.
    page->m_activityId = activityId;
    return autoreleasedOrNull(page, page->init(holder));
}

CompTimeForPlay::~CompTimeForPlay() {
    // The table may be held elsewhere and outlive the page, so its plain pointer back to the page
    // is cut.
    if (m_table) m_table->setDataSource(nullptr);
}

bool CompTimeForPlay::init(Node* holder) {
    if (!Node::init()) return false;
    m_holder = holder;
    const Size size = holder ? holder->getContentSize() : Size::ZERO;
    m_table = TableView::create(this, size);
    if (!m_table) return false;
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setTouchPriority(kTouchPriority);
    // The ids must be ready before reloadData, which reads the row count from them.
    changeData();
    m_table->reloadData();
    addChild(m_table.get());
    return true;
}

void CompTimeForPlay::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &CompTimeForPlay::refreshView,
                                                                   notice::kCompTimeForPalyRefresh);
}

// Pairs with onEnter, so notices reach the page only while it is on stage.
void CompTimeForPlay::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kCompTimeForPalyRefresh);
    Node::onExit();
}

void CompTimeForPlay::refreshView(Ref*) {
    if (!m_table) return;
    changeData();
    m_table->reloadData();
}

void CompTimeForPlay::changeData() {
    m_taskIds.clear();
    HVRCompTimeForPlayController* controller = HVRCompTimeForPlayController::getInstance();
    if (const std::vector<std::string>* tasks = controller->getCompTimeForPlayActTask(m_activityId)) {
        for (const std::string& taskId : *tasks) {
            const _taskInfo* task = controller->getCompTimeForPlayTaskInfoById(taskId);
            // Unknown, finished and claimed tasks are dropped: states 1, 4, 2, 5 leave two rows,
            // in the controller's order.
            if (!task || task->state == HVRCompTimeForPlayController::kFinishedState ||
                task->state == HVRCompTimeForPlayController::kClaimedState)
                continue;
            m_taskIds.push_back(taskId);
        }
    }
    // Each rebuild that ends with no rows posts the request, including the one made during init
    // before the page is on stage.
    if (!m_taskIds.empty()) return;
    Array* choice = Array::create();
    choice->addObject(Integer::create(kMonthCardKind));
    choice->addObject(Integer::create(kMonthCardIndex));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExcitingEventsChooseIndex, choice);
}

Size CompTimeForPlay::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* CompTimeForPlay::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& taskId = m_taskIds[static_cast<size_t>(index)];
    // A recycled cell of another type is passed over and a new one made; setData fills new and
    // reused cells alike.
    auto* cell = dynamic_cast<CompTimeForPlayCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = CompTimeForPlayCell::create();
    if (cell) cell->setData(taskId, m_activityId);
    return cell;
}
