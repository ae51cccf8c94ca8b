/*
 * Runs the paged fight bulletin. init() prepares the sheets, the headings and an empty table, then
 * requests the first page; each reply appends its lines to m_lines, which is both the table's data
 * and the source of the next page's start. Dragging the list past its end leads from the touch
 * handlers back to callMore(). m_pagePending links request and reply: it is set on sending and
 * must be cleared by the success and the failure callback alike, or no further page would be
 * requested.
 */
#include "view/dialog/alliance/HVRAllianceWarResultDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRNetController.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRAllianceWarResultCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kBulletinSheet = 204;
constexpr int kBulletinTouchPriority = 1;
// Every row has this size, so a page of 20 lines adds 20 * 86 = 1720 to the height of the list.
const Size kLineSize(640, 86);

}  // namespace

HVRAllianceWarResultDlg* HVRAllianceWarResultDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllianceWarResultDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceWarResultDlg::~HVRAllianceWarResultDlg() {
    // The table holds plain pointers to this dialog. Should something else still keep the table
    // alive, it must not call back into a destroyed object.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRAllianceWarResultDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);  // not given back
    HVRLoadSprite::doResourceByCommonIndex(kBulletinSheet, true);
    // Remembers the load so that cleanup() gives the sheet back once, and not at all if init()
    // stopped before this point.
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The list area grows by the extra screen height, cut to whole units. This comes before the
    // table is created in that node, so that the table is built for the final size.
    const int extend = static_cast<int>(getExtendHeight());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + static_cast<float>(extend)));
    }
    if (m_typeTxt) m_typeTxt->setString(text("115232"));
    if (m_attTxt) m_attTxt->setString(text("115233"));
    if (m_desTxt) m_desTxt->setString(text("115234"));
    if (m_timeTxt) m_timeTxt->setString(text("115235"));
    // The array has to exist before the table and callMore(), since the cell count and the page
    // start are both read from it.
    m_lines = Array::create();
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, kBulletinTouchPriority);
    m_firstPage = true;
    callMore();
    return true;
}

void HVRAllianceWarResultDlg::onEnter() {
    setTitleName(text("115203"));
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceWarResultDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRAllianceWarResultDlg::cleanup() {
    // Requests bound to this dialog are cancelled first, so that no reply arrives for a dialog
    // being taken down.
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetsLoaded) {
        // Sheet 206 (the griffin) is held and given back by the rows that show it.
        HVRLoadSprite::doResourceByCommonIndex(kBulletinSheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

void HVRAllianceWarResultDlg::callMore() {
    // One page at a time: a second drag before the answer would ask for the same lines again.
    if (m_pagePending) return;
    // The number of lines held is the start of the next page: 0 held asks for 0 to 20, 20 held for
    // 20 to 40. After a short page with 13 lines it asks for 13 to 33.
    const int held = static_cast<int>(m_lines->count());
    auto* command = new AllianceFightBulletinCommand(held, held + kPageSize);
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceWarResultDlg::getServerData, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAllianceWarResultDlg::onPageFailed, nullptr));
    m_pagePending = true;
    command->sendAndRelease();
    addLoadingAni();
}

void HVRAllianceWarResultDlg::onPageFailed(Ref* result) {
    // The lines already shown stay as they are, and clearing the flag lets the next drag ask for
    // the same page again.
    m_pagePending = false;
    removeLoadingAni(result);
}

void HVRAllianceWarResultDlg::getServerData(Ref* result) {
    m_pagePending = false;
    removeLoadingAni();
    Dictionary* params = NetResult::dataDictionary(result);
    // A reply without data counts as an empty page, so the table and the tip are still brought up
    // to date.
    if (!params) params = Dictionary::create();
    for (Ref* element : *R::getArray(params, "result")) {
        auto* line = dynamic_cast<String*>(element);
        if (!line) continue;
        HVRAllianceFightInfo* fight = HVRAllianceFightInfo::create();
        // A line that is no JSON object is shown with empty fields and reward "0".
        if (!fight->parseInfo(line->getCString())) fight->parseInfo("{}");
        // An unreadable text line is added too, so it still counts towards the start of the next
        // page.
        m_lines->addObject(fight);
    }
    if (m_tableView) {
        // Both values must be read before reloadData(), which changes the height of the content.
        const Vec2 offset = m_tableView->getContentOffset();
        const Vec2 oldMinimum = m_tableView->minContainerOffset();
        m_tableView->reloadData();
        if (!m_firstPage) {
            const Vec2 newMinimum = m_tableView->minContainerOffset();
            // Keeps the same lines in view while new ones are added below. The minimum offset is
            // view height minus content height: in a view 800 high, going from 20 to 40 lines
            // moves it from 800 - 1720 = -920 to 800 - 3440 = -2640. An offset of 40 thus becomes
            // 40 - 1720 = -1680. The first page skips this and stays where the reload puts it.
            m_tableView->setContentOffset(Vec2(offset.x, offset.y + newMinimum.y - oldMinimum.y), false);
        }
    }
    m_firstPage = false;
    // The tip depends on all lines held, not on this page: an empty later page does not bring it
    // up.
    if (m_tip) m_tip->setString(m_lines->count() == 0 ? text("115230") : std::string());
}

bool HVRAllianceWarResultDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    m_moved = false;
    // Only touches that begin inside the list are followed.
    return m_infoList && isTouchInside(m_infoList.get(), touch);
}

void HVRAllianceWarResultDlg::onTouchMoved(Touch* touch, Event*) {
    // Stays set once the finger has gone more than 30 up or down, even if it comes back; the
    // direction is judged at the end, from the table's offset.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kDragPast) m_moved = true;
}

void HVRAllianceWarResultDlg::onTouchEnded(Touch*, Event*) {
    if (!m_moved) return;
    m_moved = false;
    if (!m_tableView) return;
    const int held = static_cast<int>(m_lines->count());
    // An offset of 0 has the last line at the bottom edge, so more than 30 means the list was
    // pulled beyond its end. The line limits bound the paging: with full pages, 480 lines still
    // ask for 480 to 500, while 500 lines ask for nothing.
    if (m_tableView->getContentOffset().y > kDragPast && held >= kMinLinesForMore && held <= kMaxLinesForMore)
        callMore();
}

void HVRAllianceWarResultDlg::addLoadingAni() { HVRAllianceWarDlg::showLoadingSprite(m_loadingSprite, m_infoList.get()); }

void HVRAllianceWarResultDlg::removeLoadingAni(Ref*) { HVRAllianceWarDlg::hideLoadingSprite(m_loadingSprite.get()); }

ssize_t HVRAllianceWarResultDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_lines->count()); }

Size HVRAllianceWarResultDlg::cellSizeForTable(TableView*) { return kLineSize; }

Size HVRAllianceWarResultDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    // An index outside the list gets no size, in step with tableCellAtIndex(), which returns no
    // cell for it.
    return index >= 0 && static_cast<size_t>(index) < m_lines->count() ? kLineSize : Size::ZERO;
}

TableViewCell* HVRAllianceWarResultDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_lines->count()) return nullptr;
    auto* line = dynamic_cast<HVRAllianceFightInfo*>(m_lines->objectAtIndex(static_cast<size_t>(index)));
    // A row that has scrolled out is refilled in place; a new one is built only if the table has
    // none to spare.
    if (auto* cell = dynamic_cast<HVRAllianceWarResultCell*>(table->dequeueCell())) {
        cell->setData(line, static_cast<int>(index));
        return cell;
    }
    return HVRAllianceWarResultCell::create(line, static_cast<int>(index));
}

bool HVRAllianceWarResultDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_typeTxt", HVRLabel*, m_typeTxt);
    HVR_BIND_MEMBER("m_attTxt", HVRLabel*, m_attTxt);
    HVR_BIND_MEMBER("m_desTxt", HVRLabel*, m_desTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    return false;
}
