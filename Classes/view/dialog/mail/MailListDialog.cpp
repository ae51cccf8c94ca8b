/*
 * Runs a scrolling mail list with paging, an edit mode for deleting several mails, and scroll
 * positions that survive reloads. A refresh rebuilds the rows, asks the server for details not yet
 * loaded and shows the rows once nothing is left to ask. Pulling past the list's lower end
 * requests another page, which comes back as a notice carrying the number of added mails.
 * Deletions and edit mode arrive as notices too, observed between onEnter and onExit. The uids in
 * m_rows are the shared state: cell count, selection and detail requests all follow from them.
 */
#include "view/dialog/mail/MailListDialog.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/mail/BGTouchLayer.h"
#include "view/dialog/mail/MailRowCell.h"
#include "view/dialog/mail/MailWritePopUpView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

constexpr const char* kPageKey = "mail.page";

}  // namespace

// The table keeps plain pointers to this dialog as source and delegate, so they are cleared in
// case the table outlives it.
MailListDialog::~MailListDialog() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(6, false);
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool MailListDialog::initList() {
    if (!HVRBaseDialog::init()) return false;
    // The mail sheets, held while the view lives.
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    // Set before the layout loads, so the destructor releases the sheet even when loading fails.
    m_holdsSheet = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The container grows by the extra height while the lower nodes move down by the same amount.
    // With 200 extra, a container 600 high becomes 800 and a node at y = 100 goes to -100. The
    // list is created afterwards because it is made in the resized container.
    const float extend = getExtendHeight();
    if (m_listContainer) {
        Size size = m_listContainer->getContentSize();
        size.height += extend;
        m_listContainer->setContentSize(size);
    }
    for (Node* node : {m_downNode.get(), m_bgNode.get()})
        if (node) node->setPositionY(node->getPositionY() - extend);
    if (m_nodeEdit) m_nodeEdit->setVisible(false);
    m_table = createVerticalListIn(m_listContainer.get(), this, this, 1);
    if (m_table) m_table->setPositionX(0);
    if (m_listContainer && m_BGNode) {
        m_touchLayer = BGTouchLayer::create(m_listContainer->getContentSize());
        if (m_touchLayer) {
            m_touchLayer->setAnchorPoint(Vec2(0.5f, 1));
            if (m_bg) m_touchLayer->setPosition(m_bg->getPosition());
            m_BGNode->addChild(m_touchLayer.get());
        }
    }
    if (m_noMail) m_noMail->setString(text("105514"));
    resetMailDeleteFlag();
    return true;
}

// The selected flags sit on the shared mail objects and not in the dialog, so marks left by an
// earlier view would show up here unless cleared.
void MailListDialog::resetMailDeleteFlag() {
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second) entry.second->selected = false;
}

void MailListDialog::onEnter() {
    HVRBaseDialog::onEnter();
    center()->addObserver(this, &MailListDialog::refreshView, refreshNotice());
    center()->addObserver(this, &MailListDialog::refreshAddList, notice::kMailListAdd);
    center()->addObserver(this, &MailListDialog::sendReloadMoreMail, notice::kMailReloadMore);
    center()->addObserver(this, &MailListDialog::deleteMailcellByIndex, notice::kMailListDelete);
    center()->addObserver(this, &MailListDialog::onEditAllMail, notice::kMailEditMsg);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(3);
    // The first entry does not refresh here; a return to the stage does, as the notices were not
    // observed in between.
    if (!m_isFirstEnter) refreshView();
}

void MailListDialog::onExit() {
    m_isFirstEnter = false;
    removeLoadingAni();
    center()->removeObserver(this, refreshNotice());
    center()->removeObserver(this, notice::kMailListAdd);
    center()->removeObserver(this, notice::kMailReloadMore);
    center()->removeObserver(this, notice::kMailListDelete);
    center()->removeObserver(this, notice::kMailEditMsg);
    setTouchEnabled(false);
    HVRMailController::getInstance()->mailDelState = false;
    // Leaves edit mode without its notice. The frame is restored before shiftRows, which compares
    // the content with the table's current view size.
    if (m_nodeEdit && m_nodeEdit->isVisible() && m_table && m_listContainer) {
        m_table->setViewSize(m_listContainer->getContentSize());
        m_table->setPositionY(0);
        shiftRows(80);
        m_nodeEdit->setVisible(false);
    }
    // Drops a page request that is scheduled but not yet sent, so it cannot fire off the stage.
    unschedule(kPageKey);
    HVRBaseDialog::onExit();
}

HVRMailInfo* MailListDialog::mailOf(const std::string& uid) const {
    const auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

// While details are on their way the table is reloaded with the waiting flag set, which makes it
// report no rows under the spinner. The next refresh finds those uids already asked and, unless
// new ones turned up, shows the list.
void MailListDialog::refreshView(Ref*) {
    generateDataArr();
    if (m_noMail) m_noMail->setVisible(false);
    if (getDataContent()) {
        m_isWaitingContent = true;
        addLoadingAni();
        if (m_table) m_table->reloadData();
        return;
    }
    m_isWaitingContent = false;
    refreshDataList();
    removeLoadingAni();
}

// Returns true when a request went out. Uids and types are joined in the same order, so entry n of
// one belongs to entry n of the other: mails "a" of type 26 and "b" of type 8 give "a|b|" and
// "26|8|".
bool MailListDialog::getDataContent() {
    std::string uids;
    std::string types;
    // The cached mail pointers are used only when there is one for each row; otherwise each mail
    // is looked up by its uid.
    const bool built = m_rowMails.size() == m_rows.size();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const std::string& uid = m_rows[i];
        HVRMailInfo* mail = built ? m_rowMails[i] : mailOf(uid);
        if (!mail || mail->isDetailLoaded || uid.empty()) continue;
        if (!needsDetail(*mail)) {
            // Marked as loaded so that later refreshes pass over it at the first test.
            mail->isDetailLoaded = true;
            continue;
        }
        // Asked once while the view is open: a reply that leaves the row out shows its title.
        if (!m_askedUids.insert(uid).second) continue;
        uids += uid + "|";
        types += std::to_string(mail->type) + "|";
    }
    if (uids.empty()) return false;
    HVRMailController::getInstance()->readMailFromServer(
        uids, types, CallFuncO::create(this, &MailListDialog::onContentFailed, nullptr));
    return true;
}

// A failure after the wait has ended changes nothing. The failed uids stay in m_askedUids, so this
// refresh does not ask for them again and the rows appear without their details. Off the stage
// only the flag is cleared, and onEnter refreshes later.
void MailListDialog::onContentFailed(Ref*) {
    if (!m_isWaitingContent) return;
    m_isWaitingContent = false;
    if (isRunning()) refreshView();
}

// reloadData resets the scroll position, so the old offset is read first and a corrected one is
// set afterwards. A table that had no cells, or a requested reset, keeps the position reloadData
// chose.
void MailListDialog::refreshDataList() {
    if (!m_table) return;
    const bool hadCells = m_table->getCellCount() > 0;
    const Vec2 before = m_table->getContentOffset();
    m_table->reloadData();
    if (!hadCells || m_resetScroll) {
        m_resetScroll = false;
    } else {
        float y = before.y;
        if (m_addedCount > 0) {
            // Offset 0 shows the lower end of the list, so three added rows put the view three row
            // heights above it.
            y = -static_cast<float>(kRowHeight * m_addedCount);
            m_addedCount = 0;
        } else if (m_removedHeight > 0) {
            // Removing a row shortens the content by one row height; raising the offset by as much
            // keeps the rows above the gap where they were.
            y = before.y + kRowHeight;
            m_removedHeight = 0;
        }
        // Keeps the result inside the scroll range: with bounds of -900 and 0, a y of 130 becomes
        // 0.
        y = std::max(m_table->minContainerOffset().y, std::min(m_table->maxContainerOffset().y, y));
        m_table->setContentOffset(Vec2(before.x, y));
    }
    if (m_mailNum) m_mailNum->setString("");
    if (m_noMail) m_noMail->setVisible(showsNoMail());
}

// The row for loading more counts as one extra cell at the end: 20 mails give 21 cells, and index
// 20 is that row.
ssize_t MailListDialog::numberOfCellsInTableView(TableView*) {
    if (m_rows.empty() || m_isWaitingContent) return 0;
    return static_cast<ssize_t>(m_rows.size()) + (m_hasLoadMoreRow ? 1 : 0);
}

Size MailListDialog::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

Size MailListDialog::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (m_rows.empty()) return Size(0, 0);
    if (m_hasLoadMoreRow && index == static_cast<ssize_t>(m_rows.size())) return Size(kRowWidth, kLoadMoreHeight);
    return Size(kRowWidth, kRowHeight);
}

// A null mail is passed on for the row that loads more, and also for a uid no longer in the box,
// so cells must accept null. Reused cells are given their mail anew, as they still hold that of
// another row.
TableViewCell* MailListDialog::tableCellAtIndex(TableView* table, ssize_t index) {
    if (m_rows.empty() || m_isWaitingContent || index < 0) return nullptr;
    const ssize_t count = static_cast<ssize_t>(m_rows.size());
    if (index > count || (index == count && !m_hasLoadMoreRow)) return nullptr;
    HVRMailInfo* mail = index < count ? mailOf(m_rows[static_cast<size_t>(index)]) : nullptr;
    if (auto* cell = dynamic_cast<MailRowCell*>(table->dequeueCell())) {
        cell->setData(mail, table);
        return cell;
    }
    return makeCell(mail, table);
}

MailRowCell* MailListDialog::cellAt(ssize_t index) const {
    return m_table ? dynamic_cast<MailRowCell*>(m_table->cellAtIndex(index)) : nullptr;
}

// Success arrives as the list add notice handled by refreshAddList; the callback covers failure.
void MailListDialog::sendReloadMoreMail(Ref*) {
    addLoadingAni();
    HVRMailController::getInstance()->reloadMailMore(pageSelector(), pageNum(), 20,
                                                     CallFuncO::create(this, &MailListDialog::onPageFailed, nullptr));
}

// Turns touches back on, which onTouchEnded switched off for the request; without this a failed
// page would leave the list frozen.
void MailListDialog::onPageFailed(Ref*) {
    if (m_table) m_table->setTouchEnabled(true);
    removeLoadingAni();
}

// Cancelling the same key first leaves at most one request pending. Bouncing stays off until the
// next touch begins.
void MailListDialog::reloadAfter(float seconds) {
    addLoadingAni();
    if (m_table) m_table->setBounceable(false);
    unschedule(kPageKey);
    scheduleOnce([this](float) { sendReloadMoreMail(); }, seconds, kPageKey);
}

// Ends a page request: touches come back, the rows are rebuilt and the view stays at the mails the
// player was looking at.
void MailListDialog::refreshAddList(Ref* object) {
    auto* count = dynamic_cast<Integer*>(object);
    if (!count) return;
    if (m_table) m_table->setTouchEnabled(true);
    removeLoadingAni();
    m_addedCount = std::max(0, count->getValue());
    generateDataArr();
    if (m_addedCount == 0 && resetsOnEmptyPage()) {
        if (m_table) {
            m_table->reloadData();
            m_table->setContentOffset(Vec2::ZERO);
        }
        if (m_noMail) m_noMail->setVisible(showsNoMail());
        return;
    }
    // With everything selected, the new rows must join the selection. The flag is lowered first,
    // so that onAllSelected takes its selecting branch and not the clearing one.
    if (m_allSelected) {
        m_allSelected = false;
        HVRMailController::getInstance()->clearOpMails();
        onAllSelected(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    }
    if (!m_table) return;
    m_table->reloadData();
    m_newMinOffsetY = m_table->minContainerOffset().y;
    // New rows go below the old ones, so the offset drops by the growth of the list. With an old
    // minimum of -1000, a new one of -3000 and a pull of 40, it becomes -1960, which shows the
    // same rows as before. Both minimums must be negative, meaning that the list overflowed the
    // view before and after.
    if (m_minOffsetY < 0 && m_newMinOffsetY < 0)
        m_table->setContentOffset(Vec2(0, std::min(0.0f, m_newMinOffsetY - m_minOffsetY + m_pullOffsetY)));
    // Already dealt with here; left set, it would make the next refreshDataList jump.
    m_addedCount = 0;
    if (m_noMail) m_noMail->setVisible(showsNoMail());
}

// The notice carries a row index, checked against the current rows before anything is erased.
void MailListDialog::deleteMailcellByIndex(Ref* object) {
    auto* index = dynamic_cast<Integer*>(object);
    if (!index || index->getValue() < 0 || static_cast<size_t>(index->getValue()) >= m_rows.size()) return;
    m_rows.erase(m_rows.begin() + index->getValue());
    // The cached pointers no longer line up with the rows after the erase, so they are dropped and
    // lookups go by uid.
    m_rowMails.clear();
    if (m_rows.empty() && closesWhenEmpty()) {
        HVRDialogController::getInstance()->goBackDialog(this);
        return;
    }
    // Set before the refresh, because refreshDataList uses it to correct the offset and then
    // clears it.
    m_removedHeight = kRowHeight;
    refreshView();
    // After a removal the list can rest more than 30 past its lower end, which counts as a pull
    // and loads more mails. The offset is kept for refreshAddList.
    if (m_hasLoadMoreRow && m_table && m_table->getContentOffset().y > 30) {
        m_pullOffsetY = m_table->getContentOffset().y;
        reloadAfter(0);
    }
}

void MailListDialog::onEditAllMail(Ref* object) {
    m_allSelected = false;
    auto* flag = dynamic_cast<Integer*>(object);
    const bool on = flag && flag->getValue() == 1;
    if (m_nodeEdit) m_nodeEdit->setVisible(on);
    if (!m_table || !m_listContainer) return;
    // Makes room for the edit bar: the table loses 80 in height and starts 80 higher, so its upper
    // edge stays put. A container 800 high gives a view of 720 at y = 80. The rows shift by -80 to
    // cancel the move on screen.
    if (on) {
        Size size = m_listContainer->getContentSize();
        size.height -= 80;
        m_table->setViewSize(size);
        m_table->setPositionY(80);
        shiftRows(-80);
        if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing()) screen->changeMailDelState();
    } else {
        m_table->setViewSize(m_listContainer->getContentSize());
        m_table->setPositionY(0);
        shiftRows(80);
    }
}

// Call this after the view size has changed, as the overflow test uses the current one. Rows 1000
// high in a view of 720 at offset -200 go to -280 for dy = -80.
void MailListDialog::shiftRows(float dy) {
    const Vec2 offset = m_table->getContentOffset();
    // Rows that overflow the view move with its frame; a shorter list rests at the view's lower
    // edge.
    const bool overflows = m_table->getContainerSize().height > m_table->getViewSize().height;
    m_table->setContentOffset(Vec2(offset.x, overflows ? offset.y + dy : 0));
}

// Works as a toggle over the rows loaded so far; mails on pages not yet fetched are not selected.
void MailListDialog::onAllSelected(Ref*, Control::EventType) {
    HVRMailController* controller = HVRMailController::getInstance();
    if (m_allSelected) {
        m_allSelected = false;
        controller->clearOpMails();
    } else {
        for (const std::string& uid : m_rows) selectRow(uid);
        m_allSelected = true;
    }
    if (m_table) m_table->reloadData();
}

void MailListDialog::onDelete(Ref*, Control::EventType) {
    if (HVRMailController::getInstance()->canOp()) {
        if (HVRNotices* notices = HVRNotices::current()) {
            // The confirm callback holds the dialog, so it still exists if the player answers
            // after the view has closed.
            HVRSafeObject<MailListDialog> self(this);
            notices->show(text("105570"), [self] { self->onOKDeleteAllMail(); }, 0, false, [] {});
        }
    } else {
        HVRCommonUtils::flyHint("", "", text("105599"));
    }
    // Cleared whatever the outcome, so the next tap on select all selects again instead of
    // clearing.
    m_allSelected = false;
}

void MailListDialog::onOKDeleteAllMail() { HVRMailController::getInstance()->removeAllOpMails(); }

// The selection is dropped and the table reloaded before the composer opens, so no marks remain
// when the player returns.
void MailListDialog::onWriteMailBtnClick(Ref*, Control::EventType) {
    HVRMailController::getInstance()->clearOpMails();
    m_allSelected = false;
    if (m_table) m_table->reloadData();
    if (MailWritePopUpView* composer = MailWritePopUpView::create("", "", "", ""))
        HVRDialogController::getInstance()->addDialogInView(composer, true, false, false);
}

void MailListDialog::onAddSaveClick(Ref*, Control::EventType) {
    if (HVRGlobalData::shared()->publishRegion != "common") HVRCommonUtils::flyHint("", "", text("E100008"));
}

// Removes an earlier spinner first, so repeated calls never stack two of them.
void MailListDialog::addLoadingAni() {
    removeLoadingAni();
    if (!m_listContainer) return;
    m_spinner = HVRLoadSprite::createSprite("loading_1.png");
    if (!m_spinner) return;
    m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size box = m_listContainer->getContentSize();
    m_spinner->setPosition(box.width / 2, box.height / 2);
    m_spinner->runAction(RepeatForever::create(Sequence::create(std::vector<FiniteTimeAction*>{RotateTo::create(0.5f, 720)})));
    m_listContainer->addChild(m_spinner.get(), kSpinnerZ);
}

// Can be called with no spinner present, which lets each path that ends a wait call it freely.
void MailListDialog::removeLoadingAni() {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = nullptr;
}

// Claims the touch only when a further page can be pulled; otherwise the move and end handlers are
// not called for it. Touches are not swallowed, so the table still scrolls.
bool MailListDialog::onTouchBegan(Touch* touch, Event*) {
    if (m_table) m_table->setBounceable(true);
    m_touchStart = touch->getLocation();
    return m_hasLoadMoreRow && !m_isWaitingContent;
}

void MailListDialog::onTouchMoved(Touch* touch, Event*) {
    if (!m_table) return;
    m_minOffsetY = m_table->minContainerOffset().y;
    const float y = m_table->getContentOffset().y;
    if (y > 0 && y > m_minOffsetY) {
        // Past the lower end the list follows the finger at a fifth of its travel: 100 up gives
        // 20. A list shorter than the view has a positive minimum, which is added: with 200, the
        // offset becomes 220.
        float t = (touch->getLocation().y - m_touchStart.y) / 5;
        if (t < m_minOffsetY) t += m_minOffsetY;
        m_table->setContentOffset(Vec2(0, t));
    }
    // The prompt appears as the last row comes near, and its text changes beyond 30, the distance
    // at which letting go requests a page.
    if (m_hasLoadMoreRow && y > -30) {
        if (MailRowCell* last = cellAt(static_cast<ssize_t>(m_rows.size())))
            if (HVRLabel* label = last->getLoadMoreLabel()) {
                label->setVisible(true);
                label->setString(text(y > 30 && y > m_minOffsetY ? "105318" : "115189"));
            }
    }
}

// pullsPage judges the finger's travel, then the list itself must be more than 30 past its end.
// Both offsets are stored because refreshAddList needs them to restore the view once the page has
// arrived.
void MailListDialog::onTouchEnded(Touch* touch, Event*) {
    if (!m_table || !m_hasLoadMoreRow) return;
    const Vec2 at = touch->getLocation();
    if (!pullsPage(at.x - m_touchStart.x, at.y - m_touchStart.y)) return;
    m_minOffsetY = m_table->minContainerOffset().y;
    m_pullOffsetY = m_table->getContentOffset().y;
    if (m_pullOffsetY > 30) {
        m_table->setContentOffset(Vec2(0, m_pullOffsetY));
        // Stays off until the page arrives or fails, so the stored offsets remain valid and no
        // second pull starts.
        m_table->setTouchEnabled(false);
        reloadAfter(0);
    }
}

SelectorResolver::MenuItemHandler MailListDialog::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The layout refers to handlers by these strings, so renaming one here alone would leave its
// button without an action.
SelectorResolver::ControlHandler MailListDialog::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAllSelected", onAllSelected);
    HVR_BIND_CONTROL_SELECTOR("onDelete", onDelete);
    HVR_BIND_CONTROL_SELECTOR("onWriteMailBtnClick", onWriteMailBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// Runs during CCBLoadFile in initList, so the members are usable only after that call; those the
// layout does not name stay null.
bool MailListDialog::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_BGNode", Node*, m_BGNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_mailNum", HVRLabel*, m_mailNum);
    HVR_BIND_MEMBER("m_noMail", HVRLabel*, m_noMail);
    HVR_BIND_MEMBER("m_sysUnreadNode", Node*, m_sysUnreadNode);
    HVR_BIND_MEMBER("m_userUnreadNode", Node*, m_userUnreadNode);
    HVR_BIND_MEMBER("m_saveUnreadNode", Node*, m_saveUnreadNode);
    HVR_BIND_MEMBER("m_nodeEdit", Node*, m_nodeEdit);
    HVR_BIND_MEMBER("m_btnAll", ControlButton*, m_btnAll);
    HVR_BIND_MEMBER("m_btnDel", ControlButton*, m_btnDel);
    HVR_BIND_MEMBER("m_wrireMailBtn", ControlButton*, m_wrireMailBtn);
    HVR_BIND_MEMBER("m_saveBtn", ControlButton*, m_saveBtn);
    return false;
}
