/*
 * Opens the shop, asks the server for the bought counts and feeds the list its rows. init fills
 * the header and the ids, then sends the request; its reply goes through initBuyLimit, which
 * stores the counts and only then builds the list, because the rows read those counts from the
 * controller as they are filled. m_self lets the reply tell a living shop from a destroyed one,
 * and m_rows lets the destructor detach the rows.
 */
#include "view/dialog/HVRTitanScrollDlg.h"

#include <cstdio>
#include <memory>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/NetResult.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/Titan/HVRTitanController.h"
#include "view/dialog/HVRTitanScrollCell.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

// "%.0f" writes no exponent, and the longest finite double has 309 digits, so 400 characters hold
// the sign and the end mark too.
std::string wholeNumber(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

HVRTitanScrollDlg* HVRTitanScrollDlg::create() {
    auto* dialog = new (std::nothrow) HVRTitanScrollDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRTitanScrollDlg::~HVRTitanScrollDlg() {
    // Null when init failed early. The slot is emptied by hand because a reply may be holding it
    // locked at this moment.
    if (m_self) *m_self = nullptr;
    // A row kept alive by a purchase's callback must not call back into a shop that is gone.
    if (m_rows)
        for (Ref* row : *m_rows)
            if (auto* cell = dynamic_cast<HVRTitanScrollCell*>(row)) cell->setScrollDlg(nullptr);
}

bool HVRTitanScrollDlg::init() {
    if (!HVRBaseDialog::init() || !loadLayout(kLayout)) return false;
    if (m_dps_label) {
        m_dps_label->setString(H::text("70000010"));
        m_dps_label->setVisible(false);
    }
    titan()->setPurchaseScroll(titan()->getScrollNum());
    if (m_scroll_num_label) m_scroll_num_label->setString(wholeNumber(titan()->getScrollNum()));
    const float extend = getExtendHeight();
    // Moved down by the extend height: y 300 with an extend of 120 becomes 180. A node the layout
    // lacks is skipped.
    for (Node* moved : {m_bottom_node.get(), static_cast<Node*>(m_list_bg.get()), m_listNode.get(),
                        static_cast<Node*>(m_list_head.get())})
        if (moved) moved->setPositionY(moved->getPositionY() - extend);
    initData();
    HVRGameController::getInstance()->showWaitInterface();
    // The reply reaches the shop only while it lives: the request does not keep it.
    m_self = std::make_shared<HVRTitanScrollDlg*>(this);
    std::weak_ptr<HVRTitanScrollDlg*> self = m_self;
    auto* command = new HVRTitanOpenExchangeCommand();
    // The lambda captures the weak pointer and not this; with a captured this, a late reply would
    // reach a dead shop.
    command->setSuccessCallback(CallFuncO::create(
        [self](Ref* result) {
            const std::shared_ptr<HVRTitanScrollDlg*> shop = self.lock();
            if (shop && *shop)
                (*shop)->initBuyLimit(result);
            else
                takeBuyLimits(result);
        },
        nullptr));
    command->sendAndRelease();
    setModelLayerOpacity(0);
    setTitleName(H::text("70000000"));
    return true;
}

void HVRTitanScrollDlg::initData() { m_itemIds = titan()->getScrollItemId(); }

void HVRTitanScrollDlg::takeBuyLimits(Ref* result) {
    HVRGameController::getInstance()->removeWaitInterface();
    auto* netResult = dynamic_cast<NetResult*>(result);
    // Data that is not an array, or an element that is not a dictionary, is passed over without
    // changing the counts.
    if (auto* bought = netResult ? dynamic_cast<Array*>(netResult->getData()) : nullptr)
        for (Ref* element : *bought)
            if (auto* good = dynamic_cast<Dictionary*>(element))
                titan()->updateScrollItemNum(R::getString(good, "itemId"), R::getInt(good, "num"));
}

void HVRTitanScrollDlg::initBuyLimit(Ref* result) {
    takeBuyLimits(result);
    // A second reply must not add another table, and a shop that has left the stage needs none.
    if (isRunning() && !m_list) createList();
}

void HVRTitanScrollDlg::refreshView() {
    if (m_scroll_num_label) m_scroll_num_label->setString(wholeNumber(titan()->getPurchaseScroll()));
}

bool HVRTitanScrollDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchInList = inListBg(touch);
    return true;
}

TableViewCell* HVRTitanScrollDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_itemIds.size()) return nullptr;
    const std::string& id = m_itemIds[static_cast<size_t>(index)];
    auto* cell = dynamic_cast<HVRTitanScrollCell*>(table->dequeueCell());
    if (cell) {
        cell->setData(id);
    } else {
        cell = HVRTitanScrollCell::create(id);
        if (!cell) return nullptr;
        // Just new rows are added, so a reused one is not listed twice.
        m_rows->addObject(cell);
    }
    cell->setScrollDlg(this);
    cell->setIdx(index);
    return cell;
}

ssize_t HVRTitanScrollDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_itemIds.size()); }

bool HVRTitanScrollDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_scroll_num_label", HVRLabel*, m_scroll_num_label);
    // Names other than the scroll count's go on to the shared bindings.
    return HVRTitanListDlg::onAssignCCBMemberVariable(target, memberName, node);
}
