/*
 * Drives one mail folder's list of reports: it loads the layout, keeps m_rows in step with the
 * folder and feeds them to a table, with the folder-specific parts supplied by m_kind and the
 * virtual methods. refresh redraws from setData when notifications arrive. A pull past the list's
 * end goes from onTouchMoved to onTouchEnded to sendReloadMoreMail, and refreshAddList or
 * onPageFailed ends that wait. m_waitingPage, m_hasMore and m_minOffsetY carry the state between
 * those steps. Saving, deleting and marking as read change the local folder and counters at once,
 * alongside the command sent.
 */
#include "view/dialog/mail/MailReportFolderView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

// One key for both scheduling and unscheduling the page request, so at most one is pending.
constexpr const char* kPageKey = "MailReportFolderView.page";
constexpr const char* kSaveIcon = "quest_icon_1.png";

}  // namespace

// The table calls back into this view as data source and delegate. Clearing both means that a
// table which outlives the view has nothing left to call.
MailReportFolderView::~MailReportFolderView() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool MailReportFolderView::initFolder(HVRMailInfo* folder) {
    if (!folder || !HVRBaseDialog::init()) return false;
    m_folder = folder;
    // Loading binds the layout's nodes through onAssignCCBMemberVariable, so m_infoList can only
    // be tested after this call.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_infoList) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (m_titleText) m_titleText->setString(text(m_kind.titleKey));
    // The list node is stretched by whole units before the table is made in it.
    Size list = m_infoList->getContentSize();
    list.height += std::floor(getExtendHeight());
    m_infoList->setContentSize(list);
    if (m_battlePicNode)
        if (Sprite* picture = HVRLoadSprite::createSprite(m_kind.picture)) m_battlePicNode->addChild(picture);
    // The array must exist before the table and the first refresh, because the data source methods
    // and setData read m_rows without a null check.
    m_rows = Array::create();
    m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    if (!m_table) return false;
    refresh();
    return true;
}

void MailReportFolderView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("105513"));
    center()->addObserver(this, &MailReportFolderView::refresh, m_kind.listChange);
    center()->addObserver(this, &MailReportFolderView::refresh, notice::kMailListDelete);
    center()->addObserver(this, &MailReportFolderView::refreshAddList, notice::kMailListAdd);
    setTouchEnabled(true);
}

// Observers go first, so the notification posted by readDialogContent can't call refresh on a
// leaving view. Unscheduling drops a page request that has been queued but not yet sent.
void MailReportFolderView::onExit() {
    center()->removeObserver(this, m_kind.listChange);
    center()->removeObserver(this, notice::kMailListDelete);
    center()->removeObserver(this, notice::kMailListAdd);
    unschedule(kPageKey);
    setTouchEnabled(false);
    readDialogContent();
    HVRBaseDialog::onExit();
}

void MailReportFolderView::setData() {
    Array* held = reports();
    const size_t count = held ? held->count() : 0;
    // With 40 reports held and a totalNum of 65 there is more to fetch, so the table gets 41 rows.
    // With 65 held there are 65 rows and no load-more row.
    const bool hasMore = static_cast<int>(count) < m_folder->totalNum;
    // Rows that are the folder's reports already, in order, with the load-more row as before, stay.
    if (m_rows->count() == count + (hasMore ? 1 : 0) && hasMore == m_hasMore) {
        // This compares pointers, not contents: a report changed in place keeps the rows as they
        // are, and the caller's reloadData is what redraws it.
        if (std::equal(held->begin(), held->begin() + static_cast<std::ptrdiff_t>(count), m_rows->begin())) return;
    }
    m_rows->removeAllObjects();
    m_hasMore = hasMore;
    m_rows->reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
        Ref* report = held->objectAtIndex(i);
        if (!report) break;
        m_rows->addObject(report);
    }
    // The load-more row must stay last: rowSize and onTouchMoved both find it at count - 1.
    if (m_hasMore)
        if (Ref* more = makeLoadMoreRow()) m_rows->addObject(more);
}

void MailReportFolderView::refresh(Ref*) {
    // m_unSaveBtn is the button shown while the folder is not saved, and m_addSaveBtn the one
    // shown while it is. onAddSaveClick follows the same pairing.
    const bool saved = m_folder->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
    setData();
    if (!m_table) return;
    if (m_table->getCellCount() > 0) {
        // The offset is read before reloadData and then clamped to the new limits, since the list
        // may have become shorter. With limits of -300 and 0, an old offset of -500 becomes -300
        // while -120 stays.
        const Vec2 before = m_table->getContentOffset();
        m_table->reloadData();
        const float y =
                std::max(m_table->minContainerOffset().y, std::min(m_table->maxContainerOffset().y, before.y));
        m_table->setContentOffset(Vec2(before.x, y));
    } else {
        m_table->reloadData();
    }
}

void MailReportFolderView::refreshAddList(Ref* object) {
    auto* count = dynamic_cast<Integer*>(object);
    // Another list's page, or none asked: not this folder's.
    if (!count || !m_waitingPage) return;
    m_waitingPage = false;
    // The rows are rebuilt before either reloadData below, so the table never counts the old ones.
    setData();
    removeLoadingAni();
    if (!m_table) return;
    // Undoes the setBounceable(false) made by onTouchEnded when the page was asked for.
    m_table->setBounceable(true);
    // An empty page adds nothing to scroll to, so the list settles at offset 0, its lower end.
    if (count->getValue() <= 0) {
        m_table->reloadData();
        m_table->setContentOffset(Vec2(0, 0));
        return;
    }
    m_table->reloadData();
    m_addedMinOffsetY = m_table->minContainerOffset().y;
    if (m_addedMinOffsetY < 0) {
        // Keeps the old end of the list where it was on screen, then slides up to 200 units into
        // the new rows. If the minimum goes from -400 to -1000, the table jumps to -600 and glides
        // to -400. From -150 it would stop at 0, the end of the list. m_minOffsetY has to be the
        // value from before the reload, as the touch handlers left it.
        const float kept = m_addedMinOffsetY - m_minOffsetY;
        m_table->setContentOffset(Vec2(0, kept));
        m_table->setContentOffsetInDuration(Vec2(0, std::min(0.0f, kept + 200)), 0.7f);
    }
}

void MailReportFolderView::sendReloadMoreMail(float) {
    Array* held = reports();
    // The number of reports held serves as the start of the next page: with 40 held, the request
    // carries 40 and kPageSize. The load-more row isn't counted because this reads reports(), not
    // m_rows.
    const int n = held ? static_cast<int>(held->count()) : 0;
    addLoadingAni();
    // Set before the request goes out, so that an answer is accepted however soon it comes.
    m_waitingPage = true;
    HVRMailController::getInstance()->reloadMailMore(
            m_kind.listType, n, kPageSize, CallFuncO::create(this, &MailReportFolderView::onPageFailed, nullptr));
}

void MailReportFolderView::onPageFailed(Ref*) {
    // A failure reported after the wait has ended changes nothing.
    if (!m_waitingPage) return;
    m_waitingPage = false;
    removeLoadingAni();
    if (m_table) m_table->setBounceable(true);
}

void MailReportFolderView::addLoadingAni() {
    // Both onTouchEnded and sendReloadMoreMail call this for the same page. Removing the earlier
    // spinner first keeps a single one on screen.
    removeLoadingAni();
    if (!m_infoList) return;
    m_spinner = HVRLoadSprite::createSprite("loading_1.png");
    if (!m_spinner) return;
    m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size box = m_infoList->getContentSize();
    m_spinner->setPosition(box.width / 2, box.height / 2);
    m_spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    m_infoList->addChild(m_spinner.get(), kSpinnerZ);
}

void MailReportFolderView::removeLoadingAni() {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = nullptr;
}

// Takes the folder's unread reports off the shared count, never below 0: with sysR at 5 and 3
// unread, 2 remain. Zeroing unread makes a second call return at the first line, so nothing is
// subtracted twice.
void MailReportFolderView::readDialogContent() {
    if (m_folder->unread <= 0) return;
    (new MailDialogReadCommand("", m_kind.folderType, m_folder->uid, false))->sendAndRelease();
    int& sysR = HVRGlobalData::shared()->mailCount.sysR;
    sysR = std::max(0, sysR - m_folder->unread);
    m_folder->unread = 0;
    center()->postNotification(notice::kMailListChange);
}

void MailReportFolderView::onAddSaveClick(Ref*, Control::EventType) {
    // Ignored while a full-screen view slides.
    if (HVRDialogController::getInstance()->isBusy()) return;
    // A folder without reports can't be saved or unsaved.
    Array* held = reports();
    if (!held || held->count() == 0) return;
    // The state from before the click decides everything below. For an unsaved folder the command
    // carries 1, save becomes 1, the hint is "105575", and m_addSaveBtn replaces m_unSaveBtn.
    const bool saved = m_folder->save == 1;
    (new MailDialogSaveCommand("", saved ? 0 : 1, m_kind.folderType, m_folder->uid, 0))->sendAndRelease();
    m_folder->save = saved ? 0 : 1;
    HVRCommonUtils::flyHint(kSaveIcon, "", text(saved ? "105576" : "105575"), saved ? 1 : 2, 3);
    if (m_unSaveBtn) m_unSaveBtn->setVisible(saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(!saved);
}

void MailReportFolderView::onDeleteClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    // For kinds with deleteChecksSave, a saved folder only gets a hint; it has to be unsaved
    // first.
    if (m_kind.deleteChecksSave && m_folder->save == 1) {
        HVRCommonUtils::flyHint(kSaveIcon, "", text("105575"), 2, 3);
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    // A folder no longer in the map is left alone: no command is sent and no counter moves.
    auto found = data->mails.find(m_folder->uid);
    if (found == data->mails.end()) return;
    (new MailDialogDeleteCommand("", m_kind.folderType, m_folder->uid))->sendAndRelease();
    // With m_hasMore off, the touch handlers stop asking for pages until setData works the flag
    // out again.
    if (m_kind.deleteChecksSave) m_hasMore = false;
    data->mailCount.sysT = std::max(0, data->mailCount.sysT - 1);
    // The unread number has to be subtracted here before it is zeroed below. The zero then makes
    // readDialogContent, run from onExit, skip its command and its own subtraction.
    data->mailCount.sysR = std::max(0, data->mailCount.sysR - m_folder->unread);
    // The view keeps the folder alive; the map lets go of it.
    data->mails.erase(found);
    m_folder->unread = 0;
    center()->postNotification(notice::kMailListChange);
    HVRDialogController::getInstance()->goBackDialog(this);
}

// The touch is claimed only while there is more to load, as the move and end handlers serve
// nothing but the pull. The start point is kept to measure the drag.
bool MailReportFolderView::onTouchBegan(Touch* touch, Event*) {
    if (m_table) m_table->setBounceable(true);
    m_touchStart = touch->getLocation();
    if (!m_hasMore) return false;
    return !m_kind.claimsInsideListOnly || isTouchInside(m_infoList.get(), touch);
}

// Gives null when the table has no cell for that row at the moment, or when the cell has no label
// under the tag, so callers must test it.
HVRLabel* MailReportFolderView::loadMoreLabelAt(ssize_t index) const {
    if (!m_table) return nullptr;
    TableViewCell* row = m_table->cellAtIndex(index);
    return row ? dynamic_cast<HVRLabel*>(row->getChildByTag(kLoadMoreTag)) : nullptr;
}

void MailReportFolderView::onTouchMoved(Touch* touch, Event*) {
    if (!m_hasMore || !m_table) return;
    m_minOffsetY = m_table->minContainerOffset().y;
    const float y = m_table->getContentOffset().y;
    // Past the end, the list follows the finger at a fifth of its travel: 200 units up gives an
    // offset of 40. A list shorter than its view rests at a positive minimum, so that minimum is
    // added: at 100, the same drag gives 140.
    if (y > 0 && y > m_minOffsetY) {
        float d = (touch->getLocation().y - m_touchStart.y) / 5;
        if (d < m_minOffsetY) d += m_minOffsetY;
        m_table->setContentOffset(Vec2(0, d));
    }
    // The label appears once the end of the list is within 30 units. Its text changes at the point
    // where the pull is far enough, judged by the offset read before this move adjusted it.
    if (y > -30)
        if (HVRLabel* label = loadMoreLabelAt(static_cast<ssize_t>(m_rows->count()) - 1)) {
            label->setVisible(true);
            label->setString(text(y > 30 && y > m_minOffsetY ? "105318" : "115189"));
        }
}

void MailReportFolderView::onTouchEnded(Touch*, Event*) {
    if (!m_hasMore || !m_table) return;
    m_minOffsetY = m_table->minContainerOffset().y;
    m_endOffsetY = m_table->getContentOffset().y;
    // The pull must pass the resting position by more than 30. With a minimum of -400 the limit is
    // 30 itself; with a short list at 100 it is 130.
    if (m_endOffsetY > 30 && m_endOffsetY > std::floor(m_minOffsetY + 30)) {
        addLoadingAni();
        m_table->setBounceable(false);
        unschedule(kPageKey);
        // The request runs from the scheduler instead of inside the touch handler, and onExit can
        // still cancel it by key.
        scheduleOnce([this](float dt) { sendReloadMoreMail(dt); }, 0, kPageKey);
    }
}

Size MailReportFolderView::cellSizeForTable(TableView*) { return Size(580, 980); }

// rowSize answers for the load-more row and for indexes out of range, so reportHeight is asked
// only about real reports.
Size MailReportFolderView::tableCellSizeForIndex(TableView*, ssize_t index) {
    return rowSize(index, [this](Ref* report) { return reportHeight(report); });
}

TableViewCell* MailReportFolderView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(m_rows->count())) return nullptr;
    // The dequeued cell may be of no use to this folder; makeRow decides whether to redraw it or
    // make a new one.
    return makeRow(table->dequeueCell(), m_rows->objectAtIndex(static_cast<size_t>(index)), index);
}

ssize_t MailReportFolderView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows->count()); }

SelectorResolver::MenuItemHandler MailReportFolderView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The strings here and in onAssignCCBMemberVariable are the names used by the layout, so a rename
// has to be made on both sides.
SelectorResolver::ControlHandler MailReportFolderView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    return {};
}

bool MailReportFolderView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    return false;
}

HVRLabel* MailReportFolderView::addLoadMoreLabel(Node* row) {
    HVRLabel* label = HVRLabel::create(text("115189"), 22, Size(0, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    // Without a row the label is still returned, but without colour, tag or parent.
    if (!label || !row) return label;
    label->setColor(Color3B(117, 62, 15));
    label->setPosition(290, 20);
    label->setTag(kLoadMoreTag);
    label->setVisible(false);
    row->addChild(label, kLoadMoreTag);
    return label;
}

void MailReportFolderView::showTile(HVRLabel* posTxt, Node* posBG, Scale9Sprite* underline, int tileIndex) {
    if (!posTxt) return;
    const Vec2 tile = HVRWorldMapData::tileOfIndex(tileIndex);
    char x[32];
    char y[32];
    // "%.f" prints the coordinate without decimals, so a tile at (512, 87) gives "512" and "87".
    std::snprintf(x, sizeof x, "%.f", tile.x);
    std::snprintf(y, sizeof y, "%.f", tile.y);
    posTxt->setString(text("105521", {x, y}));
    // Measured after the text is set, because the width depends on it: a content width of 140 at
    // an original scale of 0.5 gives 70. Heights are left as the layout has them.
    const float width = posTxt->getContentSize().width * posTxt->getOriginScaleX();
    if (posBG) posBG->setContentSize(Size(width, posBG->getContentSize().height));
    if (underline) underline->setPreferredSize(Size(width, underline->getPreferredSize().height));
}

void MailReportFolderView::endTileTap(const Vec2& start, Touch* touch, int tileIndex) {
    // A larger vertical move counts as scrolling the list. From a start at y 300, ending at 310
    // still jumps and 311 doesn't; sideways movement isn't checked.
    if (!touch || std::fabs(touch->getLocation().y - start.y) > 10) return;
    HVRReportActions::jumpToTile(tileIndex);
}
