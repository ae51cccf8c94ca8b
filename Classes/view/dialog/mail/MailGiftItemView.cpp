/*
 * Packs the ids of the items a player can give into text rows of four and shows them in a vertical
 * table. giftableItems filters and orders the ids, generateData turns them into m_rows, and the
 * table callbacks read m_rows, so it has to be filled before the table reloads; refreshData keeps
 * that order. The rows are a snapshot: a change in the tool lists shows only after another
 * refreshData. A choice comes back as a notification, observed between onEnter and onExit.
 */
#include "view/dialog/mail/MailGiftItemView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/mail/MailGiftItemCell.h"
#include "view/dialog/mail/MailWritePopUpView.h"

using namespace engine;

namespace {

const Size kItemRowSize(605, 145);

// The record of an owned, giftable item other than the one a gift spends; null for any other.
const HVRToolInfo* offered(const HVRToolController* tools, int itemId) {
    if (itemId == MailWritePopUpView::kGiftConsumeItem) return nullptr;
    const auto found = tools->toolMap.find(itemId);
    if (found == tools->toolMap.end() || !found->second) return nullptr;
    const HVRToolInfo* item = found->second.get();
    // Being in a list is not enough: an id whose count has dropped to 0 is left out as well.
    return item->getCNT() > 0 && !item->notGift ? item : nullptr;
}

}  // namespace

MailGiftItemView::~MailGiftItemView() {
    // The table calls back into this view, so both links are cut in case something else still
    // holds the table.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

MailGiftItemView* MailGiftItemView::create(const Size& size) {
    auto* view = new (std::nothrow) MailGiftItemView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initWith(size));
}

bool MailGiftItemView::initWith(const Size& size) {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float layoutHeight = root->getContentSize().height;
    if (m_bgSpr) {
        m_bgSpr->setPreferredSize(size);
        // For a size of 640 by 500 and a layout 852 high this gives (-320, -306). The touch area
        // and the list take their places from this corner.
        m_bgSpr->setPosition(Vec2(-size.width / 2, -layoutHeight / 2 + 120));
    }
    const Vec2 corner = m_bgSpr ? m_bgSpr->getPosition() : Vec2::ZERO;
    if (m_touchNode) {
        m_touchNode->setContentSize(size);
        m_touchNode->setPosition(corner);
    }
    if (m_nodeList) {
        m_nodeList->setPosition(Vec2(corner.x + 20, corner.y + 25));
        // The clamp keeps a small size from going negative: a height of 40 gives 0, not -10. Rows
        // are 605 wide, so a width below 625 makes the list narrower than its rows.
        m_nodeList->setContentSize(Size(std::max(0.0f, size.width - 20), std::max(0.0f, size.height - 50)));
    }
    m_tableView = createVerticalListIn(m_nodeList.get(), this, this, 0);
    refreshData();
    return true;
}

void MailGiftItemView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &MailGiftItemView::onChooseBack,
                                                                   notice::kMailGiftChoose);
    setTouchEnabled(true);
}

void MailGiftItemView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMailGiftChoose);
    HVRBaseDialog::onExit();
}

std::vector<int> MailGiftItemView::giftableItems() {
    const HVRToolController* tools = HVRToolController::getInstance();
    // Each record looked up once; the store's by "order_num", equal ones in the store's order.
    std::vector<std::pair<int, int>> store;  // (order_num, id)
    store.reserve(tools->bagList.size());
    for (int itemId : tools->bagList)
        if (const HVRToolInfo* item = offered(tools, itemId)) store.emplace_back(item->orderNum, itemId);
    // Only order_num is compared, so stability matters: entries (5, 11), (3, 12), (5, 13) come out
    // as 12, 11, 13.
    std::stable_sort(store.begin(), store.end(), sortByUseOder);
    std::vector<int> ids;
    ids.reserve(store.size() + tools->giftList.size());
    for (const auto& entry : store) ids.push_back(entry.second);
    for (int itemId : tools->giftList)
        if (offered(tools, itemId)) ids.push_back(itemId);
    return ids;
}

void MailGiftItemView::generateData() {
    std::vector<int> ids = giftableItems();
    // A full last row, the empty list included, is followed by a row of empty slots.
    ids.insert(ids.end(), static_cast<size_t>(kRowSlots) - ids.size() % static_cast<size_t>(kRowSlots), -1);
    m_rows.clear();
    for (size_t i = 0; i < ids.size(); i += kRowSlots)
        m_rows.push_back(std::to_string(ids[i]) + ":" + std::to_string(ids[i + 1]) + ":" + std::to_string(ids[i + 2]) +
                         ":" + std::to_string(ids[i + 3]));
}

void MailGiftItemView::refreshData() {
    generateData();
    if (m_tableView) m_tableView->reloadData();
}

void MailGiftItemView::onChooseBack(Ref*) { closeSelf(); }

bool MailGiftItemView::onTouchBegan(Touch* touch, Event*) {
    // The list lies inside m_touchNode, so it is tested first; otherwise a tap on a row would be
    // claimed here. Returning false leaves that touch to the list, while true claims it, also for
    // the tap outside that closes the dialog.
    if (isTouchInside(m_nodeList.get(), touch)) return false;
    if (isTouchInside(m_touchNode.get(), touch)) return true;
    closeSelf();
    return true;
}

ssize_t MailGiftItemView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

Size MailGiftItemView::cellSizeForTable(TableView*) { return kItemRowSize; }

Size MailGiftItemView::tableCellSizeForIndex(TableView*, ssize_t index) {
    return index >= 0 && static_cast<size_t>(index) < m_rows.size() ? kItemRowSize : Size::ZERO;
}

TableViewCell* MailGiftItemView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    // The cast gives null both for an empty reuse queue and for a cell of another type; either way
    // a new row is made.
    if (auto* cell = dynamic_cast<MailGiftItemCell*>(table->dequeueCell())) {
        cell->setData(row);
        return cell;
    }
    return MailGiftItemCell::create(row, m_nodeList.get());
}

bool MailGiftItemView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_nodeList", Node*, m_nodeList);
    HVR_BIND_MEMBER("m_bgSpr", Scale9Sprite*, m_bgSpr);
    return false;
}
