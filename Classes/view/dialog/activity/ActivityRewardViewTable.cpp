/*
 * Lists the places of one ranking, one row per entry of the reward list. The engine's table asks
 * this node for the count, the sizes and the rows, and each row is an ActivityRankReward, reused
 * when the table has one to spare. A row's index is also its place, less one, so the list must be
 * in order of place.
 */
#include "view/dialog/activity/ActivityRewardViewTable.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityRankReward.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kListPriority = -50;

}  // namespace

ActivityRewardViewTable* ActivityRewardViewTable::create(Array* rewardList, Node* parentNode, int kind) {
    // Null becomes an empty list, so m_list can be read without a check and the table has no rows.
    auto* table = new (std::nothrow) ActivityRewardViewTable(rewardList ? rewardList : Array::create(), parentNode, kind);
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->init());
}

ActivityRewardViewTable::~ActivityRewardViewTable() {
    if (m_table) {
        // The table holds this node as source and delegate, so both are cleared before it goes.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool ActivityRewardViewTable::init() {
    if (!CCIFTouchNode::init()) return false;
    setContentSize(m_size);
    m_table = TableView::create(this, m_size);
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setAnchorPoint(Vec2(0, 0));
    m_table->setDelegate(this);
    m_table->setTouchPriority(kListPriority);
    addChild(m_table.get());
    m_table->reloadData();
    return true;
}

void ActivityRewardViewTable::onEnter() {
    CCIFTouchNode::onEnter();
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ActivityRewardViewTable::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

Array* ActivityRewardViewTable::rewardsAt(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_list->count()) return nullptr;
    return R::findArray(dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<size_t>(index))), "reward");
}

Size ActivityRewardViewTable::tableCellSizeForIndex(TableView*, ssize_t index) {
    Array* rewards = rewardsAt(index);
    // A place without rewards keeps its index but takes no height. If only the second entry is
    // empty, the next row shown after the first is still given number 3.
    return rewards && rewards->count() > 0 ? Size(kRowWidth, kRowHeight) : Size::ZERO;
}

Size ActivityRewardViewTable::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* ActivityRewardViewTable::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    Array* rewards = rewardsAt(index);
    const std::string title = HVRRecordHelpers::text("105828", {std::to_string(index + 1)});
    if (auto* row = dynamic_cast<ActivityRankReward*>(table->dequeueCell())) {
        // The rewards may be null here; the row treats that as none.
        row->setData(rewards, title, true, m_kind);
        return row;
    }
    return ActivityRankReward::create(rewards, title, true, m_kind);
}

ssize_t ActivityRewardViewTable::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list->count()); }
