/*
 * Shows the first card of a held list as a one-row table and acts as that table's data source.
 * initPage builds the table at the holder's size, and from then on the table asks back for count,
 * size and cell when it reloads, which a refresh notification triggers between onEnter and onExit.
 */
#include "view/dialog/activity/ExcitingMonthCard.h"

#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "view/dialog/activity/ExcitingMonthCardCell.h"

using namespace engine;

ExcitingMonthCard::~ExcitingMonthCard() {
    // The table refers back to this page as its data source, so the link is cut in case something
    // else still holds the table.
    if (m_table) m_table->setDataSource(nullptr);
}

ExcitingMonthCard* ExcitingMonthCard::create(const std::vector<HVRMonthCardInfo*>& list, Node* holder) {
    auto* page = new (std::nothrow) ExcitingMonthCard(list);
    if (!page) return nullptr;
    return autoreleasedOrNull(page, page->initPage(holder));
}

bool ExcitingMonthCard::initPage(Node* holder) {
    if (!Node::init() || !holder) return false;
    m_table = TableView::create(this, holder->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->reloadData();
    addChild(m_table.get());
    return true;
}

void ExcitingMonthCard::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ExcitingMonthCard::refreshView,
                                                                   notice::kMonthCardRefresh);
}

void ExcitingMonthCard::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMonthCardRefresh);
    Node::onExit();
}

void ExcitingMonthCard::refreshView(Ref*) {
    if (m_table) m_table->reloadData();
}

Size ExcitingMonthCard::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx != 0 || m_list.empty()) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size ExcitingMonthCard::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

// A null first card gives no row, even if later entries are set.
ssize_t ExcitingMonthCard::numberOfCellsInTableView(TableView*) { return m_list.empty() || !m_list[0] ? 0 : 1; }

TableViewCell* ExcitingMonthCard::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx != 0 || m_list.empty() || !m_list[0]) return nullptr;
    HVRMonthCardInfo* card = m_list[0].get();
    // With no cell to reuse the cast gives null, and a new cell is made below.
    if (auto* cell = dynamic_cast<ExcitingMonthCardCell*>(table->dequeueCell())) {
        cell->setData(1, card);
        return cell;
    }
    return ExcitingMonthCardCell::create(1, card);
}
